/*
 * Covers OverrideInheritedAttribute, which gives a class an attribute of its own in place of one
 * it inherits. The call searches the superclasses, makes a new attribute with the type,
 * multiplicity, flags and reference of the one found, and hands it back through its second
 * argument. An attribute the class already has is handed back as it is. Where no superclass has
 * the attribute or the class can't be extended, the call returns E_FAIL, clears the argument and
 * leaves a description in the thread's error information. Files are changed before Load, which
 * reads them.
 */
#include "classstore/attributeeditfixture.h"
#include "platform/guid.h"
#include "platform/utf8.h"
#include "support/threaderror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::ThreadErrorDescription;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Override = vxtest::AttributeEditTest;

// Weight's quantity type moves from its primary in the compiled store to its
// extension in the root.
TEST_F(Override, AQuantityTypeSetOnlyInAnExtensionIsTakenOver)
{
    ChangeFile("WorkspaceLibraries/DataModel/Core/SystemModel.vxcs", "      <QuantityType>Mass</QuantityType>\n", "");
    ChangeFile("Project/Plant.vxcl", "<DisplayName>Dry weight</DisplayName>",
               "<DisplayName>Dry weight</DisplayName>\r\n      <QuantityType>Mass</QuantityType>");
    Load();
    CCSClass& pump = Class(L"Pump");
    const CCSClassAttribute* inherited = Attribute(pump, L"Weight");
    // Guards the setup: with the primary's quantity type empty, the Mass expected below can only
    // stem from the extension.
    ASSERT_EQ(inherited->GetPrimaryDefinition()->QuantityType.IsEmpty(), true);
    CCSClassAttribute* made = nullptr;

    ASSERT_EQ(pump.OverrideInheritedAttribute(L"Weight", made), S_OK);

    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, inherited);
    EXPECT_NE(made->GetGUID(), inherited->GetGUID());
    // The lookup that includes inherited attributes now finds the new one, so it hides the
    // inherited Weight.
    EXPECT_EQ(pump.FindAttribute(L"Weight", false), made);
    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Tag", L"Weight", L"Rated Flow", L"Motor"));
    EXPECT_EQ(made->GetDataType(), AttributeTypeReal);
    EXPECT_EQ(Text(made->GetQuantityTypeName()), L"Mass");
    EXPECT_EQ(Text(made->GetMultiplicity()), L"1");
    // The display name Dry weight of the extension is not taken over; the override starts without
    // one.
    EXPECT_EQ(Text(made->GetDisplayName()), L"<null>");
    const std::string guid = vx::WideToUtf8(vx::com::GuidToText(made->GetGUID()));
    // The quantity type is the only child element expected, which also shows that no display name
    // was written. The GUID is the new attribute's, saved as a primary one.
    EXPECT_THAT(SavedBytes(Root()), HasSubstr("<Attribute Name=\"Weight\" PrimaryGUID=\"" + guid +
                                              "\" Type=\"Real\" Multiplicity=\"1\" DefaultFixed=\"0\" "
                                              "CloneFixed=\"0\" CaseFixed=\"0\">\r\n"
                                              "      <QuantityType>Mass</QuantityType>\r\n"
                                              "    </Attribute>"));
}

// A class below the given one takes over the inherited attribute: type,
// multiplicity, flags and reference come along.
struct OverrideCase {
    const char* name;
    const wchar_t* superclass;
    const wchar_t* attribute;
    AttributeType type;
    const wchar_t* multiplicity;
    bool caseFixed;
    // For other types it holds the text that Reference returns in its default branch.
    const wchar_t* reference;  // enumeration, class or quantity type
};

// GoogleTest finds this overload by the argument's type and prints the row's name in failures
// instead of the bytes of the struct.
void PrintTo(const OverrideCase& row, std::ostream* out) { *out << row.name; }

class OverrideKinds : public vxtest::AttributeEditTest, public ::testing::WithParamInterface<OverrideCase> {
protected:
    OverrideKinds() { Load(); }

    // Each data type keeps its reference in a different field, so the type decides which one is
    // read; an integer has none.
    static std::wstring Reference(const CCSClassAttribute& attribute)
    {
        switch (attribute.GetDataType()) {
        case AttributeTypeEnumeration: return Text(attribute.GetEnumName());
        case AttributeTypeObject: return Text(attribute.GetClassName());
        case AttributeTypeReal: return Text(attribute.GetQuantityTypeName());
        default: return L"<none>";
        }
    }
};

