/*
 * Checks what the store reports about class views, their attributes and the mappings of those
 * attributes. Report entries are turned into text lines and compared with lines built here, so
 * code, severity, location and message are tested together. A full run over the store comes first,
 * then single rules for names, duplicates and types, and last a table that pairs attribute types
 * with composite attributes. The tests change primary definitions directly and run the check
 * straight after, without combining again. Two switches recur: one shows or hides warnings, the
 * other forces the check beyond its normal scope.
 */
#include "classview_checkfixture.h"

#include "globalinclude/reportinfo.h"
#include "objectmodel/omclassviewbinding.h"
#include "platform/format.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

// The kinds that the locations of the report entries carry, for a view and for an attribute of a
// view. They fill the expected lines and also filter the rows of a full run.
constexpr std::int32_t kViewKind = 6;
constexpr std::int32_t kAttributeKind = 16;

// Builds a line in the form that the fixture gives to report entries, so the two must agree
// character by character. An untyped attribute gives "E-A102 3 [untyped] {16,Faults,untyped,4}
// Attribute Type is not set".
std::wstring Line(const wchar_t* code, int severity, const wchar_t* construct, std::int32_t kind,
                  const wchar_t* view, const wchar_t* sub, int index, const std::wstring& message)
{
    return vx::Format(L"%ls %d [%ls] {%d,%ls,%ls,%d} %ls", code, severity, construct, kind, view, sub, index,
                      message);
}

// A finding on an attribute of a public view.
std::wstring AttributeLine(const wchar_t* code, const wchar_t* view, const wchar_t* attribute, int index,
                           const std::wstring& message)
{
    // The severity follows from the first letter of the code: W-C110 gives 2, and a code that
    // starts with E gives 3.
    const int severity = code[0] == L'W' ? 2 : 3;
    return Line(code, severity, attribute, kAttributeKind, view, attribute, index, message);
}

std::wstring QuantityTypesLine(const wchar_t* view, const wchar_t* attribute)
{
    // The attribute's name appears three times in such a row: as the construct, in the location
    // and inside the message. Index 9 is the one that the mapping rows carry.
    return AttributeLine(L"E-L106", view, attribute, 9,
                         vx::Format(L"Attribute '%ls' and linked Composite Attribute do not use consistent Quantity "
                                    L"Types",
                                    attribute));
}

// The class view rows of the fixture without a library and unforced, in the
// order of the view index. StoreOnly lies in the class store only and Sheet's
// "flow" only there: out of scope, yet their quantity types are compared. The
// hidden view "Hidden.Part" breaks the name rule but is not named by users.
Lines ExpectedStoreCheck()
{
    // The list has 18 rows, of which W-C110 is the one warning. Dup reports just SIZE while
    // Disabled reports both spellings, which follows from the custom properties that the duplicate
    // tests below vary.
    return {
        Line(L"E-C101", 3, L"A.B", kViewKind, L"A.B", L"", 0,
             L"Name must not contain a period (.),a quote(' or\") or a square bracket ( [ or ])."),
        AttributeLine(L"E-A101", L"Disabled", L"Size", 0, L"Attribute is defined multiple times"),
        AttributeLine(L"E-A101", L"Disabled", L"SIZE", 0, L"Attribute is defined multiple times"),
        AttributeLine(L"E-A101", L"Dup", L"SIZE", 0, L"Attribute is defined multiple times"),
        AttributeLine(L"W-C110", L"Faults", L"_x", 0,
                      L"Attribute name must start with only alphabetic and numeric characters"),
        AttributeLine(L"E-A102", L"Faults", L"untyped", 4, L"Attribute Type is not set"),
        AttributeLine(L"E-A105", L"Faults", L"noEnum", 4,
                      L"Attribute Type has been set to Enumeration but no Enumeration has been selected"),
        AttributeLine(L"E-A106", L"Faults", L"badEnum", 4, L"Attribute Enumeration (Nope) does not exist"),
        AttributeLine(L"E-A107", L"Faults", L"badQty", 6, L"Attribute QuantityType (Gone) does not exist"),
        AttributeLine(L"E-A108", L"Faults", L"units", 6,
                      L"Attribute Units (mm) set when no QuantityType has been defined"),
        AttributeLine(L"E-A109", L"Faults", L"noView", 4,
                      L"Attribute Type has been set to node but no ClassView has been selected"),
        AttributeLine(L"E-A110", L"Faults", L"badView", 4, L"Attribute ClassView (Gone) does not exist"),
        QuantityTypesLine(L"Links", L"len"),
        QuantityTypesLine(L"Sheet", L"flow"),
        QuantityTypesLine(L"StoreOnly", L"_bad"),
        AttributeLine(L"E-A101", L"Triple", L"Width", 0, L"Attribute is defined multiple times"),
        AttributeLine(L"E-A101", L"Triple", L"WIDTH", 0, L"Attribute is defined multiple times"),
        AttributeLine(L"E-A101", L"Triple", L"width", 0, L"Attribute is defined multiple times"),
    };
}

