/*
 * Checks what automation edits of one association leave in the bytes of its library: each test
 * loads the plant set through the fixture's helper, changes the association by member name and
 * searches the text from SavedBytes.
 */
#include "classstore/associationwrapperfixture.h"
#include "classstore/newitemfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace com = vx::com;
using vxtest::GetProperty;
using vxtest::PutProperty;
using vxtest::TextVector;

class SavedAssociationEdits : public vxtest::PlantStoreTest {
protected:
    // Loads the plant set before the lookup, so a test calls this ahead of its first use of store
    // or Root().
    com::ComPtr<IBXRAssociation> PumpDrivenBy()
    {
        Load();
        CCSAssociation* association = store.FindItem<CCSAssociation>(L"PumpDrivenBy");
        EXPECT_NE(association, nullptr);
        IBXRAssociation* face = nullptr;
        EXPECT_EQ(association->GetInterface(&face), S_OK);
        return com::ComPtr<IBXRAssociation>::Adopt(face);
    }
};

TEST_F(SavedAssociationEdits, RoleEditsAndDisciplinesReachTheLibraryFile)
{
    const auto wrapper = PumpDrivenBy();
    EXPECT_EQ(PutProperty(*wrapper, L"RoleName", 1, L"Holder").hr, S_OK);
    EXPECT_EQ(PutProperty(*wrapper, L"RoleMultiplicity", 1, L"0..1").hr, S_OK);
    // Process goes in first but mechanical is saved first: the names are sorted without regard to
    // case, where plain character order would put the capital P ahead.
    EXPECT_EQ(PutProperty(*wrapper, L"Disciplines", TextVector({L"Process", L"mechanical"}, 0)).hr, S_OK);
    // Role 1 is the Motor end, yet its new name turns up as an attribute of Pump, the class of
    // role 0.
    EXPECT_NE(store.FindClass(L"Pump")->FindAttribute(L"Holder", true), nullptr);

    std::string saved = SavedBytes(Root());
    // The expected text has bare line feeds, so carriage returns are dropped before the search.
    std::erase(saved, '\r');
    EXPECT_NE(saved.find("  <Association Name=\"PumpDrivenBy\" "
                         "PrimaryGUID=\"{A5500000-0000-0000-0000-000000000001}\">\n"
                         "    <DisciplineName>mechanical</DisciplineName>\n"
                         "    <DisciplineName>Process</DisciplineName>\n"
                         "    <Role Name=\"Pump\" PrimaryGUID=\"{A5500000-0000-0000-0000-000000000002}\" "
                         "Multiplicity=\"1\">\n"
                         "      <ClassName>Pump</ClassName>\n"
                         "    </Role>\n"
                         "    <Role Name=\"Holder\" PrimaryGUID=\"{A5500000-0000-0000-0000-000000000003}\" "
                         "Multiplicity=\"0..1\">\n"
                         "      <ClassName>Motor</ClassName>\n"
                         "    </Role>\n"
                         "  </Association>\n"),
              std::string::npos);
}

// Library files have no place for a role's category name: it lives in memory
// until the store is loaded again.
TEST_F(SavedAssociationEdits, ARoleCategoryNameIsNotWritten)
{
    const auto wrapper = PumpDrivenBy();
    EXPECT_EQ(PutProperty(*wrapper, L"RoleCategoryName", 0, L"RoleCategoryOfPumps").hr, S_OK);
    // Reading the name back first proves that the put took effect; without it, the search below
    // would also pass if the put had done nothing.
    EXPECT_EQ(GetProperty(*wrapper, L"RoleCategoryName", 0).result.text().View(), L"RoleCategoryOfPumps");
    EXPECT_EQ(SavedBytes(Root()).find("RoleCategoryOfPumps"), std::string::npos);
}

} // namespace
