/*
 * Checks the findings that the class store reports for view names, enumeration options and
 * composite views. Two tests run the whole check over one fixture library, with warnings shown and
 * hidden, and put the expected report together from three tables: errors, warnings that appear in
 * both modes, and warnings that appear only when shown. The last test builds its composite views
 * by hand and checks each one directly, because a combine would drop them.
 */
#include "classstore/checkcompilesupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "viewsunits/cscompositeview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <string>
#include <vector>

namespace {

using vxtest::Sorted;

// Takes in the last entry too, so a test that runs the whole check has to list the summary among
// its expected lines.
std::vector<std::wstring> SortedLines(const CReportInfo& list)
{
    return vxtest::SortedReportLines(list, 0, list.GetCount());
}

// The view and unit kinds answer for their names, a composite view's class and
// an enumeration's options.
class CheckViewsTest : public ::testing::Test {
protected:
    CheckViewsTest()
    {
        vxtest::LoadFixtureRoot(store, "check/CheckViews.vxcl");
    }

    CVXClassStore store;
    CReportInfo list;
};

// The nine errors. Option names are compared without regard to case, so A and a are both
// duplicates, and each option of a clashing pair gets its own line, which is why Paint appears
// twice. Sharing a value is an error in Grade because it is stored as an integer; in Mood it is
// only a warning. The option without a name leaves its place in the location empty.
const std::vector<std::wstring> kErrors = {
    L"E-O102 3 [Grade] {19,Grade,A,0} Enumeration option A is a duplicate",
    L"E-O102 3 [Grade] {19,Grade,a,0} Enumeration option a is a duplicate",
    L"E-O103 3 [Grade] {19,Grade,A,0} Enumeration option A has a duplicate value, a 'Store as Integer' enumeration "
    L"must have unique option values",
    L"E-O103 3 [Grade] {19,Grade,B,0} Enumeration option B has a duplicate value, a 'Store as Integer' enumeration "
    L"must have unique option values",
    L"E-O101 3 [Grade] {19,Grade,,0} Enumeration option name has not been set",
    L"E-O102 3 [Finish] {19,Finish,Paint,0} Enumeration option Paint is a duplicate",
    L"E-O102 3 [Finish] {19,Finish,Paint,0} Enumeration option Paint is a duplicate",
    L"E-C101 3 [Bad.Name] {4,Bad.Name,,0} Name must not contain a period (.),a quote(' or\") or a square bracket "
    L"( [ or ]).",
    L"E-C101 3 [Bad[View]] {6,Bad[View],,0} Name must not contain a period (.),a quote(' or\") or a square bracket "
    L"( [ or ]).",
};

// These two ignore the request to hide warnings. The length warning carries the measured length,
// 285 against the limit of 255, where other lines carry the enumeration's name.
const std::vector<std::wstring> kAlwaysWarnings = {
    L"W-O202 2 [Finish] {19,Finish,Paint,0} Enumeration compulsory option Paint has been disabled",
    L"W-O203 2 [285] {19,Long,Option0000,0} Total length of option is 285 while only 255 allowed for Excel "
    L"Sheetwright export. Consider shorter names",
};

const std::vector<std::wstring> kShownWarnings = {
    L"W-O201 2 [Mood] {19,Mood,Happy,0} Enumeration option Happy has a duplicate value",
    L"W-O201 2 [Mood] {19,Mood,Glad,0} Enumeration option Glad has a duplicate value",
};

// Nine errors and 2 + 2 warnings make the 9 and 4 of the summary.
TEST_F(CheckViewsTest, ReportsWithWarningsShown)
{
    store.RunCheck(list, true, nullptr, false);
    std::vector<std::wstring> expected = kErrors;
    expected.insert(expected.end(), kAlwaysWarnings.begin(), kAlwaysWarnings.end());
    expected.insert(expected.end(), kShownWarnings.begin(), kShownWarnings.end());
    expected.push_back(L" 1 [Check Views] {0,,,0} 9 errors found. 4 warnings");
    EXPECT_EQ(SortedLines(list), Sorted(expected));
}

// Only the two Mood lines go. The summary speaks of warnings held back although two others are
// still in the list.
TEST_F(CheckViewsTest, RepeatedValuesOnlyWithWarningsShown)
{
    store.RunCheck(list, false, nullptr, false);
    std::vector<std::wstring> expected = kErrors;
    expected.insert(expected.end(), kAlwaysWarnings.begin(), kAlwaysWarnings.end());
    expected.push_back(L" 1 [Check Views] {0,,,0} 9 errors found. Warnings surpressed.");
    EXPECT_EQ(SortedLines(list), Sorted(expected));
}

// A composite view outlives its class only until the next combine, which drops
// it; until then the check names the missing class.
TEST(CheckCompositeView, NamesAMissingOrUnsetClass)
{
    CVXClassStore store;
    COMVXClassLibrary& root = *store.GetRootLibrary();
    // One view with an empty class name and one that names a class the store does not have; the
    // two cases give different codes.
    const std::pair<const wchar_t*, const wchar_t*> views[] = {{L"NoClass", L""}, {L"GhostClass", L"Phantom"}};
    CReportInfo list;
    for (const auto& [name, className] : views) {
        COMCompositeView& definition = root.AddCompositeView();
        definition.Name.Assign(name);
        // The count grows with each view added, so it gives each one a GUID of its own.
        definition.PrimaryGUID.data1 = static_cast<std::uint32_t>(root.CompositeViews.size());
        definition.ClassName.Assign(className);
        // Puts the item into the store without a combine. The definition has to be attached before
        // the check, since it is what carries the class name.
        CCSCompositeView& view = store.FindOrCreateItem<CCSCompositeView>(name);
        view.AddDefinition(definition);
        view.Check(list, true, nullptr, false);
    }
    // Checking a view directly adds no summary, so these two lines are the whole report.
    EXPECT_EQ(SortedLines(list),
              Sorted({L"E-C107 3 [NoClass] {5,NoClass,,0} No class set for the composite view",
                      L"E-C108 3 [GhostClass] {5,GhostClass,,0} The class (Phantom) for the composite view does not "
                      L"exist"}));
}

} // namespace
