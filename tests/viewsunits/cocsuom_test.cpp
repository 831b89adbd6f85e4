#include "viewsunits/unitwrapper_fixture.h"

#include "platform/systemmessage.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::Between;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::Holds;
using vxtest::PutProperty;
using vxtest::ReplyText;
using vxtest::ResultName;
using vxtest::TextMatrix;
using vxtest::ThreadErrorDescription;
using Names = std::vector<std::wstring>;

using vxtest::kNullText;

class UOMMembers : public vxtest::UnitWrapperTest {
protected:
    com::ComPtr<IBXRUOM> Wrapped(const wchar_t* quantityType, const wchar_t* name)
    {
        return Wrap<IBXRUOM>(UOM(quantityType, name));
    }
    static double Real(const DispatchReply& reply)
    {
        EXPECT_EQ(reply.hr, S_OK);
        return reply.result.vt() == com::VT_R8 ? reply.result.r8() : std::nan("");
    }
    // The saved element of the unit in the library's Length definition.
    std::string SavedUnit(COMVXClassLibrary& library, const std::string& name)
    {
        return Between(SavedBytes(library), "<UOM Name=\"" + name + "\"", ">");
    }
};

TEST_F(UOMMembers, GettersGiveTheEffectiveValues)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    EXPECT_EQ(ReplyText(GetProperty(*in, L"Name")), L"in");
    EXPECT_EQ(ReplyText(GetProperty(*in, L"Description")), L"Inch.");
    EXPECT_EQ(ReplyText(GetProperty(*in, L"Formula")), L"Linear");
    EXPECT_EQ(Real(GetProperty(*in, L"Factor")), 0.0254);
    EXPECT_EQ(Real(GetProperty(*in, L"Offset")), 0.0);
    EXPECT_EQ(ReplyText(GetProperty(*in, L"CustomProperty", L"SYMBOL")), L"\"");
    EXPECT_EQ(ArrayShape(GetProperty(*in, L"CustomProperties").result), (Names{L"2@1", L"1@1", L"Symbol", L"\""}));
    // The extension's factor shows over the compiled primary's.
    EXPECT_EQ(Real(GetProperty(*Wrapped(L"Length", L"m"), L"Factor")), 1.5);
    const auto sqm = Wrapped(L"Area", L"sqm");
    EXPECT_EQ(ReplyText(GetProperty(*sqm, L"Formula")), L"(null)");
    EXPECT_EQ(ReplyText(GetProperty(*sqm, L"Description")), L"(null)");
    EXPECT_EQ(ReplyText(GetProperty(*Wrapped(L"Area", L"acre"), L"Formula")), L"GaugePressure");
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(UOMMembers, PutFormulaTakesOnlyAWholeWordAndLinearForAnythingElse)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    struct Case {
        com::Variant text;
        const wchar_t* formula;
    };
    const Case cases[] = {
        {vxtest::Arg(L"degreesapi"), L"DegreesAPI"}, {vxtest::Arg(L"Degrees"), L"Linear"},
        {vxtest::Arg(L"GAUGEPRESSURE"), L"GaugePressure"}, {vxtest::Arg(L"GaugeP"), L"Linear"},
        {vxtest::Arg(L"VacuumPressure"), L"VacuumPressure"}, {vxtest::Arg(L"PressureGuage"), L"Linear"},
        {vxtest::Arg(L"VacuumPressure"), L"VacuumPressure"}, {vxtest::Arg(L"x"), L"Linear"},
        {vxtest::Arg(L"DegreesAPI"), L"DegreesAPI"}, {vxtest::Arg(L""), L"Linear"},
        {vxtest::Arg(L"GaugePressure"), L"GaugePressure"}, {kNullText, L"Linear"},
        {vxtest::Arg(L"GaugePressure "), L"Linear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formula);
        EXPECT_EQ(vxtest::CallByName(*in, L"Formula", com::MemberKind::PropPut, {c.text}).hr, S_OK);
        EXPECT_EQ(ReplyText(GetProperty(*in, L"Formula")), c.formula);
    }
    EXPECT_EQ(PutProperty(*in, L"Formula", L"degreesAPI").hr, S_OK);
    EXPECT_EQ(SavedUnit(Extra(), "in"),
              R"(<UOM Name="in" PrimaryGUID="{00E00000-0000-0000-0000-000000000003}" Formula="DegreesAPI" )"
              R"(Factor="0.0254" Offset="0">)");
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(UOMMembers, PutFactorWritesWhereTheFactorShows)
{
    Open();
    const auto m = Wrapped(L"Length", L"m");
    EXPECT_EQ(PutProperty(*m, L"Factor", 1.5).hr, S_OK);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(PutProperty(*m, L"Factor", 2.0).hr, S_OK);
    EXPECT_EQ(SavedUnit(Extra(), "m"), R"(<UOM Name="m" ReferenceGUID="{00E00000-0000-0000-0000-000000000001}" Factor="2"/>)");
    // At or below -1e60 the override goes and the compiled primary shows again.
    EXPECT_EQ(PutProperty(*m, L"Factor", -1e60).hr, S_OK);
    EXPECT_EQ(Real(GetProperty(*m, L"Factor")), 1.0);
    EXPECT_EQ(SavedUnit(Extra(), "m"), R"(<UOM Name="m" ReferenceGUID="{00E00000-0000-0000-0000-000000000001}"/>)");
    // A unit only the compiled store defines is extended in the editable
    // definition of its quantity type.
    EXPECT_EQ(PutProperty(*Wrapped(L"Length", L"mm"), L"Factor", 0.002).hr, S_OK);
    EXPECT_EQ(SavedUnit(Extra(), "mm"),
              R"(<UOM Name="mm" ReferenceGUID="{00E00000-0000-0000-0000-000000000002}" Factor="0.002"/>)");
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(UOMMembers, PutOffsetWritesWhenAllDefinitionsMayBeEdited)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    EXPECT_EQ(PutProperty(*in, L"Offset", 0.5).hr, S_OK);
    EXPECT_EQ(Real(GetProperty(*in, L"Offset")), 0.5);
    EXPECT_TRUE(Holds(SavedUnit(Extra(), "in"), R"(Offset="0.5")"));
}

TEST_F(UOMMembers, NonFiniteFactorsAndOffsetsAreRefused)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const wchar_t* member;
        double value;
        const wchar_t* description;
    };
    const Case cases[] = {
        {L"Factor", std::nan(""), L"The factor of UOM in must be a finite number"},
        {L"Factor", inf, L"The factor of UOM in must be a finite number"},
        {L"Factor", -inf, L"The factor of UOM in must be a finite number"},
        {L"Offset", std::nan(""), L"The offset of UOM in must be a finite number"},
        {L"Offset", -inf, L"The offset of UOM in must be a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << " " << c.value);
        ExpectError(PutProperty(*in, c.member, c.value), E_INVALIDARG, c.description);
    }
    EXPECT_EQ(Real(GetProperty(*in, L"Factor")), 0.0254);
    EXPECT_FALSE(AnyLibraryModified());
}

