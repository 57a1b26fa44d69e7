#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct WriteResult {
    std::size_t count;
    std::uint32_t error; // The system's own code (errno or GetLastError), or 0 for none.
};

// Hands the bytes, untranslated, to the operating system in one write and returns its answer.
// A short, interrupted or failed write is not retried and never ends the process.
[[nodiscard]] WriteResult write_standard_output(std::string_view bytes);

} // namespace platform
