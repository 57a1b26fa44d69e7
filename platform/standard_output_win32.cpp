#include "platform/standard_output.h"

#include <windows.h>

namespace platform {

WriteResult write_standard_output(std::string_view bytes) {
    // The C runtime's text mode would add a carriage return. A missing standard output needs no
    // check of its own: WriteFile refuses the handle.
    DWORD count = 0;
    const BOOL succeeded =
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), bytes.size(), &count, nullptr);
    return {.count = count, .error = succeeded != FALSE ? 0 : GetLastError()};
}

} // namespace platform
