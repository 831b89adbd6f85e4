#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

struct Encoding {
    std::uint32_t value;
    std::string_view bytes;
};

// The first and last value of each length, and values UTF-8 cannot carry.
const Encoding kEncodings[] = {
    {0x0, "\0"sv},
    {0x7F, "\x7F"sv},
    {0x80, "\xC2\x80"sv},
    {0x7FF, "\xDF\xBF"sv},
    {0x800, "\xE0\xA0\x80"sv},
    {0xD7FF, "\xED\x9F\xBF"sv},
    {0xD800, "\xEF\xBF\xBD"sv},
    {0xDFFF, "\xEF\xBF\xBD"sv},
    {0xE000, "\xEE\x80\x80"sv},
    {0xFFFF, "\xEF\xBF\xBF"sv},
    {0x10000, "\xF0\x90\x80\x80"sv},
    {0x1F600, "\xF0\x9F\x98\x80"sv},
    {0x10FFFF, "\xF4\x8F\xBF\xBF"sv},
    {0x110000, "\xEF\xBF\xBD"sv},
};

// Each value is written in place, no further than its own bytes, and the
// returned end follows the last of them.
TEST(Utf8Encode, WritesEachLengthInPlace)
{
    for (const Encoding& row : kEncodings) {
        char buffer[vx::kMaxUtf8Bytes + 1];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        const char* end = vx::EncodeUtf8(static_cast<wchar_t>(row.value), buffer);
        EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), row.bytes) << std::hex << row.value;
        EXPECT_EQ(buffer[vx::kMaxUtf8Bytes], '#');
    }
}

} // namespace
