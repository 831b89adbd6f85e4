/*
 * Checks how result codes are written for a reader, alone and inside a small XML error element.
 * HResultName is tested directly, and VXErrorElement shows the same names and hexadecimal forms in
 * its HR attribute.
 */
#include "platform/hresultname.h"
#include "platform/vxerrorelement.h"

#include <gtest/gtest.h>

namespace vx::com {
namespace {

TEST(HResultName, TheEightCommonFailuresGoByNameAndOthersByHexadecimal)
{
    // The hexadecimal form is lower case and not padded, so 0x0ABC becomes 0xabc. E_ABORT has a
    // familiar name too but is written as a number.
    const struct {
        HRESULT hr;
        const wchar_t* name;
    } cases[] = {
        {E_NOTIMPL, L"E_NOTIMPL"},
        {E_NOINTERFACE, L"E_NOINTERFACE"},
        {E_POINTER, L"E_POINTER"},
        {E_FAIL, L"E_FAIL"},
        {E_UNEXPECTED, L"E_UNEXPECTED"},
        {E_ACCESSDENIED, L"E_ACCESSDENIED"},
        {E_OUTOFMEMORY, L"E_OUTOFMEMORY"},
        {E_INVALIDARG, L"E_INVALIDARG"},
        {DISP_E_TYPEMISMATCH, L"0x80020005"},
        {DISP_E_UNKNOWNNAME, L"0x80020006"},
        {MakeHResult(0x80040154u), L"0x80040154"},
        {E_ABORT, L"0x80004004"},
        {S_FALSE, L"0x1"},
        {S_OK, L"0x0"},
        {0x0ABC, L"0xabc"},
    };
    for (const auto& c : cases) EXPECT_EQ(HResultName(c.hr), c.name);
}

TEST(VXErrorElement, OneElementWithoutSourceAndQuotesTurnedIntoApostrophes)
{
    EXPECT_EQ(VXErrorElement(L"This object has been disconnected", E_UNEXPECTED),
              L"<VXError Desc=\"This object has been disconnected\" HR=\"E_UNEXPECTED\" />");
    // A double quote inside the text would end the Desc attribute early.
    EXPECT_EQ(VXErrorElement(L"unknown vt \"X\"", DISP_E_BADVARTYPE), L"<VXError Desc=\"unknown vt 'X'\" HR=\"0x80020008\" />");
    // An empty description drops the whole Desc attribute.
    EXPECT_EQ(VXErrorElement(L"", E_FAIL), L"<VXError HR=\"E_FAIL\" />");
}

} // namespace
} // namespace vx::com
