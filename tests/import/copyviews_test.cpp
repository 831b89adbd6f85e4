/*
 * Copies class views, composite views and bindings from a source store into items of a working
 * store and checks what arrives. A test loads the working store with LoadWork, makes or finds a
 * target and copies into it. New targets are then saved with the root and read into a separate
 * store, so a value that was set in memory but not written fails the check. Targets in a read-only
 * library are looked at in memory instead. Items are passed around as references into stores that
 * the fixture owns, so they are good for one test at most.
 */
#include "classstore/loadfixture.h"
#include "import/importviewcopies.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "platform/errorinfo.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::Text;

// A source store with a datasheet view (two levels of node views below it), a
// composite view and their binding, copied into new items of a working store
// whose classes the composite view's routes reach. Every check reads the
// working store's root file back after a save.
class CopyViewsTest : public vxtest::FixtureStoreTest {
protected:
    CopyViewsTest() : FixtureStoreTest("import_views"), guids_(0x500), scopedGuids_(guids_) {}

    // The source is the same for the tests, so it loads here. The working store waits for
    // LoadWork, because a test must first choose whether the include's file is locked. A fatal
    // failure in SetUp keeps the test body from running.
    void SetUp() override
    {
        ASSERT_EQ(source.LoadRootLibrary(set.WideFile("Source/Source.vxcl")).GetRootResult(), S_OK);
    }

    // The working store, with its include's file made read-only first when asked.
    void LoadWork(bool lockInclude = false)
    {
        // The mode changes before the load, so the library is read from a file that is already
        // read-only. 0444 still lets it be read.
        if (lockInclude) {
            ASSERT_EQ(::chmod(set.File("Work/Locked.vxci").c_str(), 0444), 0);
        }
        ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Work/Work.vxcl")).GetRootResult(), S_OK);
        // Lines written by the load are dropped, so a later check that the log is empty speaks of
        // the copy alone.
        log.Clear();
    }

    // The view goes into the root library, the one library SavedAndReloaded writes. A view made in
    // an include would be missing from the file read back.
    CCSClassView& NewView(const wchar_t* name)
    {
        CCSClassView* view = store.NewClassView(name, store.GetRootLibrary());
        EXPECT_NE(view, nullptr);
        return *view;
    }

    CCSCompositeView& NewComposite(const wchar_t* name)
    {
        CCSCompositeView* view = store.NewCompositeView(name, store.GetRootLibrary());
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // The reference is const, so a copy gets the source item as something to read and not to
    // change.
    template <class Item>
    const Item& SourceItem(const wchar_t* name) const
    {
        const Item* item = source.FindItem<Item>(name);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // A binding is reached through its class view, by the name of the composite view it leads to:
    // here the one from PumpDS to PumpCV.
    const CCSClassViewBinding& SourceBinding() const
    {
        const CCSClassViewBinding* binding = SourceItem<CCSClassView>(L"PumpDS").FindBindingByCompositeName(L"PumpCV");
        EXPECT_NE(binding, nullptr);
        return *binding;
    }

    // The working store's root saved, and read again into a store of its own.
    const CVXClassStore& SavedAndReloaded()
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(store.GetRootLibrary()->Save(writer), S_OK);
        // The new store replaces the one from an earlier call, and references into that one end
        // with it. Call this once in a test, after the last change to the working store.
        reloaded_ = std::make_unique<CVXClassStore>();
        EXPECT_EQ(reloaded_->LoadRootLibrary(set.WideFile("Work/Work.vxcl")).GetRootResult(), S_OK);
        return *reloaded_;
    }

    CVXClassStore source;

private:
    // Declared before scopedGuids_, which is built from it. Members are destroyed in reverse
    // order, so the counter also outlives the scope that uses it. Counting from a fixed start
    // gives new items the same GUIDs in each run.
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
    // Kept in the fixture so that the references SavedAndReloaded and Found hand out stay good
    // until the test ends.
    std::unique_ptr<CVXClassStore> reloaded_;
};

template <class Item>
const Item& Found(const CVXClassStore& store, const wchar_t* name)
{
    const Item* item = store.FindItem<Item>(name);
    EXPECT_NE(item, nullptr) << name;
    return *item;
}

// Names come back in the order GetAttributes gives them. Tests compare the whole vector, so an
// attribute that is missing, extra or out of place fails.
std::vector<std::wstring> AttributeNames(const CCSClassView& view)
{
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    return vxtest::ItemNames(attributes);
}

std::vector<std::wstring> AttributeNames(const CCSCompositeView& view)
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    view.GetAttributes(attributes);
    return vxtest::ItemNames(attributes);
}