struct RefusalCase {
    const wchar_t* member;
    com::Variant value;
    const wchar_t* description;
};

TEST_F(UOMMembers, AUnitWithACompiledDefinitionKeepsItsNameFormulaAndOffset)
{
    Open();
    const auto m = Wrapped(L"Length", L"m");
    const RefusalCase cases[] = {
        {L"Name", vxtest::Arg(L"metre"), L"UOM m is not in an editable library"},
        {L"Formula", vxtest::Arg(L"DegreesAPI"), L"Cannot Edit UOM m"},
        {L"Offset", vxtest::Arg(1.0), L"Cannot Edit UOM m"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member);
        ExpectError(vxtest::CallByName(*m, c.member, com::MemberKind::PropPut, {c.value}), E_FAIL, c.description);
    }
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(UOMMembers, AUnitInAReadOnlyLibraryRefusesEveryPut)
{
    MakeReadOnly("Extra.vxci");
    Open();
    const auto sqm = Wrapped(L"Area", L"sqm");
    const RefusalCase cases[] = {
        {L"Name", vxtest::Arg(L"m2"), L"UOM sqm is not in an editable library"},
        {L"Description", vxtest::Arg(L"square"), L"UOM sqm is not in an editable library"},
        {L"Formula", vxtest::Arg(L"DegreesAPI"), L"Cannot Edit UOM sqm"},
        {L"Factor", vxtest::Arg(2.0), L"Cannot Extend UOM sqm"},
        {L"Offset", vxtest::Arg(2.0), L"Cannot Edit UOM sqm"},
        {L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"}), L"Class sqm is not in an editable library"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member);
        ExpectError(vxtest::CallByName(*sqm, c.member, com::MemberKind::PropPut, {c.value}), E_FAIL, c.description);
    }
    ExpectError(PutProperty(*sqm, L"CustomProperty", L"k", L"v"), E_FAIL, L"Class sqm is not in an editable library");
    EXPECT_EQ(PutProperty(*sqm, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK) << "unchanged";
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(UOMMembers, PutNameRenamesTheUnitAndTheDefaultsThatNameIt)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    ExpectError(PutProperty(*in, L"Name", L"MM"), E_FAIL, L"A UOM with the name MM already exists");
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(PutProperty(*in, L"Name", L"inch").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*in, L"Name")), L"inch");
    const auto length = Wrap<IBXRQuantityType>(QuantityType(L"Length"));
    EXPECT_EQ(ResultName(GetProperty(*length, L"UnitSetUOM", L"Imperial")), L"inch");
    EXPECT_TRUE(Holds(SavedBytes(Extra()), R"(<UOM Name="inch" PrimaryGUID=)"));
    EXPECT_TRUE(Holds(SavedBytes(Root()), R"(<UOM Name="inch" ReferenceGUID=)"));
}

TEST_F(UOMMembers, PutDescriptionComparesWithRegardToCase)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    EXPECT_EQ(PutProperty(*in, L"Description", L" Inch. ").hr, S_OK);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(PutProperty(*in, L"Description", L"inch.").hr, S_OK);
    EXPECT_TRUE(Holds(SavedBytes(Extra()), "<Description>inch.</Description>"));
}

