/*
 * Merges items of a source store into the matching items of a work store W and checks what the
 * merge leaves behind, for class views, composite views and class view bindings. A test first
 * loads both stores, fetches the two items by the same name, and passes them with a context to the
 * merge function, which changes the work item in place. The parameterized tests then compare the
 * complete log and the names or mappings of the work item, with skip keys and the overwrite flag
 * varied by row. The file tests save the work root instead and compare it with an expected
 * library, and one follows node views that form a ring.
 */
#include "import/importmerges.h"

#include "import/impmergetestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;

using Lines = std::vector<std::wstring>;

// Serves class views and composite views alike: the call of FindAttribute stands inside decltype
// and is never run, it only yields the attribute type that GetAttributes needs. The names come
// back in the order GetAttributes gives, so the comparisons check order too.
template <class View>
std::vector<std::wstring> AttributeNames(const View& view)
{
    std::vector<typename std::remove_pointer_t<decltype(view.FindAttribute(L""))>*> attributes;
    view.GetAttributes(attributes);
    std::vector<std::wstring> names;
    for (const auto* attribute : attributes) names.emplace_back(attribute->GetName());
    return names;
}

// Flattens the mappings into text such as "Flow->Diameter", in the order of the map, so that a row
// can list them as plain strings.
std::vector<std::wstring> Mappings(const CCSClassViewBinding& binding)
{
    StringPairMap map;
    binding.GetMappings(map);
    std::vector<std::wstring> pairs;
    for (const StringPair& pair : map) pairs.push_back(Text(pair.name) + L"->" + Text(pair.value));
    return pairs;
}

struct ViewCase {
    const char* label;
    bool overwrite;
    // Keys of the form ViewAttr!view!attribute; an attribute named by one is left out of the
    // merge.
    std::vector<const wchar_t*> skipKeys;
    // The whole log in order, so one line too many fails the row as well as a missing one.
    Lines lines;
    std::vector<std::wstring> attributes;
    // Names expected in the node view that Nozzles refers to, not in PumpDS itself.
    std::vector<std::wstring> nodeAttributes;
};

class MergeClassViewTest : public vxtest::ImportMergeTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // The attribute must exist in the view and refer to a node view. The check is an EXPECT
    // because the ASSERT macros can only be used in functions returning void.
    const CCSClassView& NodeOf(const CCSClassView& view, const wchar_t* attribute)
    {
        const CCSClassView* node = view.FindAttribute(attribute)->GetReferencedClassView();
        EXPECT_NE(node, nullptr);
        return *node;
    }
};

// The source's PumpDS against W's: Flow with another display name, Note a
// String in the source but an Integer in W, the node attribute Nozzles whose
// node view has Rating in both and Size in the source only, and Speed in the
// source only.
TEST_P(MergeClassViewTest, MergesNodeViewsAndAddsMissingAttributes)
{
    LoadBoth();
    const ViewCase& row = GetParam();
    ImportContext context = Context(row.overwrite);
    // The keys have to be in the context before the merge runs, as it takes its decisions from
    // them.
    for (const wchar_t* key : row.skipKeys) context.skipKeys.Add(key);
    CCSClassView& view = WorkItem<CCSClassView>(L"PumpDS");
    MergeClassView(context, SourceItem<CCSClassView>(L"PumpDS"), view);

    EXPECT_EQ(log.Lines(), row.lines);
    EXPECT_EQ(AttributeNames(view), row.attributes);
    EXPECT_EQ(AttributeNames(NodeOf(view, L"Nozzles")), row.nodeAttributes);
    // A differing data type is only reported, by the line with [3]; W keeps Integer in each row,
    // although the source has String.
    EXPECT_EQ(view.FindAttribute(L"Note")->GetDataType(), AttributeTypeInteger);
}