// Follows two levels down from the copy: PumpDS refers through Nozzles to a node view, which
// refers through Flange to an inner one. At both levels the name must be new, and the parent view
// and parent attribute must be those of the copy, not of the source.
TEST_F(CopyViewsTest, NodeViewsBecomeNewHiddenViewsOfTheCopyAtEveryLevel)
{
    LoadWork();
    CopyClassView(SourceItem<CCSClassView>(L"PumpDS"), NewView(L"PumpDS"));

    const CVXClassStore& saved = SavedAndReloaded();
    const CCSClassView& view = Found<CCSClassView>(saved, L"PumpDS");
    // Lost is in the list although the view it refers to cannot be found in the source: a dead
    // reference does not drop the attribute.
    EXPECT_EQ(AttributeNames(view),
              (std::vector<std::wstring>{L"Flow", L"Note", L"Mode", L"Other", L"Nozzles", L"Lost"}));

    const CCSClassViewAttribute* nozzles = view.FindAttribute(L"Nozzles");
    ASSERT_NE(nozzles, nullptr);
    const CCSClassView* node = nozzles->GetReferencedClassView();
    ASSERT_NE(node, nullptr);
    EXPECT_NE(Text(node->GetName()), L"{5C000000-0000-0000-0000-0000000000A1}");
    EXPECT_EQ(node->GetParentView(), &view);
    EXPECT_EQ(node->GetParentAttribute(), nozzles);
    // Node views are hidden while the copied top view is visible, so the flag has to be set for
    // each view made and cannot be taken over from the parent.
    EXPECT_FALSE(node->GetPrimaryDefinition()->Visible);
    EXPECT_EQ(AttributeNames(*node), (std::vector<std::wstring>{L"Size", L"Flange"}));
    EXPECT_EQ(Text(node->FindAttribute(L"Size")->GetQuantityType()), L"PipeSize");

    const CCSClassViewAttribute* flange = node->FindAttribute(L"Flange");
    ASSERT_NE(flange, nullptr);
    const CCSClassView* inner = flange->GetReferencedClassView();
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(Text(inner->GetName()), L"{5C000000-0000-0000-0000-0000000000B1}");
    // Two levels with one name would make a lookup by name ambiguous, so a new name is needed for
    // each node view and not one for the whole copy.
    EXPECT_NE(Text(inner->GetName()), Text(node->GetName()));
    EXPECT_EQ(inner->GetParentView(), node);
    EXPECT_EQ(inner->GetParentAttribute(), flange);
    EXPECT_EQ(AttributeNames(*inner), (std::vector<std::wstring>{L"Rating"}));

    // The source's own hidden views never reach the working store.
    EXPECT_EQ(saved.FindItem<CCSClassView>(L"{5C000000-0000-0000-0000-0000000000A1}"), nullptr);
    EXPECT_EQ(saved.FindItem<CCSClassView>(L"{5C000000-0000-0000-0000-0000000000B1}"), nullptr);
}

// A name field as the tables give it: an empty name and none are the same.
std::wstring NameOrNone(const wchar_t* name) { return name != nullptr && *name != L'\0' ? name : L"<null>"; }

// One row of expected values for an attribute. The text "<null>" in a row means that the field
// must be empty or absent, as NameOrNone turns both into it.
struct ViewAttributeCase {
    const wchar_t* name;
    const wchar_t* multiplicity;
    AttributeType type;
    const wchar_t* quantityType;
    const wchar_t* units;
    const wchar_t* enumName;
    const wchar_t* classViewName;
};

