/*
 * Checks a report that turns message ids into entries with severity, code and finished text. An id
 * is looked up in a message table, the arguments fill the placeholders of its text, and an entry
 * with severity Error raises the error count. Ids without a message add nothing, while ready-made
 * text can be added without the table. Entries keep their own location and stay in the order
 * added; emptying the report resets the count but not the title.
 */
#include "globalinclude/reportinfo.h"

#include "globalinclude/ownedstring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Its kind, 2, is what entries take when the caller names no other.
const CLocationObject kAttributeLocation{2, L"Pump", L"Flow", 10};

TEST(CReportInfo, UnknownIdAddsNothing)
{
    CReportInfo report;
    report.AddReport(CheckMessageId{70}, kAttributeLocation, L"Flow");
    // Ids below the table and far beyond it are ignored in the same way as the end record, 70.
    report.AddReport(CheckMessageId{-1}, kAttributeLocation, L"Flow");
    report.AddReport(CheckMessageId{4711}, kAttributeLocation, L"Flow", L"x");
    EXPECT_EQ(report.GetCount(), 0u);
    EXPECT_EQ(report.GetErrorCount(), 0);
}

TEST(CReportInfo, ErrorRowAddsLineAndCountsIt)
{
    CReportInfo report;
    // The superscript two lies outside ASCII and must come through the formatting unchanged.
    report.AddReport(CheckMessageId::AttributeQuantityTypeMissing, kAttributeLocation, L"Flow", L"Pressure\u00b2");

    ASSERT_EQ(report.GetCount(), 1u);
    EXPECT_EQ(report.GetErrorCount(), 1);
    const CReportEntry& line = report.GetAt(0);
    EXPECT_EQ(line.kind, 2);
    EXPECT_EQ(line.constructName, L"Flow");
    EXPECT_EQ(line.severity, ReportSeverity::Error);
    EXPECT_EQ(line.code, L"E-A107");
    EXPECT_EQ(line.message, L"Attribute QuantityType (Pressure\u00b2) does not exist");
    EXPECT_EQ(line.location, kAttributeLocation);
}

TEST(CReportInfo, WarningRowLeavesErrorCountAlone)
{
    CReportInfo report;
    report.AddReport(CheckMessageId::AttributeRealWithoutQuantityType, kAttributeLocation, L"Flow");
    ASSERT_EQ(report.GetCount(), 1u);
    EXPECT_EQ(report.GetAt(0).severity, ReportSeverity::Warning);
    EXPECT_EQ(report.GetAt(0).code, L"W-A201");
    EXPECT_EQ(report.GetErrorCount(), 0);
}

TEST(CReportInfo, LastRowOfTheTableIsReported)
{
    CReportInfo report;
    // This code, W-R204, is also the one expected for id 69 in the table further down, right
    // before the end record.
    report.AddReport(CheckMessageId::RouteClassTypeUnknown, CLocationObject{15, L"PumpView", L"Type", 0}, L"Type");
    ASSERT_EQ(report.GetCount(), 1u);
    EXPECT_EQ(report.GetAt(0).code, L"W-R204");
    EXPECT_EQ(report.GetAt(0).severity, ReportSeverity::Warning);
    EXPECT_EQ(report.GetAt(0).kind, 15);
}

TEST(CReportInfo, ArgumentsFillPlaceholdersInOrderIncludingPercentS)
{
    CReportInfo report;
    // Literals and std::wstring can be mixed as arguments; they are used from left to right, so
    // From names the role and Nozzle its class.
    report.AddReport(CheckMessageId::RoleClassMissing, CLocationObject{3, L"Connects", L"", 0}, L"Connects", L"From", std::wstring(L"Nozzle"));
    report.AddReport(CheckMessageId::SuperclassCircular, CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"Equipment");
    ASSERT_EQ(report.GetCount(), 2u);
    EXPECT_EQ(report.GetAt(0).message, L"Role 'From' has a class (Nozzle) set that does not exist");
    EXPECT_EQ(report.GetAt(1).message, L"Superclass 'Equipment' cannot be used as it creates a circular inheritance.");
}

