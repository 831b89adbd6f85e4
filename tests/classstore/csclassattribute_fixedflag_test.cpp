/*
 * Checks what SetFixedFlag does to the three-state flags of attributes in a class store loaded
 * from project files. Load has to run before an attribute is looked up, and a file that should be
 * read-only is marked before Load. Each test passes a pointer to a flag member of COMAttribute,
 * then compares the returned EditResult with the state of the definition behind the attribute.
 */
#include "classstore/attributeeditfixture.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FixedFlagEdits = vxtest::AttributeEditTest;

// Class and attribute must both exist in the loaded store, because the result is dereferenced to
// give a reference.
CCSClassAttribute& AttributeOf(CVXClassStore& store, const wchar_t* className, const wchar_t* name)
{
    CCSClassAttribute* attribute = store.FindClass(className)->FindAttribute(name, true);
    EXPECT_NE(attribute, nullptr);
    return *attribute;
}

TEST_F(FixedFlagEdits, FlagIsWrittenAsSetOrClearedOnceIntoTheEditableDefinition)
{
    Load();
    CCSClassAttribute& tag = AttributeOf(store, L"Pump", L"Tag");
    COMAttribute& definition = *tag.GetPrimaryDefinition();
    ASSERT_EQ(definition.CaseFixed, TriStateNotSet);

    EXPECT_EQ(tag.SetFixedFlag(&COMAttribute::CaseFixed, true), EditResult::Written);
    EXPECT_EQ(definition.CaseFixed, TriStateTrue);
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(tag.SetFixedFlag(&COMAttribute::CaseFixed, true), EditResult::Unchanged);
    // The flag was never set before this, so writing false still counts as a change: not set and
    // cleared are different states.
    EXPECT_EQ(tag.SetFixedFlag(&COMAttribute::CloneFixed, false), EditResult::Written);
    EXPECT_EQ(definition.CloneFixed, TriStateFalse);
    EXPECT_EQ(tag.SetFixedFlag(&COMAttribute::CaseFixed, false), EditResult::Written);
    EXPECT_EQ(definition.CaseFixed, TriStateFalse);
    EXPECT_NE(SavedBytes(Root()).find("Name=\"Tag\" PrimaryGUID=\"{A77B0000-0000-0000-0000-000000000011}\" "
                                      "Type=\"String\" Multiplicity=\"1\" DefaultFixed=\"0\" CloneFixed=\"0\" "
                                      "CaseFixed=\"0\""),
              std::string::npos);
}

TEST_F(FixedFlagEdits, ObjectAttributeKeepsTheFlagsItsTypeGives)
{
    Load();
    CCSClassAttribute& motor = AttributeOf(store, L"Pump", L"Motor");
    const COMAttribute& definition = *motor.GetPrimaryDefinition();
    // Both calls ask for the opposite of what the Object attribute holds. They give Unchanged, not
    // Refused, and leave the library unmodified.
    EXPECT_EQ(motor.SetFixedFlag(&COMAttribute::CaseFixed, false), EditResult::Unchanged);
    EXPECT_EQ(motor.SetFixedFlag(&COMAttribute::CloneFixed, true), EditResult::Unchanged);
    EXPECT_EQ(definition.CaseFixed, TriStateTrue);
    EXPECT_EQ(definition.CloneFixed, TriStateFalse);
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(FixedFlagEdits, RoleAttributeAndLockedLibrariesRefuse)
{
    MakeReadOnly("Project/Plant.vxcl");
    MakeReadOnly("Project/Piping.vxci");
    Load();
    CCSClassAttribute& driver = AttributeOf(store, L"Pump", L"Driver");
    ASSERT_TRUE(driver.IsRoleAttribute());
    EXPECT_EQ(driver.SetFixedFlag(&COMAttribute::CaseFixed, true), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The case fixed flag of the role attribute Driver cannot be set here: the association holds its role");

    CCSClassAttribute& diameter = AttributeOf(store, L"Pipe", L"Diameter");
    const COMAttribute& definition = *diameter.GetPrimaryDefinition();
    EXPECT_EQ(diameter.SetFixedFlag(&COMAttribute::CloneFixed, true), EditResult::Refused);
    EXPECT_EQ(definition.CloneFixed, TriStateNotSet);
    // Still one definition: the refusal did not fall back to creating an extension in another
    // library.
    EXPECT_EQ(diameter.GetDefinitions().size(), 1u);
}

} // namespace