TEST_F(CopyViewsTest, ViewAttributesTakeMultiplicityTypeAndWhatTheTypeUses)
{
    LoadWork();
    CopyClassView(SourceItem<CCSClassView>(L"PumpDS"), NewView(L"PumpDS"));
    const CCSClassView& view = Found<CCSClassView>(SavedAndReloaded(), L"PumpDS");

    // The type decides which names are filled: a Real has a quantity type and units, an
    // enumeration its enum name, an object its class view name, and a String none of them. Nozzles
    // has no row because its class view name is a new one, which the node view test follows
    // instead.
    const ViewAttributeCase cases[] = {
        // The root's extension gives no multiplicity; the included primary's "n" holds.
        {L"Flow", L"n", AttributeTypeReal, L"VolumeFlow", L"m3/h", L"<null>", L"<null>"},
        {L"Note", L"1", AttributeTypeString, L"<null>", L"<null>", L"<null>", L"<null>"},
        {L"Mode", L"1", AttributeTypeEnumeration, L"<null>", L"<null>", L"PumpModes", L"<null>"},
        {L"Other", L"1", AttributeTypeObject, L"<null>", L"<null>", L"<null>", L"OtherDS"},
        // A reference to a view the source lacks is copied as the name it gives.
        {L"Lost", L"1", AttributeTypeObject, L"<null>", L"<null>", L"<null>",
         L"{5C000000-0000-0000-0000-0000000000FF}"},
    };
    for (const ViewAttributeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name);
        const CCSClassViewAttribute* attribute = view.FindAttribute(c.name);
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(Text(attribute->GetMultiplicity()), c.multiplicity);
        EXPECT_EQ(attribute->GetDataType(), c.type);
        EXPECT_EQ(NameOrNone(attribute->GetQuantityType()), c.quantityType);
        EXPECT_EQ(NameOrNone(attribute->GetUnits()), c.units);
        EXPECT_EQ(NameOrNone(attribute->GetEnumName()), c.enumName);
        EXPECT_EQ(NameOrNone(attribute->GetClassViewName()), c.classViewName);
    }
    // Display name and description do not depend on the type, so one attribute is enough to check
    // them.
    const CCSClassViewAttribute* flow = view.FindAttribute(L"Flow");
    EXPECT_EQ(Text(flow->GetDisplayName()), L"Rated flow");
    EXPECT_EQ(Text(flow->GetDescription()), L"Flow at the rated point.");
}

TEST_F(CopyViewsTest, ViewTakesCommonPropertiesAndTrimmedApplicationFieldsButNotTheDate)
{
    LoadWork();
    CopyClassView(SourceItem<CCSClassView>(L"PumpDS"), NewView(L"PumpDS"));
    const CCSClassView& view = Found<CCSClassView>(SavedAndReloaded(), L"PumpDS");

    EXPECT_EQ(Text(view.GetDisplayName()), L"Pump datasheet");
    EXPECT_EQ(Text(view.GetDescription()), L"Rated duty of a pump.");
    EXPECT_EQ(Text(view.GetCategoryName()), L"Sheets");
    StringPairMap properties;
    view.GetCustomProperties(properties);
    EXPECT_EQ(vxtest::PairsOf(properties), (vxtest::TextPairs{{L"Owner", L"Ops"}}));

    // Application fields are read from the primary definition, while the name, description and
    // category above come from the view itself.
    const COMClassView* primary = view.GetPrimaryDefinition();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(Text(primary->Application), L"Datasheet Editor");
    // The texts are compared exactly and in order, so a blank left around a class name would fail
    // here.
    EXPECT_EQ(vxtest::Texts(primary->ApplicationClasses), (std::vector<std::wstring>{L"Compressor", L"Pump"}));
    EXPECT_EQ(Text(primary->ApplicationOwner), L"Process");
    EXPECT_EQ(Text(primary->ApplicationVersion), L"2.1");
    EXPECT_EQ(Text(primary->Usage), L"Design");
    EXPECT_EQ(Text(primary->Activity), L"Sizing");
    // The one application field that is not taken over: the new view has no date after the copy.
    EXPECT_TRUE(primary->ApplicationDate.IsEmpty());
    EXPECT_TRUE(primary->Visible);
}

