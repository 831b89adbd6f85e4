/*
 * Runs the class store's check over fixture libraries and compares the report it fills with the
 * exact lines expected. RunCheck appends its findings to a report list and closes them with one
 * summary entry; the report tests turn the findings into text, sort them so that the order of
 * discovery does not matter, and compare the summary apart. The errors of the main fixture stand
 * in one shared table, from which the scoped test picks the lines that still apply. The last tests
 * need no fixture file: they check an empty store, the message table and the rules for names.
 */
#include "globalinclude/checkmessages.h"
#include "classstore/csclass.h"
#include "classstore/itemnamerules.h"
#include "classstore/vxclassstore.h"
#include "classstore/checkcompilesupport.h"
#include "globalinclude/capturingsinks.h"
#include "globalinclude/reportinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Sorted;

// The check fixture: a root library whose items provoke every finding of
// classes, attributes and associations, and an included class store whose
// class is out of scope except for its superclass.
class CheckTest : public ::testing::Test {
protected:
    CheckTest() : capture(LogSeverity::Warning)
    {
        // The loader asserts, and a fatal failure while the fixture is being built makes Google
        // Test skip the test body, so no test compares its lines with a store that did not load.
        vxtest::LoadFixtureRoot(store, "check/CheckRoot.vxcl");
    }

    // Runs the check into the fixture's list and returns the findings as sorted text without the
    // summary. The end of the range is exclusive, so GetCount() - 1 stops just before the last
    // entry. It expects a fresh list: after an earlier run the range would also hold that run's
    // findings and its summary.
    std::vector<std::wstring> RunLines(bool showWarnings, const COMVXClassLibrary* library = nullptr)
    {
        // The last argument is the force flag; false leaves classes of a compiled store out of the
        // scoped rules, where ForcedCheckTakesTheCompiledClassIn passes true.
        store.RunCheck(list, showWarnings, library, false);
        return vxtest::SortedReportLines(list, 0, list.GetCount() - 1);
    }

    // Declared before the store because members are built in this order and destroyed in reverse:
    // the capture is in place while the store is built and loaded, and goes only after the store
    // has gone.
    vxtest::ScopedModuleCapture capture;
    CVXClassStore store;
    CReportInfo list;
};

