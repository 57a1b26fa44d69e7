#include "platform/standard_output.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

int writes = 0;

bool writes_once(const char* name, platform::WriteResult expected) {
    writes = 0;
    const auto [count, error] = platform::write_standard_output("1 2\n");
    std::fprintf(stderr, "%s: %d write(s), count %zu, error %u\n", name, writes, count, error);
    return writes == 1 && count == expected.count && error == expected.error;
}

} // namespace

// The linker sends calls of WriteFile through the wrapper, which cuts each write to three bytes.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" decltype(WriteFile) __real_WriteFile;
extern "C" BOOL WINAPI __wrap_WriteFile(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD count,
                                        LPOVERLAPPED overlapped) {
    ++writes;
    return __real_WriteFile(file, bytes, size < 3 ? size : 3, count, overlapped);
}
// NOLINTEND(bugprone-reserved-identifier)

int main() {
    SetLastError(ERROR_DISK_FULL); // A stale code must not turn a success into an error.
    const bool short_write = writes_once("short write", {3, 0});

    SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    const bool null_handle = writes_once("null handle", {0, ERROR_INVALID_HANDLE});

    return short_write && null_handle ? EXIT_SUCCESS : EXIT_FAILURE;
}