// Takes a copy, so the caller's list keeps its order. Sorting both sides makes the comparison
// independent of the order of the report, while a row that is missing or reported twice still
// fails it.
Lines Sorted(Lines lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The parameter is the flag that shows or hides warnings.
class ClassViewStoreCheck : public vxtest::ClassViewCheckTest, public ::testing::WithParamInterface<bool> {};

// Unforced, no W-L row exists, so the warnings flag changes nothing: W-C110
// is added also when warnings are hidden.
TEST_P(ClassViewStoreCheck, GivesExactlyTheExpectedRows)
{
    CReportInfo list;
    store.RunCheck(list, GetParam(), nullptr, false);
    EXPECT_EQ(Sorted(CodedLines(list)), Sorted(ExpectedStoreCheck()));
    // These are the 18 expected rows less W-C110, which counts as a warning.
    EXPECT_EQ(list.GetErrorCount(), 17);
}

INSTANTIATE_TEST_SUITE_P(WarningsShownAndHidden, ClassViewStoreCheck, ::testing::Bool());

using ClassViewCheck = vxtest::ClassViewCheckTest;

// With the class store as the library, its views are in scope: "_bad" also
// breaks the attribute name rule, and Links (out of scope) still compares its
// quantity types.
TEST_F(ClassViewCheck, TheClassStoreAsLibraryBringsItsAttributesIntoScope)
{
    CReportInfo list;
    // With S as the library the faults of views outside it, such as Faults and Triple, drop out.
    // The quantity type rows remain, as that comparison does not depend on scope.
    store.RunCheck(list, false, store.FindIncludedLibrary(L"S.vxcs"), false);
    Lines lines;
    for (const CReportEntry& entry : list.GetEntries()) {
        // A full run also reports on other kinds of items, so the rows are filtered by the kind of
        // their location. They are compared unsorted, which fixes their order as well.
        if (entry.location.kind == kViewKind || entry.location.kind == kAttributeKind) {
            lines.push_back(vxtest::ReportLineText(entry));
        }
    }
    const Lines expected{
        QuantityTypesLine(L"Links", L"len"),
        QuantityTypesLine(L"Sheet", L"flow"),
        AttributeLine(L"W-C110", L"StoreOnly", L"_bad", 0,
                      L"Attribute name must start with only alphabetic and numeric characters"),
        QuantityTypesLine(L"StoreOnly", L"_bad"),
    };
    EXPECT_EQ(lines, expected);
}

// The attributes are "Size" and "SIZE", in that order. The exemption works in one direction: with
// EnableTransfer "False" on SIZE, Size no longer counts it as a namesake, but SIZE still finds
// Size and reports.
struct DuplicateCase {
    const wchar_t* enableTransfer;  // on the second attribute, "SIZE"
    const wchar_t* disable;         // on the view
    Lines reporting;                // the attributes that report E-A101
};

class DuplicateNames : public vxtest::ClassViewCheckTest, public ::testing::WithParamInterface<DuplicateCase> {};

// The exemption takes "EnableTransfer" exactly "False" on the namesake and is
// lifted by "Disable" exactly "True" on the view; other spellings are plain
// values.
TEST_P(DuplicateNames, ReportsTheAttributesWhoseNamesakeCounts)
{
    std::vector<CCSClassViewAttribute*> attributes;
    View(L"Dup").GetAttributes(attributes);
    // Asserted, because the next line takes the second attribute by index.
    ASSERT_EQ(attributes.size(), 2u);
    attributes[1]->GetPrimaryDefinition()->CustomProperties.SetAt(L"EnableTransfer", GetParam().enableTransfer);
    View(L"Dup").GetPrimaryDefinition()->CustomProperties.SetAt(L"Disable", GetParam().disable);
    CReportInfo list;
    View(L"Dup").Check(list, true, nullptr, false);
    Lines reporting;
    for (const CReportEntry& entry : list.GetEntries()) {
        EXPECT_EQ(entry.code, L"E-A101");
        reporting.push_back(entry.constructName);
    }
    EXPECT_EQ(reporting, GetParam().reporting);
}

// The row "False" with "True" shows the exemption being lifted, so both attributes report. "False"
// with "true" keeps it, since the case does not match, and "false" or "FALSE" on the attribute
// never starts it.
INSTANTIATE_TEST_SUITE_P(
    ExactSpellings, DuplicateNames,
    ::testing::Values(DuplicateCase{L"False", L"", {L"SIZE"}}, DuplicateCase{L"False", L"False", {L"SIZE"}},
                      DuplicateCase{L"False", L"true", {L"SIZE"}}, DuplicateCase{L"False", L"True", {L"Size", L"SIZE"}},
                      DuplicateCase{L"false", L"", {L"Size", L"SIZE"}},
                      DuplicateCase{L"FALSE", L"", {L"Size", L"SIZE"}}, DuplicateCase{L"", L"", {L"Size", L"SIZE"}},
                      DuplicateCase{L"True", L"", {L"Size", L"SIZE"}}));

// A hidden view has no name test of its own, whatever its name; a public one
// only in scope.
TEST_F(ClassViewCheck, OnlyPublicViewsInScopeTakeTheNameTest)
{
    // Forcing the check makes no difference for a hidden view, although its name holds a period.
    CReportInfo hidden;
    View(L"Hidden.Part").Check(hidden, true, nullptr, true);
    EXPECT_EQ(hidden.GetCount(), 0u);
    CReportInfo otherLibrary;
    // A.B is not in the scope of library B, so the unforced check is silent. Forcing the same call
    // brings back the one row for the period in its name.
    View(L"A.B").Check(otherLibrary, true, store.FindIncludedLibrary(L"B.vxci"), false);
    EXPECT_EQ(otherLibrary.GetCount(), 0u);
    CReportInfo forced;
    View(L"A.B").Check(forced, true, store.FindIncludedLibrary(L"B.vxci"), true);
    EXPECT_EQ(CodedLines(forced).size(), 1u);
}

// A Real with a quantity type that exists, or with neither quantity type nor
// units, is fine; a type check reports errors only, whatever the flag.
TEST_F(ClassViewCheck, TheTypeCheckReportsErrorsOnly)
{
    CReportInfo shown;
    CReportInfo hidden;
    // Four attributes go into the same two reports, and of these just "units" is at fault. Equal
    // lists show that the warnings flag has no effect on the type check.
    for (const wchar_t* name : {L"plain", L"okEnum", L"okView", L"units"}) {
        Attribute(L"Faults", name).CheckType(shown, true);
        Attribute(L"Faults", name).CheckType(hidden, false);
    }
    const Lines expected{AttributeLine(L"E-A108", L"Faults", L"units", 6,
                                       L"Attribute Units (mm) set when no QuantityType has been defined")};
    EXPECT_EQ(CodedLines(shown), expected);
    EXPECT_EQ(CodedLines(hidden), expected);
}

// cVec starts as a vector and stays one with an upper case "N". An empty multiplicity makes it
// scalar, so a missing value is read as a single one and not as many.
TEST_F(ClassViewCheck, ACompositeAttributeIsScalarUnlessItsMultiplicityIsN)
{
    CCSCompositeView* composite = store.FindItem<CCSCompositeView>(L"CV");
    ASSERT_NE(composite, nullptr);
    CCSCompositeViewAttribute* vector = composite->FindAttribute(L"cVec");
    EXPECT_FALSE(vector->IsScalar());
    EXPECT_TRUE(composite->FindAttribute(L"cStr")->IsScalar());
    vector->GetPrimaryDefinition()->Multiplicity.Assign(L"N");
    EXPECT_FALSE(vector->IsScalar());
    vector->GetPrimaryDefinition()->Multiplicity.Assign(L"");
    EXPECT_TRUE(vector->IsScalar());
}

// One mapping of the attribute "a" of Links to a composite attribute of CV:
// a's type with the name the type needs (enumeration, class view or quantity
// type), its multiplicity, the target and the codes a forced check gives with
// warnings shown.
struct MappingCase {
    // The type decides where typeName goes: Enumeration takes it as the enumeration, Object as the
    // class view, Real as the quantity type. For the other types it is not used, and their rows
    // leave it empty.
    AttributeType type;
    const wchar_t* typeName;
    const wchar_t* multiplicity;
    const wchar_t* target;
    // The codes stand in the order in which they are reported, so a multiplicity warning comes
    // before a type error.
    Lines codes;
};

// GoogleTest finds this function through the type of its argument and uses it to name the failing
// row in place of a dump of bytes. The target is narrowed character by character, which is
// lossless for the plain ASCII names in the table.
void PrintTo(const MappingCase& c, std::ostream* out)
{
    *out << "type " << c.type << " -> " << std::string(c.target, c.target + std::wcslen(c.target));
}

class MappingCheck : public vxtest::ClassViewCheckTest, public ::testing::WithParamInterface<MappingCase> {
protected:
    // Writes the row into the primary definition of Links' attribute "a" and points its mapping in
    // Links::CV at the target. The name goes into the field that belongs to the type, and mappings
    // of other attributes stay as the fixture has them. It has to run before Codes, which reads
    // these values through the returned attribute.
    CCSClassViewAttribute& Prepared()
    {
        const MappingCase& c = GetParam();
        CCSClassViewAttribute& a = Attribute(L"Links", L"a");
        COMClassViewAttribute* primary = a.GetPrimaryDefinition();
        primary->Type = c.type;
        primary->Multiplicity.Assign(c.multiplicity);
        if (c.type == AttributeTypeEnumeration) primary->EnumName.Assign(c.typeName);
        if (c.type == AttributeTypeObject) primary->ClassViewName.Assign(c.typeName);
        if (c.type == AttributeTypeReal) primary->QuantityType.Assign(c.typeName);
        for (const auto& mapping : Binding(L"Links::CV").GetPrimaryDefinition()->Mappings) {
            if (mapping->From.view() == L"a") mapping->To.Assign(c.target);
        }
        return a;
    }

    // Runs the mapping check without a library and returns the codes in the order of the report.
    // On the way it tests that the entries carry index 9 and the attribute's name, so the table
    // can limit itself to codes.
    static Lines Codes(const CCSClassViewAttribute& a, bool showWarnings, bool force)
    {
        CReportInfo list;
        a.CheckMappings(list, showWarnings, nullptr, force);
        Lines codes;
        for (const CReportEntry& entry : list.GetEntries()) {
            EXPECT_EQ(entry.location.index, 9);
            EXPECT_EQ(entry.constructName, L"a");
            codes.push_back(entry.code);
        }
        return codes;
    }

    // Drops the codes that start with W and keeps the order of the rest: W-L201 with E-L103 leaves
    // E-L103.
    static Lines WithoutWarnings(const Lines& codes)
    {
        Lines kept;
        std::copy_if(codes.begin(), codes.end(), std::back_inserter(kept),
                     [](const std::wstring& code) { return code[0] != L'W'; });
        return kept;
    }
};

// Forced, with warnings: the whole table.
TEST_P(MappingCheck, ForcedWithWarningsGivesTheTableRow)
{
    EXPECT_EQ(Codes(Prepared(), true, true), GetParam().codes);
}

// Forced without warnings: the errors of the row.
TEST_P(MappingCheck, ForcedWithoutWarningsDropsTheWarnings)
{
    EXPECT_EQ(Codes(Prepared(), false, true), WithoutWarnings(GetParam().codes));
}

// Unforced: only the quantity type comparison of a Real pair stays.
TEST_P(MappingCheck, UnforcedKeepsOnlyTheQuantityTypes)
{
    const Lines codes = GetParam().codes;
    Lines expected;
    // Real with Length against cReal keeps its E-L106, while a row with W-L201 and E-L103 becomes
    // an empty list. The warnings are shown in this run, so their absence is due to the missing
    // force.
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(expected),
                 [](const std::wstring& code) { return code == L"E-L106"; });
    EXPECT_EQ(Codes(Prepared(), true, false), expected);
}

