/*
 * Runs the composite view checks over a prepared store and, for the full runs, compares the
 * complete set of report lines, so an unexpected finding fails as surely as a missing one. The
 * expected lines are kept apart as errors, warnings given in either mode and warnings given on
 * request; Join merges those a run should produce with its summary line. Both sides are sorted
 * first, so the order of findings is not tested. The other tests change one input, such as the
 * library, the view's class or the closed flag of an enumeration, and look at how the lines
 * change.
 */
#include "classstore/checkcompilesupport.h"
#include "globalinclude/reportinfo.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/threaderror.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/route_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vxtest::Sorted;

// Covers the list from 0 to its count, so the summary line that RunCheck adds is compared along
// with the findings.
std::vector<std::wstring> SortedLines(const CReportInfo& list)
{
    return vxtest::SortedReportLines(list, 0, list.GetCount());
}

// The composite view checks on the route fixture: PumpView has one attribute
// per finding, Bad.View a name that breaks the item name rule, and the view in
// the compiled store is never looked at.
class RouteCheck : public vxtest::RouteStoreTest {
protected:
    // Throws because gtest allows ASSERT_NE only in functions that return void. gtest reports the
    // exception as a failure of the running test.
    CCSCompositeView& View(const wchar_t* name)
    {
        CCSCompositeView* view = store.FindItem<CCSCompositeView>(name);
        if (view == nullptr) throw std::runtime_error("the route fixture lacks a composite view");
        return *view;
    }

    // Uses a list of its own, which hides the member of the same name, so repeated calls within
    // one test do not add up their findings.
    std::vector<std::wstring> ViewLines(const wchar_t* name, bool showWarnings)
    {
        CReportInfo list;
        View(name).Check(list, showWarnings, nullptr, false);
        return SortedLines(list);
    }

    // gtest builds a new fixture object for every test, so this list starts out empty each time.
    CReportInfo list;
};

// These 21 lines are the 21 errors of both summaries below, so another faulty attribute in the
// fixture needs a line here and a new count there. Size and SIZE clash because case is ignored,
// and both of them are reported, not just the second.
const std::vector<std::wstring> kErrors = {
    L"E-C101 3 [Bad.View] {5,Bad.View,,0} Name must not contain a period (.),a quote(' or\") or a square bracket ( [ "
    L"or ]).",
    L"E-C101 3 [_Hidden] {15,PumpView,_Hidden,0} Attribute name must start with only alphabetic and numeric "
    L"characters",
    L"E-A101 3 [Size] {15,PumpView,Size,0} Attribute is defined multiple times",
    L"E-A101 3 [SIZE] {15,PumpView,SIZE,0} Attribute is defined multiple times",
    L"E-A102 3 [Untyped] {15,PumpView,Untyped,2} Attribute Type is not set",
    L"E-A103 3 [NoClass] {15,PumpView,NoClass,2} Attribute Type has been set to object but no Class has been selected",
    L"E-A104 3 [UnknownClass] {15,PumpView,UnknownClass,2} Attribute Class (Nowhere) does not exist",
    L"E-A105 3 [NoEnumeration] {15,PumpView,NoEnumeration,2} Attribute Type has been set to Enumeration but no "
    L"Enumeration has been selected",
    L"E-A106 3 [UnknownEnumeration] {15,PumpView,UnknownEnumeration,2} Attribute Enumeration (Nowhere) does not exist",
    L"E-A107 3 [UnknownQuantity] {15,PumpView,UnknownQuantity,4} Attribute QuantityType (Nowhere) does not exist",
    L"E-R101 3 [Unclosed] {15,PumpView,Unclosed,5} The Route failed to parse (Syntax error in route)",
    L"E-R102 3 [Unindexed] {15,PumpView,Unindexed,5} The Route failed to resolve (Index not specified for vector "
    L"attribute (Nozzles))",
    L"E-R103 3 [SizeText] {15,PumpView,SizeText,0} The type of the Composite attribute and the Class attribute do not "
    L"match",
    L"E-R104 3 [SizePressure] {15,PumpView,SizePressure,5} The Quantity Types of the Composite attribute and the Class "
    L"attribute do not use the same Fundamental Quantity Type",
    L"E-R104 3 [NoQuantity] {15,PumpView,NoQuantity,5} The Quantity Types of the Composite attribute and the Class "
    L"attribute do not use the same Fundamental Quantity Type",
    L"E-R105 3 [OutletObject] {15,PumpView,OutletObject,5} The Classes of the Composite attribute and the Class "
    L"attribute do not match",
    L"E-R106 3 [ServicePhase] {15,PumpView,ServicePhase,5} The Enumerations of the Composite attribute and the Class "
    L"attribute do not match",
    L"E-R107 3 [AllSizes] {15,PumpView,AllSizes,5} Scalar Attribute has a Route that contains wildcards or resolves "
    L"to a Vector",
    L"E-R107 3 [EveryNozzle] {15,PumpView,EveryNozzle,5} Scalar Attribute has a Route that contains wildcards or "
    L"resolves to a Vector",
    L"E-R107 3 [AllDrivers] {15,PumpView,AllDrivers,5} Scalar Attribute has a Route that contains wildcards or "
    L"resolves to a Vector",
    L"E-R108 3 [Motors] {15,PumpView,Motors,5} Vector Attribute has a Route that contains no wildcards nor resolves "
    L"to a Vector",
};

