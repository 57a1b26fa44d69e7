#pragma once

#include "platform/standard_output.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace platform {

using Value = std::variant<std::int32_t, std::int16_t, std::uint8_t>;

// Writes the values in decimal, a space between them and a line feed after the last, in one write
// whose result it returns. The list's length is known at compile time and sizes the buffer.
template <std::size_t Count>
[[nodiscard]] WriteResult print(std::span<const Value, Count> values) {
    static_assert(Count > 0 && Count != std::dynamic_extent);
    constexpr std::size_t widest = std::string_view{"-2147483648"}.size();

    std::array<char, (widest + 1) * Count> line{};
    char* end = line.data();
    for (const Value& value : values) {
        end = std::visit([end](auto n) { return std::to_chars(end, end + widest, n).ptr; }, value);
        *end++ = ' ';
    }
    end[-1] = '\n';
    return write_standard_output({line.data(), end});
}

} // namespace platform
