#include "platform/print.h"

#include <array>
#include <cstdint>
#include <span>

int main() {
    const std::int32_t product = std::int32_t{20000} * 3;
    const std::int16_t value16 = 20;
    const std::int32_t value32 = product + value16;
    const auto value8 = static_cast<std::uint8_t>(value32);

    const std::array<platform::Value, 3> values{value32, value16, value8};
    // Callers may rely on silence and status 0 even when the write fails.
    static_cast<void>(platform::print(std::span{values}));
}
