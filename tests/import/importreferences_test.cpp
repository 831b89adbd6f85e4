/*
 * Checks that class references brought in by a merge or an import are found by a later rename.
 * Each case edits the source, takes one import path, then renames Equipment to Asset in the
 * working store. ClassReferenceOracle gives the number of references to correct before the rename
 * and checks the store after it.
 */
#include "import/importall.h"
#include "import/importmerges.h"
#include "import/importsteps.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "import/impmergetestsupport.h"
#include "support/classreferenceoracle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

namespace {

using vxtest::ClassReferenceOracle;

// The source's Pump and Impeller are made to name Equipment (Speed becomes an
// Object of "equipment"; Impeller gains the superclass and an attribute Mount
// of that type) before they come into W, whose own Pump is an Equipment.
class ImportedReferences : public vxtest::ImportMergeTest {
public:
    // The name is written in three cases, "equipment", "Equipment" and "EQUIPMENT", so a rename
    // that compared exact text would miss some of them. Call this after both stores are loaded and
    // before the import.
    void NameEquipmentInTheSource()
    {
        CCSClass* pump = source.FindClass(L"Pump");
        CCSClass* impeller = source.FindClass(L"Impeller");
        ASSERT_NE(pump, nullptr);
        ASSERT_NE(impeller, nullptr);
        CCSClassAttribute* speed = pump->FindAttribute(L"Speed", true);
        ASSERT_NE(speed, nullptr);
        EXPECT_EQ(speed->SetClassName(L"equipment"), EditResult::Written);
        EXPECT_EQ(impeller->AddSuperClassName(L"Equipment"), EditResult::Written);
        CCSClassAttribute* mount = impeller->InsertAttribute(nullptr, false, L"Mount");
        ASSERT_NE(mount, nullptr);
        EXPECT_EQ(mount->SetClassName(L"EQUIPMENT"), EditResult::Written);
    }

    // These steps are public because the lambdas in kImportPaths call them from outside the class.
    void MergePump() { MergeClass(Context(false), SourceItem<CCSClass>(L"Pump"), WorkItem<CCSClass>(L"Pump")); }
    void ImportImpeller() { ImportClass(Context(false), store, SourceItem<CCSClass>(L"Impeller")); }
    void ImportEverything() { ImportAll(Context(false), source, store); }

    void RenameEquipmentAfter(std::size_t corrections)
    {
        // The oracle has to be built before SetName, while the references still say Equipment.
        const ClassReferenceOracle oracle(store, L"Equipment");
        EXPECT_EQ(oracle.Corrections(), corrections);
        EXPECT_EQ(WorkItem<CCSClass>(L"Equipment").SetName(L"Asset"), EditResult::Written);
        EXPECT_TRUE(oracle.Check(L"Asset"));
    }
};

struct ImportPath {
    const char* name;
    void (*take)(ImportedReferences&);
    std::size_t corrections;
};

// GoogleTest picks this up to show a failing parameter by its name instead of its raw bytes.
void PrintTo(const ImportPath& path, std::ostream* out) { *out << path.name; }

// W as loaded has one reference, Pump's superclass. Merging Pump adds two and importing Impeller
// adds two, its superclass and Mount, so importing everything gives 1 + 2 + 2 = 5.
const ImportPath kImportPaths[] = {
    {"as loaded", [](ImportedReferences&) {}, 1},
    // The merge adds "equipment" beside W's "Equipment", and Speed.
    {"class merged", [](ImportedReferences& t) { t.MergePump(); }, 3},
    {"class imported", [](ImportedReferences& t) { t.ImportImpeller(); }, 3},
    {"every item imported", [](ImportedReferences& t) { t.ImportEverything(); }, 5},
};

class ImportReferencePaths : public ImportedReferences, public ::testing::WithParamInterface<ImportPath> {};

TEST_P(ImportReferencePaths, ARenameAfterwardsCorrectsEveryReferenceAndNoOther)
{
    LoadBoth();
    NameEquipmentInTheSource();
    GetParam().take(*this);
    RenameEquipmentAfter(GetParam().corrections);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ImportReferencePaths, ::testing::ValuesIn(kImportPaths));

} // namespace