constexpr AttributeType kNotSet = AttributeTypeNotSet;
constexpr AttributeType kBinary = AttributeTypeBinary;
constexpr AttributeType kBoolean = AttributeTypeBoolean;
constexpr AttributeType kDate = AttributeTypeDate;
constexpr AttributeType kEnumeration = AttributeTypeEnumeration;
constexpr AttributeType kInteger = AttributeTypeInteger;
constexpr AttributeType kObject = AttributeTypeObject;
constexpr AttributeType kReal = AttributeTypeReal;
constexpr AttributeType kString = AttributeTypeString;

// An empty list means that the pair is fine or that the mapping check leaves the fault to another
// test: an Object naming the missing view Gone gives no code here, as E-A110 reports it in the
// type check, and a missing quantity type is E-A107 there. "FINISH" matches cEnum's enumeration
// whatever its case, while Grade gives W-L210. Multiplicity is judged apart from type: "1" against
// the vector cVec is E-L104, "n" against the scalar cStr is W-L201, and "n" against cInt gives
// W-L201 together with the type error.
INSTANTIATE_TEST_SUITE_P(
    TypeTable, MappingCheck,
    ::testing::Values(
        MappingCase{kNotSet, L"", L"1", L"cBin", {}}, MappingCase{kNotSet, L"", L"1", L"cReal", {}},
        MappingCase{kBinary, L"", L"1", L"cBin", {}}, MappingCase{kBinary, L"", L"1", L"cNone", {L"E-L103"}},
        MappingCase{kDate, L"", L"1", L"cDate", {}}, MappingCase{kDate, L"", L"1", L"cStr", {L"E-L103"}},
        MappingCase{kBoolean, L"", L"1", L"cBool", {}}, MappingCase{kBoolean, L"", L"1", L"cEnum", {L"W-L208"}},
        MappingCase{kBoolean, L"", L"1", L"cInt", {L"W-L206"}},
        MappingCase{kBoolean, L"", L"1", L"cStr", {L"W-L207"}},
        MappingCase{kBoolean, L"", L"1", L"cReal", {L"E-L103"}},
        MappingCase{kEnumeration, L"Finish", L"1", L"cBool", {L"W-L211"}},
        MappingCase{kEnumeration, L"FINISH", L"1", L"cEnum", {}},
        MappingCase{kEnumeration, L"Grade", L"1", L"cEnum", {L"W-L210"}},
        MappingCase{kEnumeration, L"Finish", L"1", L"cStr", {L"W-L209"}},
        MappingCase{kEnumeration, L"Finish", L"1", L"cInt", {L"E-L103"}},
        MappingCase{kInteger, L"", L"1", L"cBool", {L"W-L205"}}, MappingCase{kInteger, L"", L"1", L"cInt", {}},
        MappingCase{kInteger, L"", L"1", L"cReal", {L"W-L204"}},
        MappingCase{kInteger, L"", L"1", L"cDate", {L"E-L103"}},
        MappingCase{kObject, L"Target", L"1", L"cObj", {L"E-L105"}},
        MappingCase{kObject, L"Links", L"1", L"cObj", {}}, MappingCase{kObject, L"Gone", L"1", L"cObj", {}},
        MappingCase{kObject, L"Links", L"1", L"cStr", {L"E-L103"}},
        MappingCase{kReal, L"Length", L"1", L"cInt", {L"W-L202"}},
        MappingCase{kReal, L"Length", L"1", L"cReal", {L"E-L106"}},
        MappingCase{kReal, L"Diameter", L"1", L"cLen", {}}, MappingCase{kReal, L"Length", L"1", L"cBare", {L"E-L106"}},
        MappingCase{kReal, L"", L"1", L"cReal", {}}, MappingCase{kReal, L"Gone", L"1", L"cReal", {}},
        MappingCase{kReal, L"Length", L"1", L"cBin", {L"E-L103"}},
        MappingCase{kString, L"", L"1", L"cBool", {L"W-L213"}},
        MappingCase{kString, L"", L"1", L"cEnum", {L"W-L212"}}, MappingCase{kString, L"", L"1", L"cStr", {}},
        MappingCase{kString, L"", L"1", L"cInt", {L"E-L103"}},
        MappingCase{kString, L"", L"1", L"cVec", {L"E-L104"}},
        MappingCase{kString, L"", L"n", L"cStr", {L"W-L201"}},
        MappingCase{kString, L"", L"N", L"cVec", {}},
        MappingCase{kString, L"", L"n", L"cInt", {L"W-L201", L"E-L103"}},
        MappingCase{kString, L"", L"1", L"x", {L"E-L102"}}));

