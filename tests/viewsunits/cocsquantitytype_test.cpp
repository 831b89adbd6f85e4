#include "viewsunits/unitwrapper_fixture.h"

#include "platform/systemmessage.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::Holds;
using vxtest::ObjectNames;
using vxtest::PutProperty;
using vxtest::ReplyText;
using vxtest::ResultName;
using vxtest::ResultObject;
using vxtest::TextMatrix;
using Names = std::vector<std::wstring>;

using vxtest::kNullText;

class QuantityTypeMembers : public vxtest::UnitWrapperTest {
protected:
    com::ComPtr<IBXRQuantityType> Wrapped(const wchar_t* name) { return Wrap<IBXRQuantityType>(QuantityType(name)); }
};

TEST_F(QuantityTypeMembers, GettersGiveTheEffectiveValues)
{
    Open();
    const auto length = Wrapped(L"Length");
    const auto span = Wrapped(L"Span");
    EXPECT_EQ(ReplyText(GetProperty(*length, L"Name")), L"Length");
    EXPECT_EQ(ReplyText(GetProperty(*length, L"Description")), L"Length, extended.");
    EXPECT_EQ(ReplyText(GetProperty(*span, L"Description")), L"(null)");
    EXPECT_EQ(ReplyText(GetProperty(*length, L"BaseTypeName")), L"Length");
    EXPECT_EQ(ReplyText(GetProperty(*span, L"BaseTypeName")), L"Length");
    const DispatchReply base = GetProperty(*length, L"IsBaseType");
    ASSERT_EQ(base.result.vt(), com::VT_BOOL);
    EXPECT_EQ(base.result.boolVal(), com::VARIANT_TRUE);
    EXPECT_EQ(GetProperty(*span, L"IsBaseType").result.boolVal(), com::VARIANT_FALSE);
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(QuantityTypeMembers, ADerivedTypeAnswersWithTheUnitsOfItsBase)
{
    Open();
    const auto length = Wrapped(L"Length");
    const auto span = Wrapped(L"Span");
    const Names units{L"4@1", L"m", L"mm", L"yd", L"in"};
    EXPECT_EQ(ObjectNames(GetProperty(*length, L"UOMs").result), units);
    EXPECT_EQ(ObjectNames(GetProperty(*span, L"UOMs").result), units);
    const DispatchReply fromSpan = CallMethod(*span, L"FindUOM", L"MM");
    const DispatchReply fromLength = CallMethod(*length, L"FindUOM", L"mm");
    ASSERT_NE(ResultObject(fromSpan), nullptr);
    EXPECT_EQ(ResultObject(fromSpan), ResultObject(fromLength));
    EXPECT_EQ(ResultName(fromSpan), L"mm");
    const DispatchReply none = CallMethod(*span, L"FindUOM", L"nope");
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_EQ(none.result.vt(), com::VT_DISPATCH);
    EXPECT_EQ(ResultObject(none), nullptr);
}

TEST_F(QuantityTypeMembers, ATypeWithoutUnitsGivesAnEmptyVectorAndNoDefault)
{
    Open();
    CCSQuantityType* flow = store.NewQuantityType(L"Flow", nullptr, nullptr);
    ASSERT_NE(flow, nullptr);
    const auto wrapper = Wrap<IBXRQuantityType>(*flow);
    EXPECT_EQ(ArrayShape(GetProperty(*wrapper, L"UOMs").result), Names{L"0@1"});
    const DispatchReply reply = GetProperty(*wrapper, L"UnitSetUOM", L"SI");
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(ResultObject(reply), nullptr);
}

TEST_F(QuantityTypeMembers, UnitSetUOMGivesTheUnitTheDefaultNames)
{
    Open();
    struct Case {
        const wchar_t* quantityType;
        const wchar_t* unitSet;
        const wchar_t* unit;
    };
    const Case cases[] = {
        {L"Length", L"Metric", L"m"},     // the root's mapping is the last
        {L"Length", L"imperial", L"in"},  // unit set names are A-Z folded
        {L"Length", L"SI", L"m"},         // no mapping: the first display unit
        {L"Length", L"Nope", L"m"},       // the unit set is not looked for
        {L"Span", L"Metric", L"mm"},
        {L"Bore", L"Imperial", L"in"},
        {L"Mass", L"Nautical", L"kg"},
    };
    for (const Case& c : cases) {
        const DispatchReply reply = GetProperty(*Wrapped(c.quantityType), L"UnitSetUOM", c.unitSet);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(ResultName(reply), c.unit) << c.quantityType << L" " << c.unitSet;
    }
}

TEST_F(QuantityTypeMembers, PutUnitSetUOMWritesThePairWhereItShows)
{
    Open();
    const auto length = Wrapped(L"Length");
    const DispatchReply mm = CallMethod(*length, L"FindUOM", L"mm");
    EXPECT_EQ(PutProperty(*length, L"UnitSetUOM", L"SI", mm.result).hr, S_OK);
    EXPECT_EQ(PutProperty(*length, L"UnitSetUOM", L"Metric", mm.result).hr, S_OK);
    EXPECT_EQ(ResultName(GetProperty(*length, L"UnitSetUOM", L"si")), L"mm");
    EXPECT_EQ(ResultName(GetProperty(*length, L"UnitSetUOM", L"metric")), L"mm");
    // SI had no mapping: it goes to the editable definition in Extra. Metric's
    // mapping of the root comes after it and is replaced there.
    const std::string extra = SavedBytes(Extra());
    EXPECT_TRUE(Holds(extra, R"(<UnitSetUOM UnitSet="SI" UOM="mm"/>)")) << extra;
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, R"(<UnitSetUOM UnitSet="Metric" UOM="mm"/>)")) << root;
}