TEST(CReportInfo, NoArgumentsShowTheConstructNameTooFewLeaveTheRestEmpty)
{
    CReportInfo report;
    report.AddReport(CheckMessageId::InvalidName, CLocationObject{1, L"Pump.Skid", L"", 0}, L"Pump.Skid");
    // Without arguments the construct name goes into both placeholders and gives Flow::Flow. Once
    // one argument is passed this no longer applies, and the second placeholder stays empty, as in
    // the next call.
    report.AddReport(CheckMessageId::LinkedCompositeAttributeMissing, kAttributeLocation, L"Flow");
    report.AddReport(CheckMessageId::LinkedCompositeAttributeMissing, kAttributeLocation, L"Flow", L"Nozzles");
    ASSERT_EQ(report.GetCount(), 3u);
    EXPECT_EQ(report.GetAt(0).message, L"Pump.Skid");
    EXPECT_EQ(report.GetAt(1).message, L"Attribute linked to Composite Attribute (Flow::Flow), which does not exist");
    EXPECT_EQ(report.GetAt(2).message, L"Attribute linked to Composite Attribute (Nozzles::), which does not exist");
}

struct AddReportCase {
    int id;
    const wchar_t* constructName;
    // Two at most are passed on; the switch in the test has no branch for a third.
    std::vector<std::wstring> args;
    // Null: the id adds nothing.
    const wchar_t* message;
    // Null together with message, and not read in that case.
    const wchar_t* code;
    ReportSeverity severity;
};

// The rows the output pane shows most often, the last row of the table, the
// end record, an id past it, and the argument rules.
const AddReportCase kAddReportCases[] = {
    {31, L"A", {L"CV", L"Att"}, L"Attribute linked to Composite Attribute (CV::Att), which does not exist", L"E-L102",
     ReportSeverity::Error},
    {6, L"Pump", {L"Vessel"}, L"Superclass 'Vessel' cannot be used as it creates a circular inheritance.", L"E-C106",
     ReportSeverity::Error},
    {68, L"300", {},
     L"Total length of option is 300 while only 255 allowed for Excel Sheetwright export. Consider shorter names",
     L"W-O203", ReportSeverity::Warning},
    {69, L"Type", {},
     L"The class type of the Class attribute could not be determined, so the class type of the Composite attribute "
     L"may not match",
     L"W-R204", ReportSeverity::Warning},
    {70, L"Type", {}, nullptr, nullptr, ReportSeverity::Ok},
    {99, L"Type", {L"x"}, nullptr, nullptr, ReportSeverity::Ok},
    {31, L"A", {L"CV"}, L"Attribute linked to Composite Attribute (CV::), which does not exist", L"E-L102",
     ReportSeverity::Error},
    {15, L"Flow", {L"Pipe", L"ignored"}, L"Attribute Class (Pipe) does not exist", L"E-A104", ReportSeverity::Error},
    {18, L"Flow", {},
     L"Attribute type has been set to Real but no QuantityType has been selected. Defaulted to Dimensionless",
     L"W-A201", ReportSeverity::Warning},
};

TEST(CReportInfo, AddReportTable)
{
    for (const AddReportCase& c : kAddReportCases) {
        // Names the failing row by id and number of arguments, as all rows share the same checks.
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", " << c.args.size() << " arguments");
        CReportInfo report;
        const CLocationObject location{16, L"PumpView", L"Flow", 0};
        // The arguments are separate parameters of AddReport, so the length of the list has to
        // select the call. The row for id 15 passes one argument more than its text uses, and the
        // extra one is dropped.
        switch (c.args.size()) {
        case 0: report.AddReport(CheckMessageId{c.id}, location, c.constructName); break;
        case 1: report.AddReport(CheckMessageId{c.id}, location, c.constructName, c.args[0]); break;
        default: report.AddReport(CheckMessageId{c.id}, location, c.constructName, c.args[0], c.args[1]); break;
        }
        // These rows must leave before the checks below, which would read an entry that does not
        // exist.
        if (c.message == nullptr) {
            EXPECT_EQ(report.GetCount(), 0u);
            EXPECT_EQ(report.GetErrorCount(), 0);
            continue;
        }
        ASSERT_EQ(report.GetCount(), 1u);
        const CReportEntry& line = report.GetAt(0);
        EXPECT_EQ(line.message, c.message);
        EXPECT_EQ(line.code, c.code);
        EXPECT_EQ(line.severity, c.severity);
        EXPECT_EQ(line.constructName, c.constructName);
        // The kind comes from the location above, whatever the message is about.
        EXPECT_EQ(line.kind, 16);
        EXPECT_EQ(report.GetErrorCount(), c.severity == ReportSeverity::Error ? 1 : 0);
    }
}