// Both rows run with overwrite off, and display names are still overridden. The lines of Nozzles
// lie between the opening and closing line of PumpDS, because a node view is merged when its
// attribute is reached. In SkipKeys the key for Flow removes its display name line but not the
// attribute, which W already has, while the keys for Speed and Size keep those two from being
// added. The spellings pumpds and SPEED show that case does not matter in a key.
INSTANTIATE_TEST_SUITE_P(
    PumpDS, MergeClassViewTest,
    ::testing::Values(
        ViewCase{"NoKeys",
                 false,
                 {},
                 {L"[2] Overriding Display Name for ClassView PumpDS",
                  L"[2] Checking attributes of Class View PumpDS...",
                  L"[2] Overriding Display Name for Class View Attribute Flow",
                  L"[3] Data type for Class View attribute Note does not match",
                  L"[2] Checking attributes of Class View PumpDS.Nozzles...",
                  L"[2] Overriding Display Name for Class View Attribute Rating",
                  L"[2] Adding attribute Size to Class View PumpDS.Nozzles",
                  L"[2] Checking attributes of Class View PumpDS.Nozzles...complete",
                  L"[2] Adding attribute Speed to Class View PumpDS",
                  L"[2] Checking attributes of Class View PumpDS...complete"},
                 {L"Flow", L"Note", L"Nozzles", L"Speed"},
                 {L"Rating", L"Size"}},
        // A node view's attributes are keyed by the source node view's name,
        // the text of its GUID.
        ViewCase{"SkipKeys",
                 false,
                 {L"ViewAttr!pumpds!SPEED", L"ViewAttr!{5C000000-0000-0000-0000-0000000000A1}!Size",
                  L"ViewAttr!PumpDS!Flow"},
                 {L"[2] Overriding Display Name for ClassView PumpDS",
                  L"[2] Checking attributes of Class View PumpDS...",
                  L"[3] Data type for Class View attribute Note does not match",
                  L"[2] Checking attributes of Class View PumpDS.Nozzles...",
                  L"[2] Overriding Display Name for Class View Attribute Rating",
                  L"[2] Checking attributes of Class View PumpDS.Nozzles...complete",
                  L"[2] Checking attributes of Class View PumpDS...complete"},
                 {L"Flow", L"Note", L"Nozzles"},
                 {L"Rating"}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.label); });

// Fixture for the tests that run once, without a table of rows.
class MergeViewFileTest : public vxtest::ImportMergeTest {};

// The added node attribute goes into W's node view, the added Speed into
// PumpDS, each a copy of the source's with a GUID of its own.
TEST_F(MergeViewFileTest, MergedClassViewIsWrittenToItsOwnDefinitions)
{
    LoadBoth();
    MergeClassView(Context(false), SourceItem<CCSClassView>(L"PumpDS"), WorkItem<CCSClassView>(L"PumpDS"));

    // The complete saved library is compared, so a change in the order of the attributes or in
    // anything else that is written fails here, even where the log would look the same.
    EXPECT_EQ(SavedBytes(Root()), Expected("W_PumpDS.vxcl"));
}

// The node views of RingDS point back at themselves in both stores: the merge
// goes through each once and ends.
TEST_F(MergeViewFileTest, NodeViewRingIsMergedOnce)
{
    LoadBoth();
    CCSClassView& ring = WorkItem<CCSClassView>(L"RingDS");
    MergeClassView(Context(false), SourceItem<CCSClassView>(L"RingDS"), ring);

    // RingDS and its node view Loop are each opened and closed once. Back gets no checking line of
    // its own; following it again would repeat these lines without end.
    EXPECT_EQ(log.Lines(), (Lines{L"[2] Checking attributes of Class View RingDS...",
                                  L"[2] Checking attributes of Class View RingDS.Loop...",
                                  L"[2] Adding attribute Mark to Class View RingDS.Loop",
                                  L"[2] Checking attributes of Class View RingDS.Loop...complete",
                                  L"[2] Checking attributes of Class View RingDS...complete"}));
    const CCSClassView* node = ring.FindAttribute(L"Loop")->GetReferencedClassView();
    // Stops the test here, since the next line dereferences the node view.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(AttributeNames(*node), (std::vector<std::wstring>{L"Back", L"Mark"}));
}

// The composite view's attributes both have get the common merge only; the
// missing one is added. The lines have no closing one.
struct CompositeCase {
    const char* label;
    // Turning this on adds the override of the view's description and changes nothing else in
    // these rows.
    bool overwrite;
    // Keys of the form CompAttr!view!attribute.
    std::vector<const wchar_t*> skipKeys;
    Lines lines;
    std::vector<std::wstring> attributes;
};

// Runs the composite view merge once for each CompositeCase.
class MergeCompositeViewTest : public vxtest::ImportMergeTest,
                               public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(MergeCompositeViewTest, AddsMissingAttributesAndKeepsTheClass)
{
    LoadBoth();
    const CompositeCase& row = GetParam();
    ImportContext context = Context(row.overwrite);
    for (const wchar_t* key : row.skipKeys) context.skipKeys.Add(key);
    CCSCompositeView& view = WorkItem<CCSCompositeView>(L"PumpCV");
    MergeCompositeView(context, SourceItem<CCSCompositeView>(L"PumpCV"), view);

    EXPECT_EQ(log.Lines(), row.lines);
    EXPECT_EQ(AttributeNames(view), row.attributes);
    // Diameter exists in W before the merge, and its route has to be Tag afterwards in each row,
    // also with overwrite on.
    EXPECT_EQ(Text(view.FindAttribute(L"Diameter")->GetRoute()), L"Tag");
}

