/*
 * Checks the attribute usage record, a COM style object that holds four nullable texts. The same
 * properties are reached in two ways, through the interface's own getters and putters and by name
 * through its dispatch table, and the results must agree. Other cases cover interface queries,
 * error reporting and creation, directly or by ProgID. Two pieces of state outlive a single
 * record: the error info, which the fixture clears around each test, and the module's lock count,
 * which the tests compare with a value taken beforehand.
 */
#include "classstore/covxbxrattributeusage.h"
#include "classstore/creatableclasses.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/classinfo.h"
#include "platform/dispatch.h"
#include "platform/errorinfo.h"
#include "platform/vartype.h"
#include "support/dispatchcall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using vx::com::Bstr;
using vx::com::ComPtr;
using vx::com::Guid;
using vx::com::MemberKind;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::PutProperty;

// The count belongs to the one module instance, so the tests look at how it changes and do not
// assume that it starts at zero.
std::int32_t LockCount() { return CVXBXRModule::Instance().GetLockCount(); }

// The new pointer goes through the ComPtr constructor and not through Adopt, which is kept for
// pointers that already carry a reference. The lock count test shows that the record then goes
// away with its last ComPtr. EXPECT is used because an ASSERT cannot leave a function that returns
// a value.
ComPtr<IBXRAttributeUsage> NewRecord()
{
    CoVXBXRAttributeUsage* made = nullptr;
    EXPECT_EQ(CoVXBXRAttributeUsage::CreateInstance(&made), S_OK);
    return ComPtr<IBXRAttributeUsage>(made);
}

using Getter = HRESULT (IBXRAttributeUsage::*)(Bstr*);
using Putter = HRESULT (IBXRAttributeUsage::*)(const Bstr&);

// Ties the name used for dispatch calls to the member pointers used for direct calls, so that one
// loop can test both ways.
struct Property {
    std::wstring_view name;
    Getter get;
    Putter put;
};

// The order matters: tests pick entries by index, with 0 for Construct, 1 for Name, 2 for In and 3
// for Description, and the dispatch test lines up its values with it.
constexpr Property kProperties[] = {
    {L"Construct", &IBXRAttributeUsage::get_Construct, &IBXRAttributeUsage::put_Construct},
    {L"Name", &IBXRAttributeUsage::get_Name, &IBXRAttributeUsage::put_Name},
    {L"In", &IBXRAttributeUsage::get_In, &IBXRAttributeUsage::put_In},
    {L"Description", &IBXRAttributeUsage::get_Description, &IBXRAttributeUsage::put_Description},
};

Bstr Read(IBXRAttributeUsage& record, const Property& property)
{
    // Starts with a text that is not null, so a getter that returns S_OK without writing anything
    // is not taken for one that returned null.
    Bstr text(L"unset");
    EXPECT_EQ((record.*property.get)(&text), S_OK) << std::wstring(property.name);
    return text;
}

class AttributeUsageTest : public ::testing::Test {
protected:
    // Error info left on the thread by an earlier test would mislead the checks that expect none,
    // so it is cleared before as well as after.
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }
};

TEST_F(AttributeUsageTest, ANewRecordReadsFourNullTexts)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    for (const Property& property : kProperties) {
        EXPECT_TRUE(Read(*record, property).IsNull()) << std::wstring(property.name);
        const DispatchReply reply = GetProperty(*record, property.name);
        EXPECT_EQ(reply.hr, S_OK);
        // A null text still arrives as a string variant that holds null, not as an empty variant.
        EXPECT_EQ(reply.result.vt(), vx::com::VT_BSTR);
        EXPECT_TRUE(reply.result.text().IsNull()) << std::wstring(property.name);
    }
}

TEST_F(AttributeUsageTest, EachPropertyKeepsItsOwnText)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    EXPECT_EQ(record->put_Construct(Bstr(L"Class")), S_OK);
    EXPECT_EQ(record->put_Name(Bstr(L"Pressure")), S_OK);
    EXPECT_EQ(Read(*record, kProperties[0]), Bstr(L"Class"));
    EXPECT_EQ(Read(*record, kProperties[1]), Bstr(L"Pressure"));
    // The two properties not yet put must still be null, which shows that a put does not spill
    // over into its neighbours.
    EXPECT_TRUE(Read(*record, kProperties[2]).IsNull());
    EXPECT_TRUE(Read(*record, kProperties[3]).IsNull());
}