// The 35 errors of a run over the whole store, in no order that matters, since both sides are
// sorted before the comparison. A missing superclass is filed under its own name while the
// location names the class that asks for it, as with Ghost and Pump. Names that differ only in
// case are duplicates, so Level and level are both reported, and a circle gives one line for each
// class in it, three for Tri1 to Tri3. Remote.Item appears only with its superclass, although its
// own name breaks the rule that Pump.Skid breaks.
const std::vector<std::wstring> kErrorLines = {
    L"E-A111 3 [Flag] {2,Defaults,Flag,8} Attribute default value cannot be coerced to attribute type",
    L"E-A111 3 [When] {2,Defaults,When,8} Attribute default value cannot be coerced to attribute type",
    L"E-A111 3 [Weight] {2,Defaults,Weight,8} Attribute default value cannot be coerced to attribute type",
    L"E-A113 3 [Pressure] {2,Derived,Pressure,12} Override of inherited attribute does not have a consistent CloneFixed setting",
    L"E-A114 3 [Pressure] {2,Derived,Pressure,6} Override of inherited attribute does not have a consistent data type",
    L"E-A116 3 [Pressure] {2,Derived,Pressure,10} Override of inherited attribute does not have a consistent Quantity Type set",
    L"E-A117 3 [Kind] {2,Derived2,Kind,6} Override of inherited attribute does not have a consistent Enumeration set",
    L"E-A115 3 [link] {2,Derived2,link,6} Override of inherited attribute does not have a consistent Class set",
    L"E-A101 3 [Level] {2,Dup,Level,0} Attribute is defined multiple times",
    L"E-A101 3 [level] {2,Dup,level,0} Attribute is defined multiple times",
    L"E-C106 3 [Loop] {1,Loop,,0} Superclass 'Loop' cannot be used as it creates a circular inheritance.",
    L"E-C109 3 [LooseTag] {1,LooseTag,,0} The Display Name Attribute 'Tag' is not a case-fixed attribute",
    L"E-C104 3 [MultiTag] {1,MultiTag,,0} The Display Name Attribute 'Tag' is not a scalar attribute",
    L"E-C101 3 [_Flow] {2,Names,_Flow,0} Attribute name must start with only alphabetic and numeric characters",
    L"E-C101 3 [Flow/Rate] {2,Names,Flow/Rate,0} Attribute name contains illegal character: '/'",
    L"E-C102 3 [NoTag] {1,NoTag,,0} The Display Name Attribute 'Tag' does not exist",
    L"E-C106 3 [Ping] {1,Ping,,0} Superclass 'Pong' cannot be used as it creates a circular inheritance.",
    L"E-C106 3 [Pong] {1,Pong,,0} Superclass 'Ping' cannot be used as it creates a circular inheritance.",
    L"E-C105 3 [Ghost] {1,Pump,,0} The superclass 'Ghost' does not exist",
    L"E-C101 3 [Pump.Skid] {1,Pump.Skid,,0} Name must not contain a period (.),a quote(' or\") or a square bracket ( [ or ]).",
    L"E-C103 3 [RealTag] {1,RealTag,,0} The Display Name Attribute 'Tag' is not a string, enumeration or integer",
    L"E-C105 3 [Vanished] {1,Remote.Item,,0} The superclass 'Vanished' does not exist",
    L"E-C106 3 [Tri1] {1,Tri1,,0} Superclass 'Tri2' cannot be used as it creates a circular inheritance.",
    L"E-C106 3 [Tri2] {1,Tri2,,0} Superclass 'Tri3' cannot be used as it creates a circular inheritance.",
    L"E-C106 3 [Tri3] {1,Tri3,,0} Superclass 'Tri1' cannot be used as it creates a circular inheritance.",
    L"E-A102 3 [NoType] {2,Types,NoType,6} Attribute Type is not set",
    L"E-A103 3 [Obj] {2,Types,Obj,6} Attribute Type has been set to object but no Class has been selected",
    L"E-A104 3 [ObjGhost] {2,Types,ObjGhost,6} Attribute Class (Phantom) does not exist",
    L"E-A105 3 [En] {2,Types,En,6} Attribute Type has been set to Enumeration but no Enumeration has been selected",
    L"E-A106 3 [EnGhost] {2,Types,EnGhost,6} Attribute Enumeration (Nope) does not exist",
    L"E-A107 3 [RealGhost] {2,Types,RealGhost,10} Attribute QuantityType (Furlongs) does not exist",
    L"E-Z102 3 [Lost] {3,Lost,,0} Role 'Owner' has a class (Nope) set that does not exist",
    L"E-Z101 3 [Lost] {3,Lost,,0} Attribute name contains illegal character: '/'",
    L"E-Z102 3 [Lost] {3,Lost,,0} Role 'Bad/Role' does not have a class set",
    L"E-Z103 3 [Twins] {3,Twins,,0} The roles of an association must have different names",
};

// Kept apart from the errors because it must vanish when warnings are hidden while the errors stay
// the same.
const std::wstring kWarningLine =
    L"W-A201 2 [Reading] {2,Meter,Reading,10} Attribute type has been set to Real but no QuantityType has been "
    L"selected. Defaulted to Dimensionless";

// The findings are 35 errors and one warning, so the list holds 37 entries with the summary. The
// summary has no code, which is why its text begins with a space, and its location is empty
// because it speaks for the store and not for one item.
TEST_F(CheckTest, ReportsEveryFindingWithWarningsShown)
{
    std::vector<std::wstring> expected = kErrorLines;
    expected.push_back(kWarningLine);
    EXPECT_EQ(RunLines(true), Sorted(expected));
    const CReportEntry& summary = list.GetAt(list.GetCount() - 1);
    EXPECT_EQ(vxtest::ReportLineText(summary), L" 1 [Check Root] {0,,,0} 35 errors found. 1 warnings");
    EXPECT_EQ(summary.kind, 0);
    // The list's own count agrees with the number in the summary text, so neither the warning nor
    // the summary is counted as an error.
    EXPECT_EQ(list.GetErrorCount(), 35);
}

TEST_F(CheckTest, HidesWarningsWhenAsked)
{
    // The complete list is compared, so a warning that slipped through would fail here as an extra
    // line. The summary then says that warnings were held back but gives no number for them.
    EXPECT_EQ(RunLines(false), Sorted(kErrorLines));
    EXPECT_EQ(list.GetAt(list.GetCount() - 1).message, L"35 errors found. Warnings surpressed.");
}

// A run appends and does not clear the list: 37 entries become 74. The second summary must still
// say 35 errors, so the run counts from where it began, while GetErrorCount covers the whole list
// and gives 70.
TEST_F(CheckTest, SecondRunOnOneListCountsItsOwnLines)
{
    store.RunCheck(list, true, nullptr, false);
    const std::size_t firstRun = list.GetCount();
    store.RunCheck(list, true, nullptr, false);
    EXPECT_EQ(list.GetCount(), 2 * firstRun);
    EXPECT_EQ(list.GetAt(list.GetCount() - 1).message, L"35 errors found. 1 warnings");
    EXPECT_EQ(list.GetErrorCount(), 70);
}

