/*
 * Checks what composite views give to two readers: the compiled class store written by CompileXML
 * and the usage lists filled by the Find calls. The compile tests load the fixture, may change
 * definitions in memory, and compare one view's element cut out of the compiled text. Where the
 * primary lies decides its form: a source primary brings the whole merged view, a primary in a
 * class store only what the root adds. The usage tests turn entries into rows, so that text, name,
 * location and kind are compared together.
 */
#include "compositeview_fixture.h"
#include "globalinclude/logthresholdguard.h"
#include "globalinclude/usageinfo.h"
#include "globalinclude/vxbxrmodule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CompositeCompile : public vxtest::CompositeStoreTest {
protected:
    std::string Compiled()
    {
        // Each call compiles afresh to the same file, so a test can edit definitions between Load
        // and this call and find the edits in the result.
        const std::wstring path = set.WideFile("Out.vxcs");
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_EQ(store.CompileXML(path.c_str()), S_OK) << vxtest::ThreadErrorDescription();
        return Plain(vxtest::ReadBytes(set.File("Out.vxcs")));
    }
    static std::string CompiledView(const std::string& text, const std::string& name)
    {
        // The closing quote belongs to the search text, so V does not match a longer name that
        // starts with V. A view that was not written gives an empty string.
        return Element(text, "CompositeView Name=\"" + name + "\"", "CompositeView");
    }
};

TEST_F(CompositeCompile, ASourcePrimaryWritesTheWholeView)
{
    Load();
    // The definitions of Base and Root are folded into one element. b1 has an extension in Root
    // but appears once, under its PrimaryGUID, and the description is the one from the root. The
    // attributes follow the combined order r1, b1, b2, not the order of either file.
    EXPECT_EQ(CompiledView(Compiled(), "V"),
              "<CompositeView Name=\"V\" PrimaryGUID=\"{C0000000-0000-0000-0000-000000000001}\">\n"
              "    <ClassName>Pump</ClassName>\n"
              "    <Description>Pump data in the root.</Description>\n"
              "    <CompositeViewAttribute Name=\"r1\" PrimaryGUID=\"{CA000000-0000-0000-0000-000000000003}\" "
              "Multiplicity=\"1\" Type=\"String\">\n"
              "      <Route>Tag</Route>\n"
              "    </CompositeViewAttribute>\n"
              "    <CompositeViewAttribute Name=\"b1\" PrimaryGUID=\"{CA000000-0000-0000-0000-000000000001}\" "
              "Multiplicity=\"1\" Type=\"Real\">\n"
              "      <QuantityType>Length</QuantityType>\n"
              "      <Route>Size</Route>\n"
              "    </CompositeViewAttribute>\n"
              "    <CompositeViewAttribute Name=\"b2\" PrimaryGUID=\"{CA000000-0000-0000-0000-000000000002}\" "
              "Multiplicity=\"1\" Type=\"Enumeration\">\n"
              "      <EnumName>ServiceType</EnumName>\n"
              "      <Route>Service</Route>\n"
              "    </CompositeViewAttribute>\n"
              "  </CompositeView>");
}

// Only what the root adds is written; the class store that the compiled
// file includes gives the rest.
TEST_F(CompositeCompile, ACompiledPrimaryWritesAReferenceWithTheSourceValues)
{
    Load();
    const std::string compiled = Compiled();
    // r2 is new in the root and is written with a PrimaryGUID. s1 has its primary in the class
    // store, so the root's values for it are written under a ReferenceGUID.
    EXPECT_EQ(CompiledView(compiled, "S"),
              "<CompositeView Name=\"S\" ReferenceGUID=\"{C0000000-0000-0000-0000-000000000003}\">\n"
              "    <Description>Valve data extended in the root.</Description>\n"
              "    <CompositeViewAttribute Name=\"r2\" PrimaryGUID=\"{CA000000-0000-0000-0000-000000000008}\" "
              "Multiplicity=\"1\" Type=\"Real\">\n"
              "      <QuantityType>Length</QuantityType>\n"
              "      <Route>Size</Route>\n"
              "      <CustomProperties>\n"
              "        <CustomProperty Name=\"Owner\" Value=\"Root\"/>\n"
              "      </CustomProperties>\n"
              "    </CompositeViewAttribute>\n"
              "    <CompositeViewAttribute Name=\"s1\" ReferenceGUID=\"{CA000000-0000-0000-0000-000000000005}\" "
              "Multiplicity=\"n\" Type=\"Integer\">\n"
              "      <Route>Seq</Route>\n"
              "    </CompositeViewAttribute>\n"
              "  </CompositeView>");
    // F and s2 are defined only in the class store. The root adds nothing to them, so neither may
    // turn up in the compiled text.
    EXPECT_EQ(CompiledView(compiled, "F"), "");
    EXPECT_THAT(compiled, Not(HasSubstr("Name=\"s2\"")));
}

