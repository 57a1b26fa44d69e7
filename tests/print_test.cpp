#include "platform/print.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using platform::Value;
using testing::ElementsAre;
using testing::FieldsAre;

struct Answer {
    ssize_t returned;
    int error_number;
};

Answer first_answer;
std::vector<std::string> writes;

// The array's length carries over into the span's type, where print needs it at compile time.
template <std::size_t Count>
platform::WriteResult print_answered_by(Answer answer, const std::array<Value, Count>& values) {
    first_answer = answer;
    writes.clear();
    return platform::print(std::span{values});
}

TEST(Print, RendersEachTypeInDecimal) {
    const std::vector<std::pair<Value, std::string>> cases{
        {std::int32_t{INT32_MIN}, "-2147483648\n"},
        {std::int32_t{0}, "0\n"},
        {std::int32_t{INT32_MAX}, "2147483647\n"},
        {std::int16_t{INT16_MIN}, "-32768\n"},
        {std::int16_t{0}, "0\n"},
        {std::int16_t{INT16_MAX}, "32767\n"},
        {std::uint8_t{0}, "0\n"},
        {std::uint8_t{UINT8_MAX}, "255\n"},
    };
    for (const auto& [value, line] : cases) {
        print_answered_by({std::ssize(line), 0}, std::array{value});
        EXPECT_THAT(writes, ElementsAre(line));
    }
}

TEST(Print, FitsTheLongestLine) {
    // Three values of 11 characters, each with a separator, make (11 + 1) * 3 = 36 bytes, which
    // fills print's buffer exactly.
    print_answered_by({36, 0}, std::array<Value, 3>{INT32_MIN, INT32_MIN, INT32_MIN});
    EXPECT_THAT(writes, ElementsAre("-2147483648 -2147483648 -2147483648\n"));
}

TEST(Print, WritesOnceAndPassesTheAnswerBack) {
    struct Case {
        const char* name;
        Answer answer;
        platform::WriteResult expected;
    };
    // The line "1 2\n" has four bytes, so 4 is a whole write and 3 a short one. Errno counts only
    // after -1.
    const std::vector<Case> cases{
        {"whole, with a stale errno", {4, EIO}, {4, 0}},
        {"short", {3, 0}, {3, 0}},
        {"nothing taken", {0, 0}, {0, 0}},
        {"interrupted", {-1, EINTR}, {0, EINTR}},
        {"would block", {-1, EAGAIN}, {0, EAGAIN}},
        {"failed", {-1, ENOSPC}, {0, ENOSPC}},
    };
    for (const auto& [name, answer, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(print_answered_by(answer, std::array<Value, 2>{1, 2}),
                    FieldsAre(expected.count, expected.error));
        // A single element also proves that no answer led to a retry.
        EXPECT_THAT(writes, ElementsAre("1 2\n"));
    }
}

} // namespace

// The linker sends calls of write here. A second write succeeds, so that a retry loop ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ssize_t __wrap_write(int /*descriptor*/, const void* bytes, std::size_t size) {
    // Copies the bytes, since print's buffer is gone when the test compares them.
    writes.emplace_back(static_cast<const char*>(bytes), size);
    errno = first_answer.error_number;
    return writes.size() == 1 ? first_answer.returned : static_cast<ssize_t>(size);
}
