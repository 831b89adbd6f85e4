#include "globalinclude/reportinfo.h"

#include "globalinclude/ownedstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const CLocationObject kAttributeLocation{2, L"Pump", L"Flow", 10};

TEST(CReportInfo, UnknownIdAddsNothing)
{
    CReportInfo report;
    report.AddReport(CheckMessageId{70}, kAttributeLocation, L"Flow");
    report.AddReport(CheckMessageId{-1}, kAttributeLocation, L"Flow");
    report.AddReport(CheckMessageId{4711}, kAttributeLocation, L"Flow", L"x");
    EXPECT_EQ(report.GetCount(), 0u);
    EXPECT_EQ(report.GetErrorCount(), 0);
}

TEST(CReportInfo, ErrorRowAddsLineAndCountsIt)
{
    CReportInfo report;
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
    report.AddReport(CheckMessageId::RouteClassTypeUnknown, CLocationObject{15, L"PumpView", L"Type", 0}, L"Type");
    ASSERT_EQ(report.GetCount(), 1u);
    EXPECT_EQ(report.GetAt(0).code, L"W-R204");
    EXPECT_EQ(report.GetAt(0).severity, ReportSeverity::Warning);
    EXPECT_EQ(report.GetAt(0).kind, 15);
}

TEST(CReportInfo, ArgumentsFillPlaceholdersInOrderIncludingPercentS)
{
    CReportInfo report;
    report.AddReport(CheckMessageId::RoleClassMissing, CLocationObject{3, L"Connects", L"", 0}, L"Connects", L"From", std::wstring(L"Nozzle"));
    report.AddReport(CheckMessageId::SuperclassCircular, CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"Equipment");
    ASSERT_EQ(report.GetCount(), 2u);
    EXPECT_EQ(report.GetAt(0).message, L"Role 'From' has a class (Nozzle) set that does not exist");
    EXPECT_EQ(report.GetAt(1).message, L"Superclass 'Equipment' cannot be used as it creates a circular inheritance.");
}

TEST(CReportInfo, MissingArgumentsShowTheConstructName)
{
    CReportInfo report;
    report.AddReport(CheckMessageId::InvalidName, CLocationObject{1, L"Pump.Skid", L"", 0}, L"Pump.Skid");
    report.AddReport(CheckMessageId::LinkedCompositeAttributeMissing, kAttributeLocation, L"Flow", L"Nozzles");
    ASSERT_EQ(report.GetCount(), 2u);
    EXPECT_EQ(report.GetAt(0).message, L"Pump.Skid");
    EXPECT_EQ(report.GetAt(1).message, L"Attribute linked to Composite Attribute (Nozzles::Flow), which does not exist");
}

TEST(CReportInfo, NullNamesAreEmptyTexts)
{
    CReportInfo report;
    const wchar_t* unnamed = nullptr;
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
    EXPECT_EQ(report.GetErrorCount(), 0);
    EXPECT_EQ(report.GetTitle(), L"Library Piping");
}

} // namespace
