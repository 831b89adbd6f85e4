#include "viewsunits/unitwrapper_fixture.h"

#include "platform/systemmessage.h"
#include "support/threaderror.h"
#include "viewsunits/ivxcsquantitytype.h"
#include "viewsunits/ivxcsunitset.h"
#include "viewsunits/ivxcsuom.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::CallMethod;
using vxtest::GetProperty;
using vxtest::Holds;
using vxtest::PutProperty;
using vxtest::ReplyText;
using vxtest::ResultObject;

class UnitSetMembers : public vxtest::UnitWrapperTest {
protected:
    com::ComPtr<IBXRUnitSet> Wrapped(const wchar_t* name) { return Wrap<IBXRUnitSet>(UnitSet(name)); }
};

TEST_F(UnitSetMembers, GettersGiveNameAndEffectiveDescription)
{
    Open();
    EXPECT_EQ(ReplyText(GetProperty(*Wrapped(L"si"), L"Name")), L"SI");
    EXPECT_EQ(ReplyText(GetProperty(*Wrapped(L"SI"), L"Description")), L"Base units.");
    EXPECT_EQ(ReplyText(GetProperty(*Wrapped(L"Metric"), L"Description")), L"Metric units.");
    EXPECT_EQ(ReplyText(GetProperty(*Wrapped(L"Nautical"), L"Description")), L"(null)");
}

TEST_F(UnitSetMembers, PutNameRenamesUnlessLockedOrTaken)
{
    Open();
    const auto nautical = Wrapped(L"Nautical");
    ExpectError(PutProperty(*Wrapped(L"Metric"), L"Name", L"Decimal"), E_FAIL,
                L"Unit Set Metric is not in an editable library");
    ExpectError(PutProperty(*nautical, L"Name", L"si"), E_FAIL, L"The Unit Set name given is a duplicate name");
    EXPECT_EQ(PutProperty(*nautical, L"Name", L"").hr, E_INVALIDARG);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(PutProperty(*nautical, L"Name", L"Sea").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*nautical, L"Name")), L"Sea");
    EXPECT_TRUE(Holds(SavedBytes(Root()), R"(<UnitSet Name="Sea" PrimaryGUID=)"));
}

TEST_F(UnitSetMembers, PutDescriptionExtendsAUnitSetOfTheCompiledStore)
{
    Open();
    const auto imperial = Wrapped(L"Imperial");
    EXPECT_EQ(PutProperty(*imperial, L"Description", L" Old units.\n").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*imperial, L"Description")), L"Old units.");
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, R"(<UnitSet Name="Imperial" ReferenceGUID="{5E700000-0000-0000-0000-000000000002}">)"))
        << root;
    EXPECT_TRUE(Holds(root, "<Description>Old units.</Description>")) << root;
    const auto si = Wrapped(L"SI");
    Root().SetModified(false);
    EXPECT_EQ(PutProperty(*si, L"Description", L"Base units.").hr, S_OK);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(PutProperty(*si, L"Description", L"base units.").hr, S_OK);
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(UnitSetMembers, AReadOnlyRootRefusesEveryPut)
{
    MakeReadOnly("Compiled.vxcl");
    Open();
    ExpectError(PutProperty(*Wrapped(L"SI"), L"Name", L"Base"), E_FAIL, L"Unit Set SI is not in an editable library");
    ExpectError(PutProperty(*Wrapped(L"SI"), L"Description", L"x"), E_FAIL, L"Class SI is not in an editable library");
    ExpectError(PutProperty(*Wrapped(L"Imperial"), L"Description", L"x"), E_FAIL,
                L"Class Imperial is not in an editable library");
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(UnitSetMembers, OneItemGivesOneObjectWhateverHandsItOut)
{
    Open();
    const auto classStore = vxtest::WrapStore(store);
    EXPECT_EQ(ResultObject(CallMethod(*classStore, L"FindUnitSet", L"nautical")),
              static_cast<com::IUnknownBase*>(Wrapped(L"Nautical").Get()));
}

TEST_F(UnitSetMembers, EveryMemberOfADeletedUnitSetAnswersDisconnected)
{
    Open();
    const auto nautical = Wrapped(L"Nautical");
    ASSERT_TRUE(UnitSet(L"Nautical").Delete(nullptr));
    using K = com::MemberKind;
    for (const auto& [member, kind] : {std::pair{L"Name", K::PropGet}, std::pair{L"Name", K::PropPut},
                                       std::pair{L"Description", K::PropGet}, std::pair{L"Description", K::PropPut}}) {
        SCOPED_TRACE(testing::Message() << member);
        const std::vector<com::Variant> args =
            kind == K::PropPut ? std::vector<com::Variant>{vxtest::Arg(L"x")} : std::vector<com::Variant>{};
        ExpectError(vxtest::CallByName(*nautical, member, kind, args), E_UNEXPECTED,
                    L"This object has been disconnected");
    }
    EXPECT_EQ(nautical->get_Name(nullptr), E_POINTER);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSUnitSet", L"get_Name"));
}

// The internal face names the kind and the item; class information the
// coclass of each wrapper.
TEST_F(UnitSetMembers, EachUnitKindAnswersForItsInternalFaceAndCoclass)
{
    Open();
    const auto expect = [](com::IUnknownBase& dual, const com::Guid& internalIID, const auto& item, CSItemType kind,
                           std::wstring_view coclass) {
        SCOPED_TRACE(testing::Message() << std::wstring(coclass));
        void* internal = nullptr;
        ASSERT_EQ(dual.QueryInterface(internalIID, &internal), S_OK);
        const auto face = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSItem*>(internal));
        EXPECT_EQ(face->GetType(), kind);
        EXPECT_EQ(std::wstring(face->GetName()), item.GetName());
        EXPECT_EQ(face->GetGUID(), item.GetGUID());
        void* info = nullptr;
        ASSERT_EQ(dual.QueryInterface(com::kIID_IProvideClassInfo2, &info), S_OK);
        const auto provider =
            com::ComPtr<com::IProvideClassInfo2Base>::Adopt(static_cast<com::IProvideClassInfo2Base*>(info));
        EXPECT_EQ(provider->GetClassInfo().coclassName, coclass);
    };
    expect(*Wrapped(L"SI"), ivxCSUnitSet::kIID, UnitSet(L"SI"), ItemUnitSet, L"BXRUnitSet");
    expect(*Wrap<IBXRQuantityType>(QuantityType(L"Span")), ivxCSQuantityType::kIID, QuantityType(L"Span"),
           ItemQuantityType, L"BXRQuantityType");
    expect(*Wrap<IBXRUOM>(UOM(L"Length", L"mm")), ivxCSUOM::kIID, UOM(L"Length", L"mm"), ItemUOM, L"BXRUOM");
}

} // namespace