// The target is found, not made, because its definition must lie in the locked include. The copy
// has to leave that definition alone, though the source has values for the same fields.
TEST_F(CopyViewsTest, ViewWithADefinitionInAReadOnlyLibraryKeepsItsApplicationFields)
{
    LoadWork(true);
    CCSClassView* locked = store.FindItem<CCSClassView>(L"LockedDS");
    ASSERT_NE(locked, nullptr);

    CopyClassView(SourceItem<CCSClassView>(L"PumpDS"), *locked);

    const COMClassView* primary = locked->GetPrimaryDefinition();
    EXPECT_EQ(Text(primary->Application), L"Kept");
    // The source has two application classes and the owner Process. Empty fields here show that a
    // locked definition is not filled in even where it has no value to lose.
    EXPECT_TRUE(primary->ApplicationClasses.empty());
    EXPECT_TRUE(primary->ApplicationOwner.IsEmpty());
    // The tests work on a copy of the fixture set, so the file is compared with the original in
    // the fixtures folder. No save runs in this test: a difference would come from the copy
    // itself.
    EXPECT_EQ(vxtest::ReadBytes(set.File("Work/Locked.vxci")),
              vxtest::ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/import_views/Work/Locked.vxci"));
}

struct CompositeAttributeCase {
    const wchar_t* name;
    const wchar_t* multiplicity;
    AttributeType type;
    const wchar_t* route;
    const wchar_t* quantityType;
    const wchar_t* enumName;
    const wchar_t* className;
};

// Reads a text field of the primary definition, chosen by a pointer to member, so that one helper
// serves both EnumName and ClassName. An attribute without a primary definition gives "<null>",
// the same as an empty field.
std::wstring PrimaryText(const CCSCompositeViewAttribute& attribute, OwnedString COMCompositeViewAttribute::*field)
{
    const COMCompositeViewAttribute* primary = attribute.GetPrimaryDefinition();
    return NameOrNone(primary != nullptr ? (primary->*field).c_str() : nullptr);
}

TEST_F(CopyViewsTest, CompositeAttributesTakeTheNamesOfTheClassAttributeTheirRouteReaches)
{
    LoadWork();
    CCSCompositeView& target = NewComposite(L"PumpCV");
    // Error information belongs to the thread and could be left from earlier calls. It is cleared
    // just before the copy, so that "(none)" afterwards says something about the copy.
    vx::com::SetErrorInfo(nullptr);
    CopyCompositeView(SourceItem<CCSCompositeView>(L"PumpCV"), target);
    // The failed routes were not checked: nothing of them is on the thread or in the log.
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");
    EXPECT_EQ(log.Lines(), std::vector<std::wstring>{});

    const CCSCompositeView& view = Found<CCSCompositeView>(SavedAndReloaded(), L"PumpCV");
    EXPECT_EQ(Text(view.GetPrimaryDefinition()->ClassName), L"Pump");
    EXPECT_EQ(Text(view.GetDescription()), L"Pump data for the datasheet.");
    EXPECT_EQ(AttributeNames(view), (std::vector<std::wstring>{L"Diameter", L"Mode", L"Driver", L"Tag", L"Unknown",
                                                                L"Malformed", L"Parts"}));

    // A route that reaches a typed class attribute wins over the source's own values, and the kind
    // reached decides which name is set: Length as quantity type, PumpModes as enum name, Motor as
    // class name. Casing.Diameter reaches nothing, so that attribute keeps its Real type and
    // Distance.
    const CompositeAttributeCase cases[] = {
        // Reaches Impeller.Diameter, a Real of Length: the source's Distance gives way.
        {L"Diameter", L"1", AttributeTypeReal, L"Impeller.Diameter", L"Length", L"<null>", L"<null>"},
        {L"Mode", L"1", AttributeTypeEnumeration, L"Mode", L"<null>", L"PumpModes", L"<null>"},
        {L"Driver", L"1", AttributeTypeObject, L"Motor", L"<null>", L"<null>", L"Motor"},
        // Reaches a String: the source's values stand.
        {L"Tag", L"1", AttributeTypeReal, L"Tag", L"Distance", L"<null>", L"<null>"},
        // Routes that do not resolve or parse are copied as text.
        {L"Unknown", L"1", AttributeTypeReal, L"Casing.Diameter", L"Distance", L"<null>", L"<null>"},
        {L"Malformed", L"1", AttributeTypeReal, L".Impeller.Diameter", L"Distance", L"<null>", L"<null>"},
        {L"Parts", L"n", AttributeTypeString, L"<null>", L"<null>", L"<null>", L"<null>"},
    };
    for (const CompositeAttributeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name);
        const CCSCompositeViewAttribute* attribute = view.FindAttribute(c.name);
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(Text(attribute->GetMultiplicity()), c.multiplicity);
        EXPECT_EQ(attribute->GetDataType(), c.type);
        EXPECT_EQ(NameOrNone(attribute->GetRoute()), c.route);
        EXPECT_EQ(NameOrNone(attribute->GetQuantityType()), c.quantityType);
        EXPECT_EQ(PrimaryText(*attribute, &COMCompositeViewAttribute::EnumName), c.enumName);
        EXPECT_EQ(PrimaryText(*attribute, &COMCompositeViewAttribute::ClassName), c.className);
    }
}