TEST_F(QuantityTypeMembers, PutUnitSetUOMOfTheCurrentDefaultWritesNothing)
{
    Open();
    const auto length = Wrapped(L"Length");
    EXPECT_EQ(PutProperty(*length, L"UnitSetUOM", L"METRIC", CallMethod(*length, L"FindUOM", L"M").result).hr, S_OK);
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(QuantityTypeMembers, PutUnitSetUOMTakesAUnitOfTheBaseType)
{
    Open();
    const auto span = Wrapped(L"Span");
    const DispatchReply yd = CallMethod(*Wrapped(L"Length"), L"FindUOM", L"yd");
    EXPECT_EQ(PutProperty(*span, L"UnitSetUOM", L"Nautical", yd.result).hr, S_OK);
    EXPECT_EQ(ResultName(GetProperty(*span, L"UnitSetUOM", L"Nautical")), L"yd");
    EXPECT_TRUE(Root().IsModified());
    EXPECT_FALSE(Extra().IsModified());
}

TEST_F(QuantityTypeMembers, PutUnitSetUOMRefusesInTheOrderOfItsTests)
{
    MakeReadOnly("Extra.vxci");
    Open();
    const auto length = Wrapped(L"Length");
    const com::Variant kg = CallMethod(*Wrapped(L"Mass"), L"FindUOM", L"kg").result;
    const com::Variant mm = CallMethod(*length, L"FindUOM", L"mm").result;
    const com::Variant noUnit = com::Variant::FromDispatch(nullptr);
    struct Case {
        const wchar_t* quantityType;
        const wchar_t* unitSet;
        const com::Variant* unit;
        const wchar_t* description;
    };
    const Case cases[] = {
        {L"Area", L"Nope", &noUnit, L"Unable to extend Quantity Type Area"},
        {L"Length", L"Nope", &mm, L"Invalid unit set name Nope"},
        {L"Length", L"SI", &noUnit, L"No UOM provided"},
        {L"Length", L"SI", &kg, L"Invalid UOM kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitSet);
        ExpectError(PutProperty(*Wrapped(c.quantityType), L"UnitSetUOM", c.unitSet, *c.unit), E_FAIL, c.description);
    }
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(QuantityTypeMembers, AddNewUOMMakesAUnitOfTheBaseType)
{
    Open();
    const auto length = Wrapped(L"Length");
    const DispatchReply reply = CallMethod(*length, L"AddNewUOM", L"ft");
    ASSERT_EQ(reply.hr, S_OK) << reply.errorText;
    EXPECT_EQ(ResultName(reply), L"ft");
    EXPECT_EQ(ResultObject(reply), ResultObject(CallMethod(*Wrapped(L"Span"), L"FindUOM", L"FT")));
    const std::string extra = SavedBytes(Extra());
    EXPECT_TRUE(Holds(extra, R"(<UOM Name="ft" PrimaryGUID=")")) << extra;
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(QuantityTypeMembers, AddNewUOMChecksInItsOrder)
{
    MakeReadOnly("Extra.vxci");
    Open();
    struct Case {
        const wchar_t* quantityType;
        com::Variant name;
        const wchar_t* description;
    };
    const Case cases[] = {
        {L"Area", vxtest::Arg(L""), L"Cannot extend Quantity Type Area"},
        {L"Span", vxtest::Arg(L""), L"Invalid UOM name"},
        {L"Span", kNullText, L"Invalid UOM name"},
        // The base type's unit is found before the derived type is refused.
        {L"Span", vxtest::Arg(L"MM"), L"A UOM with the name MM already exists"},
        {L"Length", vxtest::Arg(L"in"), L"A UOM with the name in already exists"},
        {L"Span", vxtest::Arg(L"ft"), L"Cannot add to psuedo quantity types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.description);
        const DispatchReply reply = vxtest::CallByName(*Wrapped(c.quantityType), L"AddNewUOM",
                                                       com::MemberKind::Method, {c.name});
        ExpectError(reply, E_FAIL, c.description);
    }
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(QuantityTypeMembers, AddNewUOMHandsOutNullBeforeItsConnectionTest)
{
    Open();
    IBXRQuantityType* face = nullptr;
    ASSERT_EQ(QuantityType(L"Span").GetInterface(&face), S_OK);
    const com::ComPtr<IBXRQuantityType> span = com::ComPtr<IBXRQuantityType>::Adopt(face);
    ASSERT_TRUE(QuantityType(L"Span").Delete(nullptr));
    IBXRUOM* unit = reinterpret_cast<IBXRUOM*>(span.Get());
    EXPECT_EQ(span->AddNewUOM(com::Bstr(L"ft"), &unit), E_UNEXPECTED);
    EXPECT_EQ(unit, nullptr);
    EXPECT_EQ(span->AddNewUOM(com::Bstr(L"ft"), nullptr), E_POINTER);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSQuantityType", L"AddNewUOM"));
}

TEST_F(QuantityTypeMembers, PutNameRenamesUnlessLockedOrTaken)
{
    Open();
    const auto span = Wrapped(L"Span");
    ExpectError(PutProperty(*Wrapped(L"Length"), L"Name", L"Size"), E_FAIL,
                L"Quantity Type Length is not in an editable library");
    ExpectError(PutProperty(*span, L"Name", L"LENGTH"), E_FAIL, L"The Quantity Type name given is a duplicate name");
    EXPECT_EQ(PutProperty(*span, L"Name", L"").hr, E_INVALIDARG);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(PutProperty(*span, L"Name", L"SPAN").hr, S_OK);
    EXPECT_EQ(PutProperty(*span, L"Name", L"Reach").hr, S_OK);
    EXPECT_EQ(store.FindQuantityType(L"span"), nullptr);
    EXPECT_EQ(ReplyText(GetProperty(*span, L"Name")), L"Reach");
    EXPECT_TRUE(Holds(SavedBytes(Root()), R"(<QuantityTypeDefn Name="Reach")"));
}

TEST_F(QuantityTypeMembers, PutDescriptionComparesWithRegardToCase)
{
    Open();
    const auto length = Wrapped(L"Length");
    EXPECT_EQ(PutProperty(*length, L"Description", L"  Length, extended.\t").hr, S_OK);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(PutProperty(*length, L"Description", L"length, extended.").hr, S_OK);
    EXPECT_TRUE(Holds(SavedBytes(Extra()), "<Description>length, extended.</Description>"));
    const auto span = Wrapped(L"Span");
    EXPECT_EQ(PutProperty(*span, L"Description", L" \r\n ").hr, S_OK);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(PutProperty(*length, L"Description", L"   ").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*length, L"Description")), L"Distance.");
}

TEST_F(QuantityTypeMembers, CustomPropertiesAreTheMergedSetSortedByName)
{
    Open();
    const auto length = Wrapped(L"Length");
    EXPECT_EQ(ArrayShape(GetProperty(*length, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"Note", L"from extra", L"Owner", L"B"}));
    EXPECT_EQ(ReplyText(GetProperty(*length, L"CustomProperty", L"NOTE")), L"from extra");
    EXPECT_EQ(ReplyText(GetProperty(*length, L"CustomProperty", L"absent")), L"");
    EXPECT_EQ(PutProperty(*length, L"CustomProperty", L"Colour", L"red").hr, S_OK);
    EXPECT_TRUE(Holds(SavedBytes(Extra()), R"(<CustomProperty Name="Colour" Value="red"/>)"));
    const DispatchReply matrix = PutProperty(*length, L"CustomProperties", TextMatrix(2, 1, 0, {L"Only", L"one"}));
    EXPECT_EQ(matrix.hr, S_OK) << matrix.errorText;
    EXPECT_EQ(ArrayShape(GetProperty(*length, L"CustomProperties").result),
              (Names{L"2@1", L"1@1", L"Only", L"one"}));
}

TEST_F(QuantityTypeMembers, CustomPropertyPutsAreRefusedWhereNoEditCanBeStored)
{
    MakeReadOnly("Extra.vxci");
    Open();
    const auto area = Wrapped(L"Area");
    struct Case {
        const char* label;
        DispatchReply reply;
        HRESULT hr;
        const wchar_t* description;
    };
    const Case cases[] = {
        {"one property", PutProperty(*area, L"CustomProperty", L"k", L"v"), E_FAIL,
         L"Class Area is not in an editable library"},
        {"a changed set", PutProperty(*area, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"})), E_FAIL,
         L"Class Area is not in an editable library"},
        {"3 x 1", PutProperty(*area, L"CustomProperties", TextMatrix(3, 1, 1, {L"k", L"v", L"w"})), E_FAIL,
         L"Properties Matrix x-first dimension must be 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply.hr, c.hr) << c.label;
        EXPECT_EQ(c.reply.description, c.description) << c.label;
    }
    EXPECT_EQ(PutProperty(*area, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK) << "unchanged";
    ExpectError(PutProperty(*area, L"Description", L"x"), E_FAIL, L"Class Area is not in an editable library");
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(QuantityTypeMembers, AnElementThatIsNoTextIsATypeMismatch)
{
    Open();
    com::SafeArrayPtr matrix;
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {1, 1}}, matrix), S_OK);
    ASSERT_EQ(matrix->PutElement({1, 1}, com::Variant::FromText(com::Bstr(L"k"))), S_OK);
    ASSERT_EQ(matrix->PutElement({2, 1}, com::Variant::FromI4(5)), S_OK);
    const auto length = Wrapped(L"Length");
    EXPECT_EQ(PutProperty(*length, L"CustomProperties", com::Variant::FromArray(std::move(matrix))).hr,
              DISP_E_TYPEMISMATCH);
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(QuantityTypeMembers, OneItemGivesOneObjectWhateverHandsItOut)
{
    Open();
    const auto classStore = vxtest::WrapStore(store);
    const DispatchReply found = CallMethod(*classStore, L"FindQuantityType", L"SPAN");
    EXPECT_EQ(ResultObject(found), static_cast<com::IUnknownBase*>(Wrapped(L"Span").Get()));
    const DispatchReply unit = CallMethod(*Wrapped(L"Span"), L"FindUOM", L"in");
    EXPECT_EQ(ResultObject(unit), static_cast<com::IUnknownBase*>(Wrap<IBXRUOM>(UOM(L"Length", L"in")).Get()));
}

struct MemberCall {
    const wchar_t* member;
    com::MemberKind kind;
    std::vector<com::Variant> args;
};

TEST_F(QuantityTypeMembers, EveryMemberOfADeletedTypeAnswersDisconnected)
{
    Open();
    const auto span = Wrapped(L"Span");
    const com::Variant unit = CallMethod(*span, L"FindUOM", L"mm").result;
    ASSERT_TRUE(QuantityType(L"Span").Delete(nullptr));
    using K = com::MemberKind;
    const MemberCall calls[] = {
        {L"Name", K::PropGet, {}},
        {L"Name", K::PropPut, {vxtest::Arg(L"x")}},
        {L"Description", K::PropGet, {}},
        {L"Description", K::PropPut, {vxtest::Arg(L"x")}},
        {L"IsBaseType", K::PropGet, {}},
        {L"BaseTypeName", K::PropGet, {}},
        {L"UOMs", K::PropGet, {}},
        {L"FindUOM", K::Method, {vxtest::Arg(L"mm")}},
        {L"UnitSetUOM", K::PropGet, {vxtest::Arg(L"SI")}},
        {L"UnitSetUOM", K::PropPut, {vxtest::Arg(L"SI"), unit}},
        {L"AddNewUOM", K::Method, {vxtest::Arg(L"ft")}},
        {L"CustomProperty", K::PropGet, {vxtest::Arg(L"k")}},
        {L"CustomProperty", K::PropPut, {vxtest::Arg(L"k"), vxtest::Arg(L"v")}},
        {L"CustomProperties", K::PropGet, {}},
        {L"CustomProperties", K::PropPut, {TextMatrix(2, 0, 1, {})}},
    };
    for (const MemberCall& call : calls) {
        SCOPED_TRACE(testing::Message() << call.member);
        ExpectError(vxtest::CallByName(*span, call.member, call.kind, call.args), E_UNEXPECTED,
                    L"This object has been disconnected");
    }
}

} // namespace