TEST_F(UOMMembers, EveryMemberOfADeletedUnitAnswersDisconnected)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    ASSERT_TRUE(QuantityType(L"Length").DeleteUOM(&UOM(L"Length", L"in")));
    using K = com::MemberKind;
    struct Call {
        const wchar_t* member;
        K kind;
        std::vector<com::Variant> args;
    };
    const Call calls[] = {
        {L"Name", K::PropGet, {}},
        {L"Name", K::PropPut, {vxtest::Arg(L"x")}},
        {L"Description", K::PropGet, {}},
        {L"Description", K::PropPut, {vxtest::Arg(L"x")}},
        {L"Formula", K::PropGet, {}},
        {L"Formula", K::PropPut, {vxtest::Arg(L"Linear")}},
        {L"Factor", K::PropGet, {}},
        {L"Factor", K::PropPut, {vxtest::Arg(1.0)}},
        {L"Offset", K::PropGet, {}},
        {L"Offset", K::PropPut, {vxtest::Arg(1.0)}},
        {L"CustomProperty", K::PropGet, {vxtest::Arg(L"k")}},
        {L"CustomProperty", K::PropPut, {vxtest::Arg(L"k"), vxtest::Arg(L"v")}},
        {L"CustomProperties", K::PropGet, {}},
        {L"CustomProperties", K::PropPut, {TextMatrix(2, 0, 1, {})}},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(testing::Message() << call.member);
        ExpectError(vxtest::CallByName(*in, call.member, call.kind, call.args), E_UNEXPECTED,
                    L"This object has been disconnected");
    }
}

// Text getters test the out pointer first; the others the connection.
TEST_F(UOMMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    Open();
    const auto in = Wrapped(L"Length", L"in");
    ASSERT_TRUE(QuantityType(L"Length").DeleteUOM(&UOM(L"Length", L"in")));
    EXPECT_EQ(in->get_Name(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSUOM", L"get_Name"));
    EXPECT_EQ(in->get_Formula(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSUOM", L"get_Formula"));
    EXPECT_EQ(in->get_Factor(nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), L"This object has been disconnected");
    EXPECT_EQ(in->get_CustomProperties(nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), L"This object has been disconnected");
}

} // namespace