// With a library given, only its items take the scoped rules; superclasses and
// overrides are checked all over the store.
TEST_F(CheckTest, LibraryGivenLimitsTheScopedRules)
{
    // The included library comes last in the order of precedence; the summary below confirms the
    // choice by naming Check Base.
    const COMVXClassLibrary& base = *store.GetPrecedenceList().back();
    // Once its library is the one asked for, the compiled class is in scope, so its name and its
    // attribute _Hidden are reported as well as the missing superclass.
    const std::vector<std::wstring> inBase = {
        L"E-C101 3 [Remote.Item] {1,Remote.Item,,0} Name must not contain a period (.),a quote(' or\") or a square "
        L"bracket ( [ or ]).",
        L"E-C105 3 [Vanished] {1,Remote.Item,,0} The superclass 'Vanished' does not exist",
        L"E-C101 3 [_Hidden] {2,Remote.Item,_Hidden,0} Attribute name must start with only alphabetic and numeric "
        L"characters",
        L"E-A102 3 [_Hidden] {2,Remote.Item,_Hidden,6} Attribute Type is not set",
    };
    std::vector<std::wstring> expected = inBase;
    // Picks from the shared table the rules that ignore the library: missing and circular
    // superclasses, repeated attributes and inconsistent overrides. That is 1 + 6 + 2 + 5 = 14
    // lines, which with the four above make the 18 errors of the summary.
    for (const std::wstring& line : kErrorLines) {
        const bool everywhere = line.rfind(L"E-C105", 0) == 0 || line.rfind(L"E-C106", 0) == 0 ||
                                line.rfind(L"E-A101", 0) == 0 || line.rfind(L"E-A11", 0) == 0;
        // The prefix E-A11 also matches E-A111, the default value rule, which is scoped and so has
        // to be taken out by its text. Vanished is skipped because inBase already holds that line,
        // and it is reported only once.
        if (everywhere && line.find(L"coerced") == std::wstring::npos && line.find(L"Vanished") == std::wstring::npos) {
            expected.push_back(line);
        }
    }
    EXPECT_EQ(RunLines(true, &base), Sorted(expected));
    const CReportEntry& summary = list.GetAt(list.GetCount() - 1);
    // The warning for Reading is missing although warnings are shown, because its class Meter does
    // not belong to the library asked for.
    EXPECT_EQ(vxtest::ReportLineText(summary), L" 1 [Check Base] {0,,,0} 18 errors found. 0 warnings");
}

// Checks a single class with the force flag set. The plain run reports only the superclass of
// Remote.Item; the flag adds the findings on its name and on its attribute, the same four lines
// that naming its library gives.
TEST_F(CheckTest, ForcedCheckTakesTheCompiledClassIn)
{
    CReportInfo single;
    store.FindClass(L"Remote.Item")->Check(single, true, nullptr, true);
    // The range runs to the full count here, since checking one class adds no summary; cutting off
    // the last entry would lose a finding.
    EXPECT_EQ(vxtest::SortedReportLines(single, 0, single.GetCount()),
              Sorted({L"E-C101 3 [Remote.Item] {1,Remote.Item,,0} Name must not contain a period (.),a quote(' or\") "
                      L"or a square bracket ( [ or ]).",
                      L"E-C105 3 [Vanished] {1,Remote.Item,,0} The superclass 'Vanished' does not exist",
                      L"E-C101 3 [_Hidden] {2,Remote.Item,_Hidden,0} Attribute name must start with only alphabetic "
                      L"and numeric characters",
                      L"E-A102 3 [_Hidden] {2,Remote.Item,_Hidden,6} Attribute Type is not set"}));
}

TEST_F(CheckTest, LogsStartAndEnd)
{
    // Set up after the fixture has loaded its library, so the lines of the load are not in it.
    // Trace lets the two progress messages through, and the comparison of all texts shows that the
    // findings themselves go to the report and not to the log.
    vxtest::ScopedModuleCapture all(LogSeverity::Trace);
    store.RunCheck(list, true, nullptr, false);
    EXPECT_EQ(all.pane.Texts(),
              (std::vector<std::wstring>{L"Checking class store...\n", L"CVXClassStore::RunCheck()...finished\n"}));
}

