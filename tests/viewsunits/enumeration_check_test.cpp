#include "viewsunits/units_fixture.h"

#include "classstore/checkcompilesupport.h"
#include "globalinclude/reportinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

const std::wstring kLongFirst(127, L'L');
const std::wstring kTooLong = L" Total length of option is 256 while only 255 allowed for Excel Sheetwright export. "
                              L"Consider shorter names";

// An enumeration for every check row: a name breaking the name rule, an
// option without a name, a pair of options of one name in two libraries that
// are not compiled, a compulsory option a later library disables, repeated
// values with and without Store as Integer, option names of 256, 255 and (a
// character above U+FFFF counting two) 256 UTF-16 units; the compiled
// include's options that a root option of the same name hides are no
// duplicates.
class EnumerationCheck : public vxtest::UnitsFixtureTest {
protected:
    Lines Check(bool showWarnings)
    {
        CReportInfo list;
        store.RunCheck(list, showWarnings, nullptr, false);
        Lines lines;
        for (const CReportEntry& entry : list.GetEntries()) {
            if (!entry.code.empty()) lines.push_back(vxtest::ReportLineText(entry));
        }
        return lines;
    }
};

Lines ExpectedLines(bool showWarnings)
{
    Lines lines{
        L"W-O203 2 [256] {19,Astral," + kLongFirst + L",0}" + kTooLong,
        L"E-C101 3 [Bad.Name] {4,Bad.Name,,0} Name must not contain a period (.),a quote(' or\") or a square "
        L"bracket ( [ or ]).",
        L"E-O101 3 [Blank] {19,Blank,,0} Enumeration option name has not been set",
        L"E-O102 3 [Dup] {19,Dup,a,0} Enumeration option a is a duplicate",
        L"E-O102 3 [Dup] {19,Dup,A,0} Enumeration option A is a duplicate",
        L"W-O202 2 [Kept] {19,Kept,X,0} Enumeration compulsory option X has been disabled",
        L"W-O203 2 [256] {19,Long," + kLongFirst + L",0}" + kTooLong,
    };
    if (showWarnings) {
        lines.push_back(L"W-O201 2 [Loose] {19,Loose,P,0} Enumeration option P has a duplicate value");
        lines.push_back(L"W-O201 2 [Loose] {19,Loose,Q,0} Enumeration option Q has a duplicate value");
    }
    for (const wchar_t* option : {L"P", L"Q"}) {
        lines.push_back(std::wstring(L"E-O103 3 [Unique] {19,Unique,") + option + L",0} Enumeration option " + option +
                        L" has a duplicate value, a 'Store as Integer' enumeration must have unique option values");
    }
    return lines;
}

TEST_F(EnumerationCheck, ReportsEveryRowOnceWithWarningsShown)
{
    Load("Enums.vxcl");
    EXPECT_EQ(Check(true), ExpectedLines(true));
}

// W-O202 and W-O203 are added also when warnings are hidden; W-O201 is not.
TEST_F(EnumerationCheck, KeepsTheAlwaysOnWarningsWithWarningsHidden)
{
    Load("Enums.vxcl");
    EXPECT_EQ(Check(false), ExpectedLines(false));
}

} // namespace