// Added whether warnings are shown or not.
const std::vector<std::wstring> kAlwaysWarnings = {
    L"W-R203 2 [GasSize] {15,PumpView,GasSize,5} The Conditional Route has an option (Gas) not found on an "
    L"enumeration",
    L"W-R204 2 [BodyObject] {15,PumpView,BodyObject,5} The class type of the Class attribute could not be "
    L"determined, so the class type of the Composite attribute may not match",
};

// Eight lines, which with the two above make the 10 warnings of the full summary. Six of these
// attributes also have a type error in kErrors, since a missing route is reported independently of
// the type; NoRoute and Bore have their warning alone.
const std::vector<std::wstring> kShownWarnings = {
    L"W-R202 2 [Bore] {15,PumpView,Bore,5} The Quantity Types of the Composite attribute and the Class attribute are "
    L"not synchronised",
    L"W-R201 2 [NoRoute] {15,PumpView,NoRoute,5} The Composite Attribute Route has not been set",
    L"W-R201 2 [Untyped] {15,PumpView,Untyped,5} The Composite Attribute Route has not been set",
    L"W-R201 2 [NoClass] {15,PumpView,NoClass,5} The Composite Attribute Route has not been set",
    L"W-R201 2 [UnknownClass] {15,PumpView,UnknownClass,5} The Composite Attribute Route has not been set",
    L"W-R201 2 [NoEnumeration] {15,PumpView,NoEnumeration,5} The Composite Attribute Route has not been set",
    L"W-R201 2 [UnknownEnumeration] {15,PumpView,UnknownEnumeration,5} The Composite Attribute Route has not been set",
    L"W-R201 2 [UnknownQuantity] {15,PumpView,UnknownQuantity,5} The Composite Attribute Route has not been set",
};

// Takes pointers because an initializer list of vectors would copy them. The summary is added
// before sorting, so it ends up in the same place as in the sorted report.
std::vector<std::wstring> Join(std::initializer_list<const std::vector<std::wstring>*> parts, const wchar_t* summary)
{
    std::vector<std::wstring> lines;
    for (const auto* part : parts) lines.insert(lines.end(), part->begin(), part->end());
    lines.push_back(summary);
    return Sorted(std::move(lines));
}

// The summary counts both groups of warnings: 2 + 8 = 10.
TEST_F(RouteCheck, RunCheckWithWarningsShownGivesEveryFinding)
{
    store.RunCheck(list, true, nullptr, false);
    EXPECT_EQ(SortedLines(list),
              Join({&kErrors, &kAlwaysWarnings, &kShownWarnings}, L" 1 [Routes] {0,,,0} 21 errors found. 10 warnings"));
}

// The summary gives no number of warnings in this mode, although two of them are still in the
// list.
TEST_F(RouteCheck, RunCheckWithWarningsHiddenKeepsTheAlwaysWarnings)
{
    store.RunCheck(list, false, nullptr, false);
    EXPECT_EQ(SortedLines(list),
              Join({&kErrors, &kAlwaysWarnings}, L" 1 [Routes] {0,,,0} 21 errors found. Warnings surpressed."));
}