TEST_F(AttributeUsageTest, NullAndEmptyTextsStayApart)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    for (const Property& property : kProperties) {
        const std::wstring label(property.name);
        EXPECT_EQ((record.Get()->*property.put)(Bstr(L"")), S_OK);
        EXPECT_EQ(Read(*record, property), Bstr(L"")) << label;
        // Null is asked for separately, so the result does not depend on how Bstr compares a null
        // text with an empty one.
        EXPECT_FALSE(Read(*record, property).IsNull()) << label;
        // A real text goes in first, so that the null put after it has something to clear.
        EXPECT_EQ((record.Get()->*property.put)(Bstr(L"Pump")), S_OK);
        EXPECT_EQ((record.Get()->*property.put)(Bstr()), S_OK);
        EXPECT_TRUE(Read(*record, property).IsNull()) << label;
    }
}

TEST_F(AttributeUsageTest, ATextEndsAtAnEmbeddedNul)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    // The length is given because the literal alone would stop at the NUL: four letters, the NUL
    // and four more make 9. Just the first four come back.
    EXPECT_EQ(record->put_Description(Bstr(std::wstring(L"Flow\0Rate", 9))), S_OK);
    EXPECT_EQ(Read(*record, kProperties[3]), Bstr(L"Flow"));
}

TEST_F(AttributeUsageTest, MembersAreCalledByNameWithTheirDispidsAndHelp)
{
    struct Entry {
        std::wstring_view name;
        MemberKind kind;
        vx::com::DISPID dispid;
        std::wstring_view help;
    };
    // Each property has a put and a get under one dispid, told apart by their kind. The table is
    // compared by position, so the put must come before the get.
    const Entry expected[] = {
        {L"Construct", MemberKind::PropPut, 0x60020001, L"Put Construct"},
        {L"Construct", MemberKind::PropGet, 0x60020001, L"Get Construct"},
        {L"Name", MemberKind::PropPut, 0x60020002, L"Put Attribute Name"},
        {L"Name", MemberKind::PropGet, 0x60020002, L"Get Attribute Name"},
        {L"In", MemberKind::PropPut, 0x60020003, L"Put In"},
        {L"In", MemberKind::PropGet, 0x60020003, L"Get In"},
        {L"Description", MemberKind::PropPut, 0x60020004, L"Put Description"},
        {L"Description", MemberKind::PropGet, 0x60020004, L"Get Description"},
    };
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    const vx::com::DispatchTable& table = record->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRAttributeUsage");
    EXPECT_EQ(table.iid, IBXRAttributeUsage::kIID);
    EXPECT_EQ(table.helpString, L"IBXRAttributeUsage Interface");
    // Stops the test on a different size, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(table.members.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const vx::com::DispatchMember& member = table.members[i];
        EXPECT_EQ(member.name, expected[i].name) << i;
        EXPECT_EQ(member.kind, expected[i].kind) << i;
        EXPECT_EQ(member.dispid, expected[i].dispid) << i;
        EXPECT_EQ(member.helpString, expected[i].help) << i;
    }

    const std::wstring_view values[] = {L"Class", L"Pressure", L"Pump", L"Suction pressure"};
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        const std::wstring name(kProperties[i].name);
        // Passing data() on its own is sound here because the views cover whole string literals,
        // which end in a NUL.
        const DispatchReply put = PutProperty(*record, name, values[i].data());
        EXPECT_EQ(put.hr, S_OK) << name;
        EXPECT_EQ(put.errorText, L"(none)") << name;
    }
    // Reading starts after the last put, so a property that had overwritten another would be
    // noticed.
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        const DispatchReply get = GetProperty(*record, kProperties[i].name);
        EXPECT_EQ(get.hr, S_OK);
        EXPECT_EQ(get.result.text(), Bstr(values[i])) << std::wstring(kProperties[i].name);
        EXPECT_FALSE(get.errorLeftOnThread);
    }
    // Member names match whatever their case. The null text replaces the "Class" put above, and
    // the next line sees it under a third spelling.
    EXPECT_EQ(PutProperty(*record, L"construct", vx::com::Variant::FromText(Bstr())).hr, S_OK);
    EXPECT_TRUE(GetProperty(*record, L"CONSTRUCT").result.text().IsNull());
}

TEST_F(AttributeUsageTest, AGetWithoutAnOutPointerFailsWithTheSystemText)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    for (const Property& property : kProperties) {
        vx::com::ErrorInfoFields earlier;
        // Plants an older error, so the test can tell a getter that sets its own error from one
        // that leaves the thread as it was. It is built anew in each pass because it is moved
        // away.
        earlier.description = Bstr(L"<VXError Desc=\"earlier\" HR=\"E_FAIL\" />");
        vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(earlier)));

        EXPECT_EQ((record.Get()->*property.get)(nullptr), E_POINTER) << std::wstring(property.name);
        const ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetDescription(), Bstr(L"<VXError Desc=\"Invalid pointer\" HR=\"E_POINTER\" />"));
        EXPECT_TRUE(info->GetSource().IsNull());
    }
}