// A fresh class Sub is put below the row's superclass, so that it has no attributes of its own and
// every attribute asked for has to be found by inheritance.
TEST_P(OverrideKinds, TheOverrideBehavesAsTheInheritedAttribute)
{
    const OverrideCase& row = GetParam();
    CCSClass* sub = store.NewClass(L"Sub", nullptr);
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->AddSuperClassName(row.superclass), EditResult::Written);
    CCSClassAttribute* made = nullptr;

    ASSERT_EQ(sub->OverrideInheritedAttribute(row.attribute, made), S_OK);

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetOwnerClass(), sub);
    EXPECT_EQ(made->GetDataType(), row.type);
    EXPECT_EQ(Text(made->GetMultiplicity()), row.multiplicity);
    EXPECT_EQ(made->IsCaseFixed(), row.caseFixed);
    EXPECT_FALSE(made->IsCloneFixed());
    EXPECT_EQ(Reference(*made), row.reference);
}

// The role attribute Driver is taken over like an ordinary object attribute, with its multiplicity
// n. Weight is inherited by Pump itself, so for Sub the search has to go further than the direct
// superclass. The names become part of the test names and must therefore be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    ClassAttributeEdits, OverrideKinds,
    ::testing::Values(OverrideCase{"Enumeration", L"Pipe", L"Material", AttributeTypeEnumeration, L"1", false,
                                   L"Material"},
                      OverrideCase{"Object", L"Pump", L"Motor", AttributeTypeObject, L"0..1", true, L"Motor"},
                      OverrideCase{"RoleAttribute", L"Pump", L"Driver", AttributeTypeObject, L"n", true, L"Motor"},
                      OverrideCase{"RealOfAGrandparent", L"Pump", L"Weight", AttributeTypeReal, L"1", false, L"Mass"},
                      OverrideCase{"Integer", L"Motor", L"Speed", AttributeTypeInteger, L"1", false, L"<none>"}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return std::string(info.param.name); });

// The name tag shows that the lookup ignores case, and Driver that a role attribute counts as one
// the class has. Success alone does not mean that something was made.
TEST_F(Override, AnAttributeTheClassHasIsReturnedAndNothingChanges)
{
    Load();
    CCSClass& pump = Class(L"Pump");

    for (const wchar_t* name : {L"tag", L"Driver"}) {
        CCSClassAttribute* found = nullptr;
        EXPECT_EQ(pump.OverrideInheritedAttribute(name, found), S_OK);
        EXPECT_EQ(found, pump.FindAttribute(name, true)) << Text(name);
        EXPECT_NE(found, nullptr);
    }

    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

TEST_F(Override, AnAttributeNoSuperclassHasFails)
{
    Load();
    CCSClass& pump = Class(L"Pump");
    // The pointer starts out set, so that the null expected below proves that a failing call
    // clears it.
    CCSClassAttribute* made = Attribute(pump, L"Tag");

    EXPECT_EQ(pump.OverrideInheritedAttribute(L"Ghost", made), E_FAIL);

    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(ThreadErrorDescription(), L"The attribute Ghost does not exist in any of this classes super classes");
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

// First and Second name each other, and neither has Ghost, so the search would go round for ever
// if it did not notice classes it has visited.
TEST_F(Override, TheSearchEndsInASuperclassCycle)
{
    Load();
    CCSClass* first = store.NewClass(L"First", nullptr);
    CCSClass* second = store.NewClass(L"Second", nullptr);
    ASSERT_EQ(first->AddSuperClassName(L"Second"), EditResult::Written);
    ASSERT_EQ(second->AddSuperClassName(L"First"), EditResult::Written);
    CCSClassAttribute* made = nullptr;

    EXPECT_EQ(first->OverrideInheritedAttribute(L"Ghost", made), E_FAIL);

    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(first->GetOwnAttributes().empty());
}

// Weight does exist in a superclass, so the search succeeds and the failure comes from the next
// step, finding a place to write the new attribute. Nothing may be left half made by then.
TEST_F(Override, AClassThatCannotBeExtendedFails)
{
    // The file is made read-only before Load, so that the root library is already loaded as one
    // that can't be edited.
    MakeReadOnly("Project/Plant.vxcl");
    Load();
    CCSClass& pump = Class(L"Pump");
    CCSClassAttribute* made = nullptr;

    EXPECT_EQ(pump.OverrideInheritedAttribute(L"Weight", made), E_FAIL);

    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(ThreadErrorDescription(), L"Unable to extend class Pump");
    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

} // namespace
