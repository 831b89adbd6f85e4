#include "import/importmerges.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "import/impmergetestsupport.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::Texts;

using Lines = std::vector<std::wstring>;

std::vector<std::wstring> Superclasses(const CCSClass& item)
{
    OwnedStringArray names;
    item.GetSuperClassNames(names);
    return Texts(names);
}

std::vector<std::wstring> OwnAttributes(const CCSClass& item)
{
    std::vector<std::wstring> names;
    for (const auto& attribute : item.GetOwnAttributes()) names.emplace_back(attribute->GetName());
    return names;
}

// The source's Pump against W's: display name "Big pump" over "Pump", a new
// custom property, superclasses "equipment" (W lists "Equipment": with regard
// to case it is added again) and PlantItem, display-name attribute Tag over
// Name, Tag's display name and disciplines, the new attribute Speed, and
// Driver, an own attribute of the source but a role attribute in W.
struct ClassCase {
    const char* label;
    bool overwrite;
    std::vector<const wchar_t*> skipKeys;
    Lines lines;
    std::vector<std::wstring> superclasses;
    std::vector<std::wstring> ownAttributes;
};

class MergeClassTest : public vxtest::ImportMergeTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(MergeClassTest, AddsMissingMembersAndSkipsTheKeyedOnes)
{
    LoadBoth();
    const ClassCase& row = GetParam();
    ImportContext context = Context(row.overwrite);
    for (const wchar_t* key : row.skipKeys) context.skipKeys.Add(key);
    CCSClass& pump = WorkItem<CCSClass>(L"Pump");
    MergeClass(context, SourceItem<CCSClass>(L"Pump"), pump);

    EXPECT_EQ(log.Lines(), row.lines);
    EXPECT_EQ(Superclasses(pump), row.superclasses);
    EXPECT_EQ(OwnAttributes(pump), row.ownAttributes);
}

INSTANTIATE_TEST_SUITE_P(
    Pump, MergeClassTest,
    ::testing::Values(
        ClassCase{"FlagsOff",
                  false,
                  {},
                  {L"[2] Overriding Display Name for Class Pump",
                   L"[2] Adding custom property (Color=Blue) to Class Pump",
                   L"[2] Adding superclass equipment to class Pump",
                   L"[2] Adding superclass PlantItem to class Pump",
                   L"[2] Overriding Display Name Attribute for class Pump",
                   L"[2] Checking attributes of Class Pump...",
                   L"[2] Overriding Display Name for Attribute Tag",
                   L"[2] Overriding the disciplines for attribute Tag",
                   L"[2] Adding attribute Speed to class Pump",
                   L"[2] Overriding Display Name for Attribute Driver",
                   L"[3] Unable to create extension for Driver",
                   L"[2] Checking attributes of Class Pump...complete"},
                  {L"Equipment", L"equipment", L"PlantItem"},
                  {L"Tag", L"Name", L"Speed"}},
        ClassCase{"FlagsOn",
                  true,
                  {},
                  {L"[2] Overriding Display Name for Class Pump",
                   L"[2] Overriding Category Name for Class Pump",
                   L"[2] Adding custom property (Color=Blue) to Class Pump",
                   L"[2] Adding superclass equipment to class Pump",
                   L"[2] Adding superclass PlantItem to class Pump",
                   L"[2] Overriding Display Name Attribute for class Pump",
                   L"[2] Checking attributes of Class Pump...",
                   L"[2] Overriding Display Name for Attribute Tag",
                   L"[2] Overriding the disciplines for attribute Tag",
                   L"[2] Adding attribute Speed to class Pump",
                   L"[2] Overriding Display Name for Attribute Driver",
                   L"[3] Unable to create extension for Driver",
                   L"[2] Checking attributes of Class Pump...complete"},
                  {L"Equipment", L"equipment", L"PlantItem"},
                  {L"Tag", L"Name", L"Speed"}},
        // Keys match without regard to case. A skipped attribute is neither
        // merged nor added.
        ClassCase{"SkipKeys",
                  false,
                  {L"SuperClass!pump!plantitem", L"ClassAttr!PUMP!speed", L"ClassAttr!Pump!Tag"},
                  {L"[2] Overriding Display Name for Class Pump",
                   L"[2] Adding custom property (Color=Blue) to Class Pump",
                   L"[2] Adding superclass equipment to class Pump",
                   L"[2] Overriding Display Name Attribute for class Pump",
                   L"[2] Checking attributes of Class Pump...",
                   L"[2] Overriding Display Name for Attribute Driver",
                   L"[3] Unable to create extension for Driver",
                   L"[2] Checking attributes of Class Pump...complete"},
                  {L"Equipment", L"equipment"},
                  {L"Tag", L"Name"}}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.label); });