// Given a library, only the views with a definition there take part: the
// compiled store's view is checked when asked for by its library.
TEST_F(RouteCheck, ALibraryLimitsTheCheckToItsViews)
{
    const COMVXClassLibrary* parts = store.FindIncludedLibrary(L"RouteParts.vxci");
    ASSERT_NE(parts, nullptr);
    CReportInfo partsList;
    // PumpView has no definition in RouteParts.vxci, so none of its faults are reported, even with
    // warnings shown.
    View(L"PumpView").Check(partsList, true, parts, false);
    EXPECT_EQ(partsList.GetCount(), 0u);

    const COMVXClassLibrary* units = store.FindIncludedLibrary(L"RouteUnits.vxcs");
    ASSERT_NE(units, nullptr);
    // The one attribute Broken gives two findings, because a missing type does not stop its route
    // from being resolved.
    View(L"CompiledView").Check(list, false, units, false);
    EXPECT_EQ(SortedLines(list),
              Sorted({L"E-A102 3 [Broken] {15,CompiledView,Broken,2} Attribute Type is not set",
                      L"E-R102 3 [Broken] {15,CompiledView,Broken,5} The Route failed to resolve (Index not specified "
                      L"for vector attribute (Nozzles))"}));
    // Emptied so that the count below covers just the next call. That call differs only in having
    // no library, and the view that gave two lines now gives none.
    list.RemoveAll();
    View(L"CompiledView").Check(list, false, nullptr, false);
    EXPECT_EQ(list.GetCount(), 0u);
}

// Without a class for the view the route is not followed; the view reports why.
TEST_F(RouteCheck, AViewWithoutItsClassReportsNoRouteFindings)
{
    struct Case {
        const wchar_t* className;
        const wchar_t* line;
    };
    const Case cases[] = {
        {L"", L"E-C107 3 [PumpView] {5,PumpView,,0} No class set for the composite view"},
        {L"Nowhere", L"E-C108 3 [PumpView] {5,PumpView,,0} The class (Nowhere) for the composite view does not exist"},
    };
    for (const Case& c : cases) {
        // The name is written straight into the primary definition and the check picks it up with
        // no combine in between. The second case overwrites the first, so the cases do not depend
        // on each other.
        View(L"PumpView").GetPrimaryDefinition()->ClassName.Assign(c.className);
        const std::vector<std::wstring> lines = ViewLines(L"PumpView", false);
        // Exactly one line is wanted: the missing class is reported once for the view, not again
        // for its attributes.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::wstring(c.line)), 1) << c.line;
        for (const std::wstring& line : lines) {
            // Looking for W-R is meaningful although warnings are hidden, since W-R203 and W-R204
            // would appear in this mode if the routes were followed. Other findings, such as those
            // on attribute types, may still be present.
            EXPECT_FALSE(line.starts_with(L"E-R") || line.starts_with(L"W-R")) << line;
        }
    }
}

// A closed enumeration turns the doubtful option into a resolve error.
TEST_F(RouteCheck, AnOptionAClosedEnumerationLacksIsAnError)
{
    // While the enumeration is open, GasSize gives W-R203, as listed in kAlwaysWarnings. Once it
    // is closed, the same missing option gives E-R102, so exactly one of the two is reported.
    store.FindItem<CCSEnumeration>(L"ServiceType")->GetPrimaryDefinition()->EnumIsClosed = true;
    const std::vector<std::wstring> lines = ViewLines(L"PumpView", false);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         L"E-R102 3 [GasSize] {15,PumpView,GasSize,5} The Route failed to resolve (Invalid usage of "
                         L"conditional routes (Option Gas not found))"),
              1);
    // Matches the code alone, so a W-R203 for another attribute would fail the test as well.
    const auto optionWarning = [](const std::wstring& line) { return line.starts_with(L"W-R203"); };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), optionWarning), 0);
}

// The check leaves no error behind on the thread for the next one to chain.
TEST_F(RouteCheck, LeavesNoErrorOnTheThread)
{
    // PumpView has routes that fail to parse and others that fail to resolve, so this call goes
    // through both kinds of failure before the thread's error is read.
    View(L"PumpView").Check(list, true, nullptr, false);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");
}

} // namespace
