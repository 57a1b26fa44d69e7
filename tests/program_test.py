"""Tests the finished program from outside.

Usage: program_test.py Linux|Windows [LAUNCHER] PROGRAM
"""

import os
import pty
import resource
import subprocess
import sys
import tempfile
import tty
import unittest

SYSTEM, *COMMAND = sys.argv[1:]
LINE = b"60020 20 116\n"


class EverySystem(unittest.TestCase):
    def run_program(self, *arguments, stdin=subprocess.DEVNULL, **options):
        """Every run must end with status 0 and nothing on standard error."""
        result = subprocess.run(
            [*COMMAND, *arguments], stdin=stdin, stderr=subprocess.PIPE, timeout=60, **options
        )
        self.assertEqual((result.returncode, result.stderr), (0, b""))

    def output_to_file(self, *arguments, **options):
        with tempfile.TemporaryFile() as file:
            self.run_program(*arguments, stdout=file, **options)
            file.seek(0)
            return file.read()

    def open_pair(self, ends):
        reader = self.enterContext(open(ends[0], "rb", buffering=0))
        writer = self.enterContext(open(ends[1], "wb", buffering=0))
        return reader, writer

    def test_file_receives_the_line(self):
        self.assertEqual(self.output_to_file(), LINE)

    def test_pipe_receives_the_line_in_one_piece(self):
        # With O_DIRECT each read returns the bytes of exactly one write.
        reader, writer = self.open_pair(os.pipe2(os.O_DIRECT))
        self.run_program(stdout=writer)
        writer.close()
        self.assertEqual([reader.read(100), reader.read(100)], [LINE, b""])

    def test_arguments_and_endless_input_change_nothing(self):
        reader, writer = self.open_pair(os.pipe())
        writer.write(b"1 2 3\n")
        self.assertEqual(self.output_to_file("--help", "", "%s %n", "*", stdin=reader), LINE)
        writer.close()
        self.assertEqual(reader.read(), b"1 2 3\n")

    def test_reader_gone(self):
        reader, writer = self.open_pair(os.pipe())
        reader.close()
        self.run_program(stdout=writer)

    def test_output_closed(self):
        self.run_program(preexec_fn=lambda: os.close(1))

    def test_device_full(self):
        with open("/dev/full", "wb") as full:
            self.run_program(stdout=full)


class Linux(EverySystem):
    def test_terminal_receives_the_line(self):
        screen, terminal = self.open_pair(pty.openpty())
        tty.setraw(terminal)  # Otherwise the terminal itself adds a carriage return.
        self.run_program(stdout=terminal)
        terminal.close()
        self.assertEqual(screen.read(100), LINE)

    def test_file_size_limit(self):
        for limit in (0, 5):
            with self.subTest(limit=limit):
                output = self.output_to_file(
                    preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
                )
                self.assertEqual(output, LINE[:limit])


class Windows(EverySystem):
    def test_is_a_32_bit_console_program_needing_only_system_dlls(self):
        dump = subprocess.check_output(["i686-w64-mingw32-objdump", "-p", COMMAND[-1]], text=True)
        self.assertIn("file format pei-i386", dump)
        self.assertIn("(Windows CUI)", dump)
        dlls = {line.split()[-1] for line in dump.splitlines() if "DLL Name:" in line}
        self.assertEqual(dlls, {"KERNEL32.dll", "msvcrt.dll"})


unittest.main(argv=[sys.argv[0], "--verbose", SYSTEM])