TEST_F(AttributeUsageTest, ASuccessfulCallLeavesNoErrorInfo)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    Bstr text;
    EXPECT_EQ(record->put_In(Bstr(L"Pump")), S_OK);
    EXPECT_EQ(record->get_In(&text), S_OK);
    // SetUp cleared the thread, so any error info found here would have come from the two calls
    // above.
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

TEST_F(AttributeUsageTest, QueryInterfaceAnswersInItsOrder)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    struct Case {
        const char* label;
        Guid iid;
        HRESULT hr;
    };
    // The last two rows must be refused: supporting error info does not make the record an error
    // object, and a class id is not an interface id.
    const Case cases[] = {
        {"IBXRAttributeUsage", IBXRAttributeUsage::kIID, S_OK},
        {"IUnknown", vx::com::kIID_IUnknown, S_OK},
        {"IDispatch", vx::com::kIID_IDispatch, S_OK},
        {"IProvideClassInfo2", vx::com::kIID_IProvideClassInfo2, S_OK},
        {"IProvideClassInfo", vx::com::kIID_IProvideClassInfo, S_OK},
        {"ISupportErrorInfo", vx::com::kIID_ISupportErrorInfo, S_OK},
        {"IErrorInfo", vx::com::IErrorInfo::kIID, E_NOINTERFACE},
        {"coclass id", CLSID_BXRAttributeUsage, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        // The pointer starts out as its own address, which is not null, so a null after a refusal
        // must have been written by the call.
        void* face = &face;
        EXPECT_EQ(record->QueryInterface(c.iid, &face), c.hr) << c.label;
        if (Failed(c.hr)) {
            EXPECT_EQ(face, nullptr) << c.label;
        } else {
            // A query that succeeds adds a reference, which has to be given back or the record
            // would never be freed. The cast relies on the COM rule that an interface begins with
            // the members of IUnknown.
            static_cast<vx::com::IUnknownBase*>(face)->Release();
        }
    }
    EXPECT_EQ(record->QueryInterface(vx::com::kIID_IUnknown, nullptr), E_POINTER);

    // The dual interface is the object's identity and its IDispatch face.
    void* unknown = nullptr;
    ASSERT_EQ(record->QueryInterface(vx::com::kIID_IUnknown, &unknown), S_OK);
    // Adopt takes over the reference that the query added, without adding another.
    const auto identity = ComPtr<vx::com::IUnknownBase>::Adopt(static_cast<vx::com::IUnknownBase*>(unknown));
    // COM tells objects apart by their IUnknown pointer, so the address itself is compared.
    EXPECT_EQ(identity.Get(), static_cast<vx::com::IUnknownBase*>(record.Get()));
    EXPECT_EQ(vx::com::QueryDispatch(*record).Get(), static_cast<vx::com::IDispatchBase*>(record.Get()));
}

TEST_F(AttributeUsageTest, TellsItsClassAndWhichInterfaceLeavesErrorInfo)
{
    const ComPtr<IBXRAttributeUsage> record = NewRecord();
    void* face = nullptr;
    ASSERT_EQ(record->QueryInterface(vx::com::kIID_IProvideClassInfo2, &face), S_OK);
    // A void pointer carries no type to adjust from, so it must be cast to exactly the interface
    // that was asked for.
    const auto classInfo = ComPtr<vx::com::IProvideClassInfo2Base>::Adopt(static_cast<vx::com::IProvideClassInfo2Base*>(face));
    EXPECT_EQ(classInfo->GetClassInfo().coclassName, L"BXRAttributeUsage");
    EXPECT_EQ(vx::com::GuidToText(classInfo->GetClassInfo().clsid), L"{38000226-C110-4D6D-8299-BF19AB8AF9F5}");
    EXPECT_EQ(vx::com::GuidToText(classInfo->GetClassInfo().defaultIID), L"{38000126-C110-4D6D-8299-BF19AB8AF9F5}");

    ASSERT_EQ(record->QueryInterface(vx::com::kIID_ISupportErrorInfo, &face), S_OK);
    const auto support = ComPtr<vx::com::ISupportErrorInfoBase>::Adopt(static_cast<vx::com::ISupportErrorInfoBase*>(face));
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IBXRAttributeUsage::kIID), S_OK);
    // S_FALSE is a success code, so a check for success alone would not tell this answer from a
    // yes.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(vx::com::kIID_IDispatch), S_FALSE);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(vx::com::kIID_IUnknown), S_FALSE);
}

