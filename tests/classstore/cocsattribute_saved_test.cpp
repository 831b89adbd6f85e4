/*
 * Edits attributes of the class Pump through their automation objects and checks the bytes the
 * root library is then saved as, both after accepted changes and after a refused one.
 */
#include "classstore/associationwrapperfixture.h"
#include "classstore/cocsattribute.h"
#include "classstore/csclass.h"
#include "classstore/newitemfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace com = vx::com;
using vxtest::PutProperty;
using vxtest::TextMatrix;
using vxtest::TextVector;

class SavedAttributeEdits : public vxtest::PlantStoreTest {
protected:
    // Leaves loading to the test, which must call Load first; that way one test can fetch several
    // attributes from the same loaded store.
    com::ComPtr<IBXRClassAttribute> PumpAttribute(const wchar_t* name)
    {
        CCSClassAttribute* attribute = store.FindClass(L"Pump")->FindAttribute(name, true);
        EXPECT_NE(attribute, nullptr);
        IBXRClassAttribute* face = nullptr;
        EXPECT_EQ(attribute->GetInterface(&face), S_OK);
        return com::ComPtr<IBXRClassAttribute>::Adopt(face);
    }
};

TEST_F(SavedAttributeEdits, EditsThroughAutomationReachTheLibraryFile)
{
    Load();
    const auto tag = PumpAttribute(L"Tag");
    EXPECT_EQ(PutProperty(*tag, L"Name", L"Label").hr, S_OK);
    EXPECT_EQ(PutProperty(*tag, L"Multiplicity", L"n").hr, S_OK);
    // The flags are given as words in either case and saved as 1.
    EXPECT_EQ(PutProperty(*tag, L"CaseFixed", L"true").hr, S_OK);
    EXPECT_EQ(PutProperty(*tag, L"DefaultFixed", L"TRUE").hr, S_OK);
    EXPECT_EQ(PutProperty(*tag, L"DefaultValue", L"P-1").hr, S_OK);
    // Process repeats process when case is ignored, so the first spelling is kept and the saved
    // order is Electrical, process.
    EXPECT_EQ(PutProperty(*tag, L"Disciplines", TextVector({L"process", L"Electrical", L"Process"}, 0)).hr, S_OK);
    EXPECT_EQ(PutProperty(*tag, L"CustomProperties", TextMatrix(2, 1, 0, {L"Unit", L"none"})).hr, S_OK);
    const auto flow = PumpAttribute(L"Rated Flow");
    // The type is given as int and saved under the name Integer.
    EXPECT_EQ(PutProperty(*flow, L"Type", L"int").hr, S_OK);

    std::string saved = SavedBytes(Root());
    std::erase(saved, '\r');
    // The match runs from the renamed attribute into the next one, so it also fixes their order.
    // Rated Flow has no CaseFixed entry, while its DefaultFixed is written even when it is 0.
    EXPECT_NE(saved.find("    <Attribute Name=\"Label\" PrimaryGUID=\"{A77B0000-0000-0000-0000-000000000011}\" "
                         "Type=\"String\" Multiplicity=\"n\" DefaultFixed=\"1\" CaseFixed=\"1\">\n"
                         "      <DefaultValue>P-1</DefaultValue>\n"
                         "      <DisciplineName>Electrical</DisciplineName>\n"
                         "      <DisciplineName>process</DisciplineName>\n"
                         "      <CustomProperties>\n"
                         "        <CustomProperty Name=\"Unit\" Value=\"none\"/>\n"
                         "      </CustomProperties>\n"
                         "    </Attribute>\n"
                         "    <Attribute Name=\"Rated Flow\" PrimaryGUID=\"{A77B0000-0000-0000-0000-000000000012}\" "
                         "Type=\"Integer\" Multiplicity=\"1\" DefaultFixed=\"0\"/>\n"),
              std::string::npos)
        << saved;
}

// A refused rename leaves the file as it was loaded.
TEST_F(SavedAttributeEdits, ARefusedRenameWritesNothing)
{
    Load();
    // The baseline is itself a save, so the comparison at the end is between two outputs of the
    // same writer and does not depend on how the loaded file was laid out.
    const std::string before = SavedBytes(Root());
    // Pump already has an attribute Motor, which clashes with motor because case is ignored. The
    // temporary wrapper lives until the end of this statement, long enough for the call.
    const vxtest::DispatchReply reply = PutProperty(*PumpAttribute(L"Tag"), L"Name", L"motor");
    EXPECT_EQ(reply.hr, E_FAIL);
    EXPECT_EQ(reply.description, L"An attribute with the name motor already exists");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()), before);
}

} // namespace
