#include "classstore/classwrapperfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::CallMethod;
using vxtest::PutProperty;
using vxtest::TextMatrix;
using vxtest::TextVector;

// Skid, defined in the compiled store only, gets a GUID of its own.
class SavedClassEdits : public vxtest::ClassWrapperTest {
protected:
    SavedClassEdits()
        : ClassWrapperTest({{"WorkspaceLibraries/DataModel/Core/SystemModel.vxcs",
                             "<Class Name=\"Skid\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000000}\">",
                             "<Class Name=\"Skid\" PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000005}\">"}})
    {
    }

    std::string SavedRoot()
    {
        std::string saved = SavedBytes(Root());
        std::erase(saved, '\r');
        return saved;
    }
};

// Skid has no definition outside the compiled store: the edits make an
// extension of it in the root library.
TEST_F(SavedClassEdits, EditsOfACompiledClassGoToAnExtensionInTheRoot)
{
    const auto skid = WrapClass(L"Skid");
    EXPECT_EQ(PutProperty(*skid, L"DisplayName", L"Pompe").hr, S_OK);
    for (const wchar_t* name : {L"A", L"B", L"C"}) EXPECT_EQ(CallMethod(*skid, L"AddAttribute", name).hr, S_OK);
    const std::string saved = SavedRoot();
    EXPECT_NE(saved.find("  <Class Name=\"Skid\" ReferenceGUID=\"{C1A55000-0000-0000-0000-000000000005}\">\n"
                         "    <DisplayName>Pompe</DisplayName>\n"
                         "  </Class>\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("  <ClassAttributes ReferenceGUID=\"{C1A55000-0000-0000-0000-000000000005}\">\n"
                         "    <ClassName>Skid</ClassName>\n"
                         "    <Attribute Name=\"A\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000102}\" Type=\"\" "
                         "Multiplicity=\"1\" DefaultFixed=\"0\" CloneFixed=\"0\" CaseFixed=\"1\"/>\n"
                         "    <Attribute Name=\"C\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000104}\" Type=\"\" "
                         "Multiplicity=\"1\" DefaultFixed=\"0\" CloneFixed=\"0\" CaseFixed=\"1\"/>\n"
                         "    <Attribute Name=\"B\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000103}\" Type=\"\" "
                         "Multiplicity=\"1\" DefaultFixed=\"0\" CloneFixed=\"0\" CaseFixed=\"1\"/>\n"
                         "  </ClassAttributes>\n"),
              std::string::npos)
        << saved;
}

TEST_F(SavedClassEdits, SuperClassesAndCustomPropertiesReachTheLibraryFile)
{
    const auto pump = WrapClass(L"Pump");
    EXPECT_EQ(PutProperty(*pump, L"SuperClasses", TextVector({L"Equipment", L"", L"Pipe"}, 0)).hr, S_OK);
    EXPECT_EQ(PutProperty(*pump, L"CustomProperties", TextMatrix(2, 2, 0, {L"Rev", L"4", L"Owner", L"Ops"})).hr,
              S_OK);
    EXPECT_EQ(PutProperty(*pump, L"Description", L"Moves water.").hr, S_OK);
    const std::string saved = SavedRoot();
    EXPECT_NE(saved.find("  <Class Name=\"Pump\" PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000002}\">\n"
                         "    <DisplayName>Pump</DisplayName>\n"
                         "    <Description>Moves water.</Description>\n"
                         "    <CategoryName>Rotating</CategoryName>\n"
                         "    <CustomProperties>\n"
                         "      <CustomProperty Name=\"Owner\" Value=\"Ops\"/>\n"
                         "      <CustomProperty Name=\"Rev\" Value=\"4\"/>\n"
                         "    </CustomProperties>\n"
                         "    <Superclass>Equipment</Superclass>\n"
                         "    <Superclass>Pipe</Superclass>\n"
                         "  </Class>\n"),
              std::string::npos)
        << saved;
}

// Refused edits leave the file as it was loaded.
TEST_F(SavedClassEdits, RefusedEditsWriteNothing)
{
    const std::string before = SavedBytes(Root());
    LockFile("Project/Piping.vxci");
    EXPECT_EQ(PutProperty(*WrapClass(L"Motor"), L"Name", L"Pump").hr, E_FAIL);
    EXPECT_EQ(PutProperty(*WrapClass(L"Skid"), L"SuperClasses", TextVector({L"Pipe"})).hr, E_FAIL);
    EXPECT_EQ(CallMethod(*WrapClass(L"Motor"), L"AddSuperClass", L"Pipe").hr, E_FAIL);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()), before);
}

} // namespace
