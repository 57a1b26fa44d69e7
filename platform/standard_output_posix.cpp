#include "platform/standard_output.h"

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace platform {

WriteResult write_standard_output(std::string_view bytes) {
    // By default a pipe with no reader or a file at its size limit would kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count < 0) {
        return {.count = 0, .error = static_cast<std::uint32_t>(errno)};
    }
    return {.count = static_cast<std::size_t>(count), .error = 0};
}

} // namespace platform