// A Real default that reads as no finite number is as wrong as one that reads
// as no number at all; the largest double and a denormal are numbers.
TEST(CheckRealDefaults, ReportsNoFiniteNumberAsAWrongType)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Warning);
    CVXClassStore store;
    vxtest::LoadFixtureRoot(store, "check/RealDefaults.vxcl");
    CReportInfo list;
    store.RunCheck(list, true, nullptr, false);
    // Five defaults must fail. The whole list is compared, so a line for a default that does count
    // as a number would break the test just as a missing one would.
    std::vector<std::wstring> expected;
    for (const wchar_t* name : {L"NaN", L"Inf", L"MinusInf", L"Over", L"MinusOver"}) {
        expected.push_back(L"E-A111 3 [" + std::wstring(name) + L"] {2,Gauge," + name +
                           L",8} Attribute default value cannot be coerced to attribute type");
    }
    EXPECT_EQ(vxtest::SortedReportLines(list, 0, list.GetCount() - 1), Sorted(expected));
}

// Even a run without findings adds its summary, which is what lets RunLines subtract one from the
// count without falling below zero. Only the name is set, to give the summary something to show.
TEST(CheckCleanStore, GivesOnlyTheSummary)
{
    CVXClassStore store;
    store.GetRootLibrary()->Name.Assign(L"Clean");
    CReportInfo list;
    store.RunCheck(list, true, nullptr, false);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(vxtest::ReportLineText(list.GetAt(0)), L" 1 [Clean] {0,,,0} 0 errors found. 0 warnings");
}

// Guards the upper end of the message table: the last record must yield its code, while the value
// 70 must add no line, so the count stays at 1.
TEST(CheckMessageTable, LastRecordIsReachable)
{
    CReportInfo list;
    list.AddReport(CheckMessageId::RouteClassTypeUnknown, {6, L"View", L"Attr", 0}, L"Attr");
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0).code, L"W-R204");
    list.AddReport(CheckMessageId{70}, {6, L"View", L"Attr", 0}, L"Attr");
    EXPECT_EQ(list.GetCount(), 1u);
}

// One row of the name table. The pointers are kept as given, so a text that is built at run time
// has to outlive the tests.
struct NameCase {
    const wchar_t* name;
    bool itemRule;  // else the attribute rule
    const wchar_t* error;  // null: passes
};

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, GiveTheirTexts)
{
    const NameCase& c = GetParam();
    std::wstring error;
    const bool passed = c.itemRule ? ValidateItemName(c.name, error) : ValidateAttributeName(c.name, error);
    EXPECT_EQ(passed, c.error == nullptr);
    // A name that passes says nothing about the error text, so the text is compared only for a
    // name that must fail.
    if (c.error != nullptr) {
        EXPECT_EQ(error, c.error);
    }
}

// The two sides of the length limit: 254 characters pass and 255 fail, under both rules. They are
// static objects because the rows below hold their c_str() pointers, which a temporary string
// would leave dangling.
const std::wstring k254(254, L'a');
const std::wstring k255(255, L'a');

INSTANTIATE_TEST_SUITE_P(
    Table, NameRules,
    ::testing::Values(
        NameCase{L"Pump", true, nullptr}, NameCase{L"Pumpe \u00dcberdruck", true, nullptr},
        NameCase{L"", true, L"Empty name"}, NameCase{nullptr, true, L"Empty name"},
        NameCase{L"A[1]", true, L"Name must not contain a period (.),a quote(' or\") or a square bracket ( [ or ])."},
        NameCase{L"Say \"hi\"", true,
                 L"Name must not contain a period (.),a quote(' or\") or a square bracket ( [ or ])."},
        NameCase{L"Tab\there", true, L"Name must contain only printable characters"},
        NameCase{k254.c_str(), true, nullptr},
        NameCase{k255.c_str(), true, L"Name is too long (must be less than 255 characters)"},
        NameCase{k254.c_str(), false, nullptr},
        NameCase{k255.c_str(), false, L"Name is too long (must be less than 255 characters)"},
        NameCase{L"2nd Stage Pressure", false, nullptr}, NameCase{L"\u00dcberdruck", false, nullptr},
        NameCase{L"\u00b5-Sensor, Rate_2", false, nullptr},
        NameCase{L"Flow, rate-2_x", false, nullptr},
        NameCase{L"", false, L"Empty Name - An Attribute Name must be specified"},
        NameCase{L"_Flow", false, L"Attribute name must start with only alphabetic and numeric characters"},
        NameCase{L"Flow/Rate", false, L"Attribute name contains illegal character: '/'"},
        NameCase{L"Flow.Rate", false, L"Attribute name contains illegal character: '.'"}));

} // namespace