// The store shows the latest definition's value, and so does the compiled
// file; an empty value stays, as it hides what an include gives.
TEST_F(CompositeCompile, CustomPropertiesTakeTheLatestValue)
{
    Load();
    COMCompositeView& base = *Library(L"Base.vxci").CompositeViews.front();
    COMCompositeView& root = *Root().CompositeViews.front();
    // Owner is A in Base and B in Root, so B is written. Stage is 1 in Base and empty in Root: the
    // empty value wins as well and must be written, because leaving it out would let the 1 show
    // through.
    base.CustomProperties.SetAt(L"Owner", L"A");
    base.CustomProperties.SetAt(L"Stage", L"1");
    root.CustomProperties.SetAt(L"Owner", L"B");
    root.CustomProperties.SetAt(L"Stage", L"");
    // Only Base's definition of b1 gets a display name. It must reach the compiled file although
    // Root extends b1 too. The second check finds b1 by Type="Real", which no other attribute of V
    // has.
    base.Attributes.front()->DisplayName.Assign(L"Bore");
    EXPECT_THAT(CompiledView(Compiled(), "V"),
                HasSubstr("    <Description>Pump data in the root.</Description>\n"
                          "    <CustomProperties>\n"
                          "      <CustomProperty Name=\"Owner\" Value=\"B\"/>\n"
                          "      <CustomProperty Name=\"Stage\" Value=\"\"/>\n"
                          "    </CustomProperties>\n"
                          "    <CompositeViewAttribute Name=\"r1\""));
    EXPECT_THAT(CompiledView(Compiled(), "V"),
                HasSubstr("Multiplicity=\"1\" Type=\"Real\">\n"
                          "      <QuantityType>Length</QuantityType>\n"
                          "      <Route>Size</Route>\n"
                          "      <DisplayName>Bore</DisplayName>\n"));
}

TEST_F(CompositeCompile, AnUntypedAttributeWithTwoDefinitionsHasAnEmptyType)
{
    Load();
    COMCompositeViewAttribute& r1 = *Root().CompositeViews.front()->Attributes.front();
    // Clears both values before the extension is made from r1, so that neither definition has a
    // type or multiplicity to offer.
    r1.Type = AttributeTypeNotSet;
    r1.Multiplicity.Assign(L"");
    ASSERT_NE(Attribute(L"V", L"r1").CreateExtension(r1, Library(L"Base.vxci")), nullptr);
    // Combine does not run again here, so the new extension, last in Base's list, is joined to r1
    // by hand. The compiled element must then still carry both XML attributes, each with an empty
    // value.
    Attribute(L"V", L"r1").AddDefinition(*Library(L"Base.vxci").CompositeViews.front()->Attributes.back());
    EXPECT_THAT(CompiledView(Compiled(), "V"),
                HasSubstr("<CompositeViewAttribute Name=\"r1\" PrimaryGUID=\"{CA000000-0000-0000-0000-000000000003}\" "
                          "Multiplicity=\"\" Type=\"\">\n"));
}