TEST_F(AttributeUsageTest, ARecordHoldsTheModuleLockWhileItLives)
{
    const std::int32_t before = LockCount();
    CoVXBXRAttributeUsage* made = nullptr;
    ASSERT_EQ(CoVXBXRAttributeUsage::CreateInstance(&made), S_OK);
    // The record already counts when it is created, before any ComPtr holds it.
    EXPECT_EQ(LockCount(), before + 1);
    {
        // Takes charge of the record made above; with the second one the count is two higher. Both
        // are freed when the block ends, which brings the count back.
        const ComPtr<IBXRAttributeUsage> first(made);
        const ComPtr<IBXRAttributeUsage> second = NewRecord();
        EXPECT_EQ(LockCount(), before + 2);
    }
    EXPECT_EQ(LockCount(), before);
}

TEST_F(AttributeUsageTest, CreationRefusesANullOutAndAnOuterObject)
{
    const std::int32_t before = LockCount();
    EXPECT_EQ(CoVXBXRAttributeUsage::CreateInstance(nullptr), E_POINTER);
    EXPECT_EQ(CoVXBXRAttributeUsage::CreateObject(nullptr, IBXRAttributeUsage::kIID, nullptr), E_POINTER);

    // This record lives until the test ends, which is why the last check expects one more lock
    // than before and not the same number.
    const ComPtr<IBXRAttributeUsage> outer = NewRecord();
    void* face = &face;
    EXPECT_EQ(CoVXBXRAttributeUsage::CreateObject(outer.Get(), vx::com::kIID_IUnknown, &face), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(face, nullptr);

    // An interface the record lacks frees the record it made.
    EXPECT_EQ(CoVXBXRAttributeUsage::CreateObject(nullptr, vx::com::IErrorInfo::kIID, &face), E_NOINTERFACE);
    // The pointer was already null from the refusal above, so the lock count below is what shows
    // that the record was freed.
    EXPECT_EQ(face, nullptr);
    EXPECT_EQ(LockCount(), before + 1);
}

TEST_F(AttributeUsageTest, IsCreatableByEitherProgId)
{
    const vx::com::ProgIdTable& classes = CreatableClasses();
    // Also keeps the access to the first entry below in range.
    ASSERT_EQ(classes.Classes().size(), 1u);
    const vx::com::RegisteredClass& registered = classes.Classes()[0];
    EXPECT_EQ(registered.progId, L"VXBXR.AttributeUsage");
    EXPECT_EQ(registered.versionedProgId, L"VXBXR.AttributeUsage.380");
    EXPECT_EQ(registered.clsid, CLSID_BXRAttributeUsage);
    EXPECT_EQ(registered.description, L"VXBXR AttributeUsage Class");

    const std::int32_t before = LockCount();
    // Both names must lead to the same class. Each pass frees its record at the end, so the count
    // is one above the start in the second pass too.
    for (const wchar_t* progId : {L"VXBXR.AttributeUsage", L"VXBXR.AttributeUsage.380"}) {
        void* face = nullptr;
        ASSERT_EQ(classes.CreateInstance(progId, nullptr, IBXRAttributeUsage::kIID, &face), S_OK);
        const auto record = ComPtr<IBXRAttributeUsage>::Adopt(static_cast<IBXRAttributeUsage*>(face));
        EXPECT_EQ(LockCount(), before + 1);
        // A record made through the table starts with null texts, like one made directly, and then
        // works through both dispatch and its own getters.
        EXPECT_TRUE(Read(*record, kProperties[0]).IsNull());
        EXPECT_EQ(PutProperty(*record, L"Name", L"Pressure").hr, S_OK);
        EXPECT_EQ(Read(*record, kProperties[1]), Bstr(L"Pressure"));
    }
    EXPECT_EQ(LockCount(), before);

    void* face = &face;
    // A version that is not registered is refused although its name differs in one number, so
    // there is no falling back to the name without a version. No record is made and the pointer is
    // set to null.
    EXPECT_EQ(classes.CreateInstance(L"VXBXR.AttributeUsage.379", nullptr, vx::com::kIID_IUnknown, &face),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(face, nullptr);
    EXPECT_EQ(LockCount(), before);
}

} // namespace
