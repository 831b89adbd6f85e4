/*
 * Compares the direct GUID writer with the general formatter, which serves as an independent
 * reference. Fixed values go through both GuidToText and WriteGuidText, and fresh random ones are
 * also parsed back.
 */
#include "platform/format.h"
#include "platform/guid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::com::Guid;

// The text through the general formatter, as GUIDs were written before they
// were written digit by digit.
std::wstring FormattedText(const Guid& g)
{
    const std::uint8_t* d = g.data4;
    return vx::Format(L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3, d[0], d[1],
                      d[2], d[3], d[4], d[5], d[6], d[7]);
}

// Between them the values contain every hexadecimal digit, all-zero and all-F fields, and zeros in
// front of other digits, where lost padding or swapped halves of a byte would show.
const Guid kGuids[] = {
    vx::com::kNullGuid,
    {0x8B027601, 0x2428, 0x11D5, {0xA6, 0xBE, 0x00, 0xA0, 0x24, 0x4B, 0xC6, 0xAA}},
    {0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
    {0x10000000, 0x1000, 0x0001, {0x10, 0x01, 0x0F, 0xF0, 0x00, 0x80, 0x7F, 0x08}},
    {0x0000000A, 0x00B0, 0x0C00, {0xD0, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
};

TEST(GuidText, WrittenDigitByDigitAsTheFormatterWritesIt)
{
    for (const Guid& guid : kGuids) {
        const std::wstring expected = FormattedText(guid);
        EXPECT_EQ(vx::com::GuidToText(guid), expected);
        // The buffer has one character more than the text. That the last # survives shows that
        // WriteGuidText stops after kGuidTextLength characters and adds no terminating zero.
        std::wstring buffer(vx::com::kGuidTextLength + 1, L'#');
        vx::com::WriteGuidText(guid, buffer.data());
        EXPECT_EQ(buffer, expected + L"#");
    }
}

TEST(GuidText, NewGuidsReadBackFromTheirText)
{
    for (int i = 0; i < 16; ++i) {
        const Guid guid = vx::com::NewGuid();
        const std::wstring text = vx::com::GuidToText(guid);
        EXPECT_EQ(text, FormattedText(guid));
        EXPECT_EQ(vx::com::GuidFromText(text), guid);
    }
}

} // namespace