// The source view names the class Pump. LockedCV must still name Motor, since its primary
// definition lies in the read-only include.
TEST_F(CopyViewsTest, CompositeViewWithADefinitionInAReadOnlyLibraryKeepsItsClassName)
{
    LoadWork(true);
    CCSCompositeView* locked = store.FindItem<CCSCompositeView>(L"LockedCV");
    ASSERT_NE(locked, nullptr);

    CopyCompositeView(SourceItem<CCSCompositeView>(L"PumpCV"), *locked);

    EXPECT_EQ(Text(locked->GetPrimaryDefinition()->ClassName), L"Motor");
}

// Both views are copied before the binding is made, so the attributes named in its mappings, such
// as Flow and Tag, exist by then.
TEST_F(CopyViewsTest, BindingTakesFlagsAndEffectiveMappingsOverTheTargetsOwn)
{
    LoadWork();
    CCSClassView& view = NewView(L"PumpDS");
    CopyClassView(SourceItem<CCSClassView>(L"PumpDS"), view);
    CCSCompositeView& composite = NewComposite(L"PumpCV");
    CopyCompositeView(SourceItem<CCSCompositeView>(L"PumpCV"), composite);
    CCSClassViewBinding* binding = view.CreateViewBinding(&composite, nullptr);
    ASSERT_NE(binding, nullptr);
    // Gives the target a mapping that the copy has to replace. Flow goes to Tag here and must end
    // at Parts; a copy that only added missing mappings would leave Tag.
    ASSERT_EQ(binding->SetMapping(L"Flow", L"Tag"), EditResult::Written);

    CopyClassViewBinding(SourceBinding(), *binding);

    const CVXClassStore& saved = SavedAndReloaded();
    const CCSClassViewBinding* copy = Found<CCSClassView>(saved, L"PumpDS").FindBindingByCompositeName(L"PumpCV");
    ASSERT_NE(copy, nullptr);
    StringPairMap mappings;
    copy->GetMappings(mappings);
    // The root's extension of the source maps Flow to Parts over its base's Diameter.
    EXPECT_EQ(vxtest::PairsOf(mappings),
              (vxtest::TextPairs{{L"Flow", L"Parts"}, {L"Mode", L"Mode"}, {L"Note", L"Parts"}}));
    const COMClassViewBinding* primary = copy->GetPrimaryDefinition();
    EXPECT_TRUE(primary->Read);
    EXPECT_FALSE(primary->Write);
    EXPECT_TRUE(primary->MultiMap);
}

// The source binding has Read and MultiMap set, so false here means that the copy left the locked
// flags alone. Write is not checked, because it is off in the source as well and would tell
// nothing.
TEST_F(CopyViewsTest, BindingWithADefinitionInAReadOnlyLibraryKeepsItsFlags)
{
    LoadWork(true);
    CCSClassView* view = store.FindItem<CCSClassView>(L"LockedDS");
    ASSERT_NE(view, nullptr);
    CCSClassViewBinding* locked = view->FindBindingByCompositeName(L"LockedCV");
    ASSERT_NE(locked, nullptr);

    CopyClassViewBinding(SourceBinding(), *locked);

    const COMClassViewBinding* primary = locked->GetPrimaryDefinition();
    EXPECT_FALSE(primary->Read);
    EXPECT_FALSE(primary->MultiMap);
}

// RingDS refers through Loop to a node view whose attribute Back refers to that same node view.
// Following Back again would not end, so the second meeting must stop the descent.
TEST_F(CopyViewsTest, NodeViewLeadingBackToItselfIsCopiedOnceAndThenNamed)
{
    CVXClassStore ring;
    ASSERT_EQ(ring.LoadRootLibrary(set.WideFile("Source/Ring.vxcl")).GetRootResult(), S_OK);
    const CCSClassView* sourceView = ring.FindItem<CCSClassView>(L"RingDS");
    ASSERT_NE(sourceView, nullptr);
    LoadWork();

    CopyClassView(*sourceView, NewView(L"RingDS"));

    const CCSClassView& view = Found<CCSClassView>(SavedAndReloaded(), L"RingDS");
    const CCSClassView* node = view.FindAttribute(L"Loop")->GetReferencedClassView();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetParentAttribute(), view.FindAttribute(L"Loop"));
    const CCSClassViewAttribute* back = node->FindAttribute(L"Back");
    ASSERT_NE(back, nullptr);
    // Back holds the name that the node view has in the source, copied as text. It is not changed
    // to the new name of the copied node.
    EXPECT_EQ(Text(back->GetClassViewName()), L"{5D000000-0000-0000-0000-0000000000A1}");
}

} // namespace