// FlagsOff and FlagsOn differ by the description line alone: the custom property Unit=mm and the
// attribute Speed are added either way. In SkipKeys the key for Diameter suppresses the custom
// property and the key for Speed the addition, which leaves just the opening line. That line is
// written before any attribute is looked at, so keys do not affect it.
INSTANTIATE_TEST_SUITE_P(
    PumpCV, MergeCompositeViewTest,
    ::testing::Values(CompositeCase{"FlagsOff",
                                    false,
                                    {},
                                    {L"[2] Checking attributes of Composite View PumpCV...",
                                     L"[2] Adding custom property (Unit=mm) to Composite View Attribute Diameter",
                                     L"[2] Adding attribute Speed to Composite View PumpCV"},
                                    {L"Diameter", L"Speed"}},
                      CompositeCase{"FlagsOn",
                                    true,
                                    {},
                                    {L"[2] Overriding Description for CompositeView PumpCV",
                                     L"[2] Checking attributes of Composite View PumpCV...",
                                     L"[2] Adding custom property (Unit=mm) to Composite View Attribute Diameter",
                                     L"[2] Adding attribute Speed to Composite View PumpCV"},
                                    {L"Diameter", L"Speed"}},
                      CompositeCase{"SkipKeys",
                                    false,
                                    {L"CompAttr!PumpCV!Speed", L"CompAttr!pumpcv!diameter"},
                                    {L"[2] Checking attributes of Composite View PumpCV..."},
                                    {L"Diameter"}}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return std::string(info.param.label); });

// Flow is mapped in both (to another target in the source): W keeps its own.
// Note is mapped in the source only.
struct BindingCase {
    const char* label;
    // Keys of the form BindingLink!binding!attribute, where the attribute is the left side of the
    // mapping.
    std::vector<const wchar_t*> skipKeys;
    Lines lines;
    // Expected mappings in the text form that Mappings builds.
    std::vector<std::wstring> mappings;
};

// Runs the binding merge once for each BindingCase, with overwrite off throughout.
class MergeBindingTest : public vxtest::ImportMergeTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(MergeBindingTest, AddsMappingsOfAttributesTheTargetDoesNotMap)
{
    LoadBoth();
    const BindingCase& row = GetParam();
    ImportContext context = Context(false);
    for (const wchar_t* key : row.skipKeys) context.skipKeys.Add(key);
    // A binding is found by the names of its class view and its composite view joined with "::".
    CCSClassViewBinding& binding = WorkItem<CCSClassViewBinding>(L"PumpDS::PumpCV");
    MergeClassViewBinding(context, SourceItem<CCSClassViewBinding>(L"PumpDS::PumpCV"), binding);

    EXPECT_EQ(log.Lines(), row.lines);
    EXPECT_EQ(Mappings(binding), row.mappings);
    // The flags stay as W has them.
    EXPECT_FALSE(binding.GetPrimaryDefinition()->MultiMap);
    EXPECT_FALSE(binding.GetPrimaryDefinition()->Write);
}

// Flow produces no log line although the source maps it elsewhere, as a mapping that W has is left
// alone without a report. Note may go to Diameter even though Flow already does, so several
// attributes can share one target. With the key, again matched in any case, nothing is added and
// the log stays empty.
INSTANTIATE_TEST_SUITE_P(
    PumpBinding, MergeBindingTest,
    ::testing::Values(
        BindingCase{"NoKeys",
                    {},
                    {L"[2] Adding new mapping Note -> Diameter to Class View Binding PumpDS::PumpCV"},
                    {L"Flow->Diameter", L"Note->Diameter"}},
        BindingCase{"SkipKeys", {L"BindingLink!pumpds::pumpcv!NOTE"}, {}, {L"Flow->Diameter"}}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.label); });

// Both merges change the same loaded root before it is saved, so a single expected file covers the
// added Speed, the custom property of Diameter and the new mapping of Note.
TEST_F(MergeViewFileTest, MergedCompositeViewAndBindingAreWrittenToTheirDefinitions)
{
    LoadBoth();
    MergeCompositeView(Context(false), SourceItem<CCSCompositeView>(L"PumpCV"), WorkItem<CCSCompositeView>(L"PumpCV"));
    MergeClassViewBinding(Context(false), SourceItem<CCSClassViewBinding>(L"PumpDS::PumpCV"),
                          WorkItem<CCSClassViewBinding>(L"PumpDS::PumpCV"));

    EXPECT_EQ(SavedBytes(Root()), Expected("W_PumpCV.vxcl"));
}

} // namespace