TEST(CReportInfo, ErrorCountAndWarningsFollowTheEntriesAdded)
{
    CReportInfo report;
    // Id 31 is an error, 70 adds nothing, 18 is a warning and the ready-made text is an error.
    // That makes 3 entries with 2 errors, which leaves 1.
    report.AddReport(CheckMessageId{31}, kAttributeLocation, L"A", L"CV", L"Att");
    report.AddReport(CheckMessageId{70}, kAttributeLocation, L"A");
    report.AddReport(CheckMessageId{18}, kAttributeLocation, L"A");
    report.AddReportText(kAttributeLocation, L"A", ReportSeverity::Error, L"", L"summary");
    ASSERT_EQ(report.GetCount(), 3u);
    EXPECT_EQ(report.GetErrorCount(), 2);
    // There is no separate count of warnings here: the difference covers every entry that is not
    // an error. The cast keeps the subtraction signed.
    EXPECT_EQ(static_cast<std::int32_t>(report.GetCount()) - report.GetErrorCount(), 1);
}

TEST(CReportInfo, ThousandEntriesKeepTheirOrder)
{
    CReportInfo report;
    for (int i = 0; i < 1000; ++i) {
        // The running number becomes part of the message, so an entry out of place shows in its
        // text.
        report.AddReport(CheckMessageId::AttributeClassMissing, kAttributeLocation, L"Flow", std::to_wstring(i));
    }
    ASSERT_EQ(report.GetCount(), 1000u);
    for (std::size_t i = 0; i < report.GetCount(); ++i) {
        // Stops at the first mismatch instead of reporting up to a thousand.
        ASSERT_EQ(report.GetAt(i).message, L"Attribute Class (" + std::to_wstring(i) + L") does not exist");
    }
    EXPECT_EQ(report.GetErrorCount(), 1000);
}

TEST(CReportInfo, NullNamesAreEmptyTexts)
{
    CReportInfo report;
    const wchar_t* unnamed = nullptr;
    // The construct name is null but an argument is present, so the message comes from the
    // argument. In the next call a null owned string and a null code are accepted as well.
    report.AddReport(CheckMessageId::InvalidName, CLocationObject{}, unnamed, L"Empty name");
    report.AddReportText(CLocationObject{}, OwnedString(), ReportSeverity::Information, unnamed, L"summary");
    ASSERT_EQ(report.GetCount(), 2u);
    EXPECT_EQ(report.GetAt(0).constructName, L"");
    EXPECT_EQ(report.GetAt(0).message, L"Empty name");
    EXPECT_EQ(report.GetAt(1).code, L"");
}

TEST(CReportInfo, ReportTextTakesKindOrTheLocationsKind)
{
    CReportInfo report;
    // The final 0 is a kind in its own right and not a sign for "none given", so it must not be
    // replaced by the location's 2. Leaving the argument out, as below, does take the location's
    // kind.
    report.AddReportText(kAttributeLocation, L"Flow", ReportSeverity::Error, L"E-X999", L"given kind", 0);
    report.AddReportText(kAttributeLocation, L"Flow", ReportSeverity::Information, L"", L"location's kind");
    ASSERT_EQ(report.GetCount(), 2u);
    EXPECT_EQ(report.GetAt(0).kind, 0);
    EXPECT_EQ(report.GetAt(1).kind, 2);
    EXPECT_EQ(report.GetAt(0).location, kAttributeLocation);
    EXPECT_EQ(report.GetErrorCount(), 1);
}

TEST(CReportInfo, LinesOwnTheirLocation)
{
    CReportInfo report;
    CLocationObject location{1, L"Pump", L"", 0};
    report.AddReport(CheckMessageId::SuperclassMissing, location, L"Equipment", L"Equipment");
    // The entry was added before this change and must still say Pump.
    location.constructName = L"changed";
    EXPECT_EQ(report.GetAt(0).location.constructName, L"Pump");
}

TEST(CReportInfo, RemoveAllKeepsTheTitle)
{
    CReportInfo report;
    report.SetTitle(L"Library Piping");
    report.AddReport(CheckMessageId::AttributeTypeNotSet, kAttributeLocation, L"Flow");
    report.AddReport(CheckMessageId::AttributeTypeNotSet, kAttributeLocation, L"Size");
    EXPECT_EQ(report.GetErrorCount(), 2);

    report.RemoveAll();

    EXPECT_EQ(report.GetCount(), 0u);
    // The count has to go back to zero together with the entries, or the next run would start with
    // 2 errors.
    EXPECT_EQ(report.GetErrorCount(), 0);
    EXPECT_EQ(report.GetTitle(), L"Library Piping");
}

} // namespace