class CompositeUsages : public vxtest::CompositeStoreTest {
protected:
    // Holds the compared fields of one usage entry. The defaulted equality takes in each of them,
    // so one wrong field is enough to fail a test.
    struct Row {
        std::wstring text;
        std::wstring name;
        CLocationObject location;
        std::int32_t kind;
        friend bool operator==(const Row&, const Row&) = default;
    };
    static std::vector<Row> Rows(const CUsageInfo& usages)
    {
        std::vector<Row> rows;
        for (const CUsageEntry& entry : usages.GetEntries()) {
            rows.push_back(Row{entry.text, entry.name, entry.location, entry.kind});
        }
        return rows;
    }
};

TEST_F(CompositeUsages, BoundClassViewsListHiddenNodeViewsOnlyWhenTheLogShowsEverything)
{
    Load();
    // Both rows share this location: it points at the composite view that is used, while name and
    // kind describe the class view that uses it.
    const CLocationObject v{ItemCompositeView, L"V", L"", 0};
    const Row sheet{L"The Composite View is used by Class View Sheet", L"Sheet", v, ItemClassView};
    const Row node{L"The Composite View is used by Class View {F1E30000-0000-0000-0000-000000000002}",
                   L"{F1E30000-0000-0000-0000-000000000002}", v, ItemClassView};
    // The threshold belongs to a module instance shared by the whole process. The guard puts it
    // back when the test ends, however it ends, so later tests see the usual value.
    const CLogThresholdGuard restored;
    CUsageInfo usages;
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Detail);
    View(L"V").FindUsages(usages);
    EXPECT_EQ(Rows(usages), std::vector<Row>{sheet});
    // FindUsages adds to the list it is given. Without emptying it, the second result would still
    // hold the row of Sheet from the first.
    usages.RemoveAll();
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Trace);
    View(L"V").FindUsages(usages);
    // In the order the bindings were combined.
    EXPECT_EQ(Rows(usages), (std::vector<Row>{node, sheet}));
}

TEST_F(CompositeUsages, TypeUsagesNameTheAttributeAndItsColumn)
{
    Load();
    CUsageInfo usages;
    // The names are spelled in another case than in the libraries, ServiceType and Length, and
    // must match all the same. Both loops fill one list, so the enumeration rows come first, then
    // the quantity type rows, each in the order V, S, F. F uses neither type and adds no row. The
    // last number of a location is the column: 2 for an enumeration, 4 for a quantity type.
    for (const wchar_t* name : {L"V", L"S", L"F"}) View(name).FindEnumerationUsages(L"servicetype", usages);
    for (const wchar_t* name : {L"V", L"S", L"F"}) View(name).FindQuantityTypeUsages(L"LENGTH", usages);
    EXPECT_EQ(Rows(usages),
              (std::vector<Row>{
                  {L"The Enumeration is used as the type of Composite View attribute V::b2", L"b2",
                   {ItemCompositeViewAttribute, L"V", L"b2", 2}, ItemCompositeViewAttribute},
                  {L"The Enumeration is used as the type of Composite View attribute S::s2", L"s2",
                   {ItemCompositeViewAttribute, L"S", L"s2", 2}, ItemCompositeViewAttribute},
                  {L"The Quantity Type is used as the type of attribute V::b1", L"b1",
                   {ItemCompositeViewAttribute, L"V", L"b1", 4}, ItemCompositeViewAttribute},
                  {L"The Quantity Type is used as the type of attribute S::r2", L"r2",
                   {ItemCompositeViewAttribute, L"S", L"r2", 4}, ItemCompositeViewAttribute},
              }));
}

// An enumeration usage counts only for a view whose class exists, a quantity
// type usage for every view.
TEST_F(CompositeUsages, AViewWithoutItsClassGivesOnlyQuantityTypeUsages)
{
    Load();
    // Changes the class name only after Load. A further Combine would remove a view whose class is
    // not defined, so the test must not run one before it searches.
    View(L"V").GetPrimaryDefinition()->ClassName.Assign(L"Gone");
    CUsageInfo usages;
    View(L"V").FindEnumerationUsages(L"ServiceType", usages);
    EXPECT_EQ(usages.GetCount(), 0u);
    View(L"V").FindQuantityTypeUsages(L"Length", usages);
    // The one usage left is b1, whose quantity type is Length.
    EXPECT_EQ(usages.GetCount(), 1u);
}

} // namespace
