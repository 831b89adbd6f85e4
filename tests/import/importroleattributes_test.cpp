#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/reportinfo.h"
#include "import/import121skipkeys.h"
#include "import/importcontext.h"
#include "import/importsourcestore.h"
#include "import/impwalktestsupport.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::wstring>;

template <class List>
Names SortedNames(const List& attributes)
{
    Names names;
    for (const auto& attribute : attributes) names.emplace_back(attribute->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

// Drives.qcl: Pump with the own attribute Stages, driven by a Motor and
// sealed by Seals through two associations. Each case imports it into W with
// the legacy skip keys and its own.
struct RoleCase {
    const char* label;
    std::vector<const wchar_t*> skipKeys;
    Names pumpOwn;
    Names pumpRoles;
    Names sealOwn;
    Names associations;
    // Pump's own attribute that stands for a role of a skipped association:
    // an Object attribute of the role's class. Null for none.
    const wchar_t* pumpObject;
};

class ImportRoleAttributesTest : public vxtest::ImportWalkTest, public ::testing::WithParamInterface<RoleCase> {
protected:
    ImportRoleAttributesTest() { LoadWork(); }

    // The legacy import of Drives.qcl into the working store, under the row's
    // skip keys as well as the fixed ones.
    void ImportDrives(CVXClassStore& working) const
    {
        std::unique_ptr<CVXClassStore> source;
        const std::wstring library = File("legacy/Drives.qcl");
        const ImportSourceFiles files{library, {}, L"Loading 12.1 Library %ls\n"};
        ASSERT_EQ(LoadImportSourceStore(working, files, nullptr, source), S_OK);
        ImportContext context;
        AddImport121SkipKeys(context);
        for (const wchar_t* key : GetParam().skipKeys) context.skipKeys.Add(key);
        ImportIntoWorkingStore(context, *source, working);
    }

    // W as a later session opens it from its file.
    void Reopen(CVXClassStore& working) const
    {
        working.SetModulePath(set.ModulePath());
        ASSERT_EQ(working.LoadRootLibrary(File("w/W.vxcl")).GetRootResult(), S_OK);
    }

    // The check's error lines, as code and message.
    static Names CheckErrors(const CVXClassStore& working)
    {
        CReportInfo list;
        working.RunCheck(list, false, nullptr, true);
        Names errors;
        for (const CReportEntry& entry : list.GetEntries()) {
            if (entry.severity == ReportSeverity::Error) errors.push_back(entry.code + L" " + entry.message);
        }
        EXPECT_EQ(list.GetErrorCount(), static_cast<std::int32_t>(errors.size()));
        return errors;
    }
};

TEST_P(ImportRoleAttributesTest, SavedLibraryPassesTheCheckAndASecondImportChangesNoByte)
{
    const RoleCase& row = GetParam();
    ImportDrives(store);
    const std::string first = SavedBytes(Root());

    CVXClassStore reopened;
    Reopen(reopened);
    EXPECT_EQ(CheckErrors(reopened), Names{});
    const CCSClass* pump = reopened.FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(SortedNames(pump->GetOwnAttributes()), row.pumpOwn);
    EXPECT_EQ(SortedNames(pump->GetRoleAttributes()), row.pumpRoles);
    ASSERT_NE(reopened.FindClass(L"Seal"), nullptr);
    EXPECT_EQ(SortedNames(reopened.FindClass(L"Seal")->GetOwnAttributes()), row.sealOwn);
    Names associations;
    for (const auto& entry : reopened.Index<CCSAssociation>()) associations.emplace_back(entry.item->GetName());
    EXPECT_EQ(associations, row.associations);
    if (row.pumpObject != nullptr) {
        const CCSClassAttribute* object = pump->FindAttribute(row.pumpObject, true);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->IsRoleAttribute());
        EXPECT_EQ(object->GetDataType(), AttributeTypeObject);
        EXPECT_EQ(vxtest::Text(object->GetClassName()), L"Seal");
    }

    ImportDrives(reopened);
    EXPECT_EQ(SavedBytes(*reopened.GetRootLibrary()), first);
}

INSTANTIATE_TEST_SUITE_P(
    Drives, ImportRoleAttributesTest,
    ::testing::Values(
        // Both associations come along with their roles: no class holds a
        // copy of a role attribute of its own.
        RoleCase{"BothAssociations",
                 {},
                 {L"Stages"},
                 {L"Motor", L"Seal"},
                 {},
                 {L"Pump Driven By", L"Pump Sealed By"},
                 nullptr},
        // The skipped association's roles stay with their classes as Object
        // attributes; the copied one's come with it.
        RoleCase{"SkippedAssociation",
                 {L"Assoc!pump sealed by"},
                 {L"Seal", L"Stages"},
                 {L"Motor"},
                 {L"Sealed"},
                 {L"Pump Driven By"},
                 L"Seal"}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.label); });

} // namespace