class MergeClassFileTest : public vxtest::ImportMergeTest {};

// The saved root: the class's own definition takes the overrides and the
// superclasses, the new attribute is a copy of the source's with a GUID of
// its own, Tag's disciplines are replaced.
TEST_F(MergeClassFileTest, TheMergedClassIsWrittenToItsOwnDefinition)
{
    LoadBoth();
    MergeClass(Context(false), SourceItem<CCSClass>(L"Pump"), WorkItem<CCSClass>(L"Pump"));

    EXPECT_EQ(SavedBytes(Root()), Expected("W_Pump.vxcl"));
}

// The association's disciplines are the source's when it has any; of each
// role only the custom properties the target lacks or holds with another
// value are added, named by the target's role (W's role 1 is "Driver", the
// source's "Mover").
TEST_F(MergeClassFileTest, AssociationTakesDisciplinesAndRoleProperties)
{
    LoadBoth();
    CCSAssociation& drive = WorkItem<CCSAssociation>(L"PumpDrive");
    MergeAssociation(Context(false), SourceItem<CCSAssociation>(L"PumpDrive"), drive);

    EXPECT_EQ(log.Lines(), (Lines{L"[2] Overriding Display Name for Association PumpDrive",
                                  L"[2] Overriding the disciplines for Association PumpDrive",
                                  L"[2] Adding custom property (Side=Drive) to Association PumpDrive, Role Driver"}));
    EXPECT_EQ(SavedBytes(Root()), Expected("W_PumpDrive.vxcl"));
    EXPECT_EQ(Text(drive.GetRole(0)->Name), L"Driven");
    EXPECT_EQ(Text(drive.GetRole(1)->Name), L"Driver");
    EXPECT_EQ(Text(drive.GetRole(1)->Multiplicity), L"1");
}

// The Shafts pair: W's Coupling and Shaft lie only in the compiled
// Shafts.vxcs, with the discipline Mechanical, so that a merge can write to
// them only through an extension in W's root. The source's Coupling has the
// same discipline in another case, its Shaft another one.
struct DisciplineCase {
    const char* label;
    const wchar_t* association;
    Lines lines;
    // Lines of the extension the root gains; none for a root that keeps its
    // bytes.
    std::vector<std::string> extension;
};

class MergeAssociationDisciplinesTest : public vxtest::ImportMergeTest,
                                        public ::testing::WithParamInterface<DisciplineCase> {
protected:
    void LoadShafts()
    {
        ASSERT_EQ(source.LoadRootLibrary(set.WideFile("source/Shafts.vxcl")).GetRootResult(), S_OK);
        ASSERT_EQ(store.LoadRootLibrary(WideWorkFile("Shafts.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }
};

TEST_P(MergeAssociationDisciplinesTest, OnlyAChangeMakesAnExtension)
{
    LoadShafts();
    const DisciplineCase& row = GetParam();
    const std::string before = SavedBytes(Root());
    MergeAssociation(Context(false), SourceItem<CCSAssociation>(row.association),
                     WorkItem<CCSAssociation>(row.association));

    EXPECT_EQ(log.Lines(), row.lines);
    const std::string after = SavedBytes(Root());
    if (row.extension.empty()) {
        EXPECT_EQ(after, before);
    }
    for (const std::string& line : row.extension) EXPECT_NE(after.find(line), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Shafts, MergeAssociationDisciplinesTest,
    ::testing::Values(
        DisciplineCase{"SameDisciplines", L"Coupling", {}, {}},
        DisciplineCase{"OtherDisciplines",
                       L"Shaft",
                       {L"[2] Overriding the disciplines for Association Shaft"},
                       {"<Association Name=\"Shaft\" ReferenceGUID=\"{A5000000-0000-0000-0000-0000000000D4}\">",
                        "<DisciplineName>Electrical</DisciplineName>"}}),
    [](const ::testing::TestParamInfo<DisciplineCase>& info) { return std::string(info.param.label); });

} // namespace
