/*
 * Exercises the null-aware text type and the error object that travels beside a result code.
 * Objects come from CreateErrorInfo, are asked for their interfaces and fields, and then pass
 * through SetErrorInfo and GetErrorInfo or ride on a ComError. The slot between those two calls
 * belongs to the thread and outlives a single test, so the fixture empties it on both sides of
 * each one.
 */
#include "platform/bstr.h"
#include "platform/comerror.h"
#include "platform/errorinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using vx::com::Bstr;
using vx::com::ComPtr;
using vx::com::IErrorInfo;

class ErrorInfoTest : public ::testing::Test {
protected:
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }
};

ComPtr<IErrorInfo> MakeInfo(const wchar_t* description)
{
    vx::com::ErrorInfoFields fields;
    fields.description = description;
    return vx::com::CreateErrorInfo(std::move(fields));
}

TEST(BstrTest, NullAndEmptyDiffer)
{
    const Bstr null;
    const Bstr fromNullPointer(static_cast<const wchar_t*>(nullptr));
    const Bstr empty(L"");
    const Bstr text(std::wstring(L"abc"));

    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(fromNullPointer.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null.IsEmpty());
    EXPECT_TRUE(empty.IsEmpty());
    // Null and empty are unequal although both answer true to IsEmpty, so code that has to tell
    // them apart must ask IsNull or compare Get with nullptr.
    EXPECT_FALSE(null == empty);
    EXPECT_TRUE(null == fromNullPointer);
    EXPECT_EQ(null.Get(), nullptr);
    ASSERT_NE(empty.Get(), nullptr);
    // c_str() gives an empty text for a null value, where Get gives nullptr. That makes it fit for
    // the std::wstring constructor, which must not be handed a null pointer.
    EXPECT_EQ(std::wstring(null.c_str()), L"");
    EXPECT_EQ(text.Length(), 3u);
    EXPECT_TRUE(text == Bstr(L"abc"));
    EXPECT_FALSE(text == Bstr(L"ABC"));
}

TEST_F(ErrorInfoTest, KeepsEveryField)
{
    vx::com::ErrorInfoFields fields;
    fields.description = L"disk is full";
    fields.source = L"Lib";
    fields.guid = vx::com::Guid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    fields.helpFile = L"help.chm";
    fields.helpContext = 42;
    const ComPtr<IErrorInfo> info = vx::com::CreateErrorInfo(fields);

    EXPECT_EQ(std::wstring(info->GetDescription().View()), L"disk is full");
    EXPECT_EQ(std::wstring(info->GetSource().View()), L"Lib");
    EXPECT_EQ(info->GetGUID(), fields.guid);
    EXPECT_EQ(std::wstring(info->GetHelpFile().View()), L"help.chm");
    EXPECT_EQ(info->GetHelpContext(), 42u);
    // A field that was not set reads back as null, not as an empty text.
    EXPECT_TRUE(vx::com::CreateErrorInfo({})->GetSource().IsNull());
}

TEST_F(ErrorInfoTest, QueryInterfaceFindsOnlyItsOwnInterfaces)
{
    const ComPtr<IErrorInfo> info = MakeInfo(L"x");
    void* out = nullptr;
    ASSERT_EQ(info->QueryInterface(IErrorInfo::kIID, &out), S_OK);
    // A successful QueryInterface leaves the caller one reference to release. Adopt takes that one
    // over without adding another, which keeps the count balanced.
    ComPtr<IErrorInfo> same = ComPtr<IErrorInfo>::Adopt(static_cast<IErrorInfo*>(out));
    EXPECT_EQ(same, info);
    ASSERT_EQ(info->QueryInterface(vx::com::kIID_IUnknown, &out), S_OK);
    const ComPtr<IErrorInfo> asUnknown = ComPtr<IErrorInfo>::Adopt(static_cast<IErrorInfo*>(out));
    EXPECT_EQ(asUnknown, info);
    // out still holds the pointer of the query before, so the null check after this line proves
    // that a refusal overwrites it.
    EXPECT_EQ(info->QueryInterface(vx::com::Guid{9, 9, 9, {}}, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(info->QueryInterface(IErrorInfo::kIID, nullptr), E_POINTER);
}

TEST_F(ErrorInfoTest, GetErrorInfoTakesTheObjectOffTheThread)
{
    const ComPtr<IErrorInfo> info = MakeInfo(L"first");
    vx::com::SetErrorInfo(info);
    EXPECT_EQ(vx::com::GetErrorInfo(), info);
    // The first read emptied the slot, so one error cannot be picked up twice.
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

TEST_F(ErrorInfoTest, SetErrorInfoReplacesAndNullClears)
{
    vx::com::SetErrorInfo(MakeInfo(L"old"));
    const ComPtr<IErrorInfo> newer = MakeInfo(L"new");
    vx::com::SetErrorInfo(newer);
    EXPECT_EQ(vx::com::GetErrorInfo(), newer);
    vx::com::SetErrorInfo(MakeInfo(L"dropped"));
    vx::com::SetErrorInfo(nullptr);
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

TEST_F(ErrorInfoTest, EachThreadHasItsOwnSlot)
{
    vx::com::SetErrorInfo(MakeInfo(L"main"));
    bool otherSawNothing = false;
    // The flag is written by the other thread and read only after join(), which orders the two
    // accesses. The main thread's object must still be there afterwards.
    std::thread other([&] { otherSawNothing = !vx::com::GetErrorInfo(); });
    other.join();
    EXPECT_TRUE(otherSawNothing);
    EXPECT_TRUE(vx::com::GetErrorInfo());
}

TEST_F(ErrorInfoTest, ComErrorCarriesCodeAndInfo)
{
    const ComPtr<IErrorInfo> info = MakeInfo(L"denied");
    const vx::com::ComError error(E_ACCESSDENIED, info);
    EXPECT_EQ(error.Error(), E_ACCESSDENIED);
    EXPECT_EQ(error.ErrorInfo(), info);
    EXPECT_FALSE(vx::com::ComError(E_FAIL).ErrorInfo());
}

} // namespace