// The rows name the composite view and its attribute; the quantity type row
// names the class view attribute.
TEST_F(ClassViewCheck, MappingRowsNameTheirValues)
{
    CCSClassViewAttribute& a = Attribute(L"Links", L"a");
    // Just the mapping of "a" is redirected. "len" keeps the target of the fixture, so the second
    // call adds its quantity type row to the same report, after the row of "a".
    for (const auto& mapping : Binding(L"Links::CV").GetPrimaryDefinition()->Mappings) {
        if (mapping->From.view() == L"a") mapping->To.Assign(L"cEnum");
    }
    CReportInfo list;
    a.CheckMappings(list, true, nullptr, true);
    Attribute(L"Links", L"len").CheckMappings(list, true, nullptr, true);
    const Lines expected{
        AttributeLine(L"W-L212", L"Links", L"a", 9,
                      L"String Class View attribute is linked to an Enumeration Composite Attribute (CV::cEnum)"),
        QuantityTypesLine(L"Links", L"len"),
    };
    EXPECT_EQ(CodedLines(list), expected);
}

// A mapping that leads nowhere is reported only when forced.
TEST_F(ClassViewCheck, AMissingCompositeIsReportedOnlyWhenForced)
{
    // The name in the primary definition is changed behind the binding's back. It stays in the
    // index as Links::CV and can still be found, whereas loading a library with such a binding
    // would remove it.
    Binding(L"Links::CV").GetPrimaryDefinition()->CompositeName.Assign(L"Gone");
    CReportInfo unforced;
    Attribute(L"Links", L"len").CheckMappings(unforced, true, nullptr, false);
    EXPECT_EQ(unforced.GetCount(), 0u);
    CReportInfo forced;
    Attribute(L"Links", L"len").CheckMappings(forced, true, nullptr, true);
    const Lines expected{
        AttributeLine(L"E-L101", L"Links", L"len", 9, L"Attribute linked to Composite 'Gone', which does not exist")};
    EXPECT_EQ(CodedLines(forced), expected);
}

TEST_F(ClassViewCheck, AMissingCompositeAttributeNamesTheMappedName)
{
    for (const auto& mapping : Binding(L"Links::CV").GetPrimaryDefinition()->Mappings) {
        if (mapping->From.view() == L"a") mapping->To.Assign(L"x");
    }
    CReportInfo forced;
    // Warnings are hidden here, and the row still appears because it is an error. The message
    // joins the composite view with the mapped name, which gives CV::x.
    Attribute(L"Links", L"a").CheckMappings(forced, false, nullptr, true);
    const Lines expected{AttributeLine(L"E-L102", L"Links", L"a", 9,
                                       L"Attribute linked to Composite Attribute (CV::x), which does not exist")};
    EXPECT_EQ(CodedLines(forced), expected);
}

} // namespace
