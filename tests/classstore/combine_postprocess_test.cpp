/*
 * Checks the post-processing step of a combine, in which items without a primary definition, or
 * with references to something undefined, leave the store and often their library too. The tests
 * build libraries in memory through the fixture, call store.Combine() and then look at the log
 * lines of that step, the store's index or the definitions left in the libraries. An empty first
 * GUID followed by a second one makes a definition an extension of the primary with that second
 * GUID. The order of the log lines matters, because an index is visited from its end and one
 * removal can cause another.
 */
#include "classstore/combinefixture.h"
#include "classstore/csclass.h"
#include "objectmodel/guidsource.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Named;
using vxtest::TestGuid;
using vxtest::Texts;
using ::testing::ElementsAre;

// gtest builds a new fixture for every test, so the store, the root library and the log transcript
// are never shared between two of them.
class PostProcess : public vxtest::MemoryStoreTest {
protected:
    // Only the lines of the post-processing, in order.
    std::vector<std::wstring> PostProcessLines() const
    {
        const std::vector<std::wstring> lines = log.Lines();
        // Both searches stop at the first match in the whole transcript. A test that combines
        // twice and wants the lines of the second run has to clear the log in between, or it gets
        // those of the first run again.
        auto first = std::find(lines.begin(), lines.end(), L"[1]     Post process items");
        auto last = std::find(lines.begin(), lines.end(), L"[2] Combining Class Libraries...finished");
        // A missing marker gives an empty list and no failure here; the matcher in the calling
        // test then reports the lines it lacks.
        if (first == lines.end() || last == lines.end()) return {};
        // The range begins after the heading and ends before the closing line, so neither marker
        // is part of the result.
        return std::vector<std::wstring>(first + 1, last);
    }
};

// Zulu is derived from Alpha, which only has an extension. Alpha is settled
// first although it stands before Zulu in the index, visited from the end.
TEST_F(PostProcess, BaseQuantityTypesAreSettledBeforeDerivedOnes)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    // The primary GUID is empty, so Alpha has no primary in any library and cannot stay.
    Named(a.AddQuantityType(), L"Alpha", {}, TestGuid(1));
    // Zulu has a primary of its own and goes only because of its base name, as the second log line
    // says.
    Named(a.AddQuantityType(), L"Zulu", TestGuid(2)).BaseTypeName.Assign(L"Alpha");
    store.Combine();
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[3]     Removing Quantity Type Alpha, it is no longer in any included library",
                            L"[3]     Removing Quantity Type Zulu, it is derived from the Quantity Type Alpha that is "
                            L"not in any included library"));
    // The definitions have left the library as well, both the extension of Alpha and the primary
    // of Zulu, and this is what marks the library as modified.
    EXPECT_TRUE(a.QuantityTypes.empty());
    EXPECT_TRUE(a.IsModified());
    EXPECT_TRUE(store.Index<CCSQuantityType>().empty());
}

// Both libraries hold undefined references for Length. Those in the class store (.vxcs) stay and
// get no log line; those in the root are removed one by one, from the last entry to the first:
// si2, SI, Gone.
TEST_F(PostProcess, UndefinedUnitReferencesLeaveWritableLibrariesOnly)
{
    COMVXClassLibrary& units = AddIncluded(L"Units.vxcs");
    COMQuantityType& length = Named(units.AddQuantityType(), L"Length", TestGuid(1));
    Named(length.AddUOM(), L"m", TestGuid(2));
    // Gone is no defined Unit Set and zz is no defined unit, so the class store has one undefined
    // entry of each kind that must survive.
    length.UnitSetUOMs.SetAt(L"Gone", L"m");
    length.UOMDisplayOrder.Add(OwnedString(L"zz"));
    // SI has to exist, so that the entry for it in the extension fails on its unit zz and not on
    // the set.
    Named(Root().AddUnitSet(), L"SI", TestGuid(3));
    COMQuantityType& extension = Named(Root().AddQuantityType(), L"Length", {}, TestGuid(1));
    extension.UnitSetUOMs.SetAt(L"Gone", L"m");
    extension.UnitSetUOMs.SetAt(L"SI", L"zz");
    extension.UnitSetUOMs.SetAt(L"si2", L"m");
    // Differs from the defined unit m in case only, so it is kept with its own spelling; yd
    // matches no unit and goes.
    extension.UOMDisplayOrder.Add(OwnedString(L"M"));
    extension.UOMDisplayOrder.Add(OwnedString(L"yd"));
    store.Combine();
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[3]     Removing unit default for undefined Unit Set si2 from Quantity Type Length",
                            L"[3]     Removing undefined UOM zz used in Unit Set SI from Quantity Type Length",
                            L"[3]     Removing unit default for undefined Unit Set Gone from Quantity Type Length",
                            L"[3]     Removing undefined Unit yd from the Display Order for Quantity Type Length"));
    EXPECT_TRUE(extension.UnitSetUOMs.empty());
    EXPECT_THAT(Texts(extension.UOMDisplayOrder), ElementsAre(L"M"));
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(length.UnitSetUOMs.size(), 1u);
    EXPECT_THAT(Texts(length.UOMDisplayOrder), ElementsAre(L"zz"));
    EXPECT_FALSE(units.IsModified());
}

// The first combine creates the items for kg and lb. Once lb is gone from the library, the second
// combine has to remove its item while Mass and kg stay.
TEST_F(PostProcess, UnitsWithoutPrimaryLeaveTheirQuantityType)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMQuantityType& mass = Named(a.AddQuantityType(), L"Mass", TestGuid(1));
    Named(mass.AddUOM(), L"kg", TestGuid(2));
    Named(mass.AddUOM(), L"lb", TestGuid(3));
    store.Combine();
    // Takes out lb, the unit added last. The primary of Mass itself is still there, so the loss is
    // reported for its units and not for the quantity type.
    mass.UOMs.pop_back();
    // Without this, PostProcessLines would return the lines of the first combine, where nothing
    // had been removed yet.
    log.Clear();
    store.Combine();
    EXPECT_THAT(PostProcessLines(), ElementsAre(L"[3]     Some Units of Measure of Quantity Type Mass have been "
                                                L"removed as they are no longer in any included library"));
    ASSERT_EQ(store.FindQuantityType(L"Mass")->GetOwnUOMs().size(), 1u);
}

TEST_F(PostProcess, UnitSetWithoutPrimaryTakesItsExtensionsAlong)
{
    Named(Root().AddUnitSet(), L"Site", {}, TestGuid(1));
    store.Combine();
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[3]     Removing Unit Set Site, it is no longer in any included library"));
    EXPECT_TRUE(Root().UnitSets.empty());
    EXPECT_TRUE(Root().IsModified());
}

// An include that names no library may hold the primary: the extension stays
// and its library is not touched.
TEST_F(PostProcess, WhileAnIncludeIsMissingOrphanedDefinitionsStay)
{
    // No library of this name is added, so the include stays unresolved during the first combine.
    Include(Root(), L"Missing.vxci");
    Named(Root().AddUnitSet(), L"Site", {}, TestGuid(1));
    COMQuantityType& length = Named(Root().AddQuantityType(), L"Length", TestGuid(2));
    // With every include present this entry would be removed, since no Unit Set Gone is defined.
    // Here it is kept and the log says why.
    length.UnitSetUOMs.SetAt(L"Gone", L"m");
    store.Combine();
    EXPECT_TRUE(store.KeepsOrphanedDefinitions());
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[3]     Unit references of Quantity Type Length that seem undefined are kept, as an "
                            L"included library did not load",
                            L"[3]     Removing Unit Set Site, it is no longer in any included library",
                            L"[3]     The definitions of Site stay in their libraries, as an included library did not "
                            L"load"));
    // The logged removal concerns the item in the store only. The extension is still in the root,
    // and since nothing was written the root is not modified.
    EXPECT_EQ(Root().UnitSets.size(), 1u);
    EXPECT_EQ(length.UnitSetUOMs.size(), 1u);
    EXPECT_FALSE(Root().IsModified());
    // With the unresolved include gone, nothing is missing any more. The same extension now counts
    // as an orphan, and the second combine deletes it.
    Root().Includes.clear();
    store.Combine();
    EXPECT_FALSE(store.KeepsOrphanedDefinitions());
    EXPECT_TRUE(Root().UnitSets.empty());
}

// Orphan goes for lack of a primary and PumpComposite for lack of its class, as no library defines
// Pump. The binding then falls in turn although its class view exists, which works because
// bindings are judged after the composite views.
TEST_F(PostProcess, CompositeViewNeedsAPrimaryAndItsClass)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    Named(a.AddCompositeView(), L"Orphan", {}, TestGuid(1));
    Named(a.AddCompositeView(), L"PumpComposite", TestGuid(2)).ClassName.Assign(L"Pump");
    COMClassView& view = Named(Root().AddClassView(), L"Sheet", TestGuid(3));
    // A visible view needs no parent, so Sheet stays and the composite alone decides about the
    // binding.
    view.Visible = true;
    COMClassViewBinding& binding = Named(Root().AddClassViewBinding(), L"Sheet::PumpComposite", TestGuid(4));
    binding.ClassViewName.Assign(L"Sheet");
    binding.CompositeName.Assign(L"PumpComposite");
    store.Combine();
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[3]     Removing composite PumpComposite, the class Pump is not defined",
                            L"[3]     Removing composite view Orphan, it is no longer in any included library",
                            L"[3]     Removing Class View Binding Sheet::PumpComposite, the Composite View "
                            L"PumpComposite is not defined"));
    // Library A began with two composite view definitions; one is left, and the change marks the
    // library as modified.
    EXPECT_EQ(a.CompositeViews.size(), 1u);
    EXPECT_TRUE(Root().ClassViewBindings.empty());
    EXPECT_TRUE(a.IsModified());
}

TEST_F(PostProcess, BindingNeedsItsClassViewAndStaysListedByBothViews)
{
    Named(Root().AddClass(), L"Pump", TestGuid(1));
    Named(Root().AddCompositeView(), L"PumpComposite", TestGuid(2)).ClassName.Assign(L"Pump");
    Named(Root().AddClassView(), L"Sheet", TestGuid(3));
    for (const wchar_t* viewName : {L"Sheet", L"Gone"}) {
        // Named gives both bindings GUID 4 and the bare view name; the lines below replace both
        // values.
        COMClassViewBinding& binding = Named(Root().AddClassViewBinding(), viewName, TestGuid(4));
        binding.Name.Assign((std::wstring(viewName) + L"::PumpComposite").c_str());
        binding.ClassViewName.Assign(viewName);
        binding.CompositeName.Assign(L"PumpComposite");
        // The first letter keeps the GUIDs apart: S gives TestGuid(83) and G gives TestGuid(71),
        // neither of which is used by the definitions above.
        binding.PrimaryGUID = TestGuid(viewName[0]);
    }
    store.Combine();
    EXPECT_THAT(PostProcessLines(), ElementsAre(L"[3]     Removing Class View Binding Gone::PumpComposite, the "
                                                L"Class View Gone is not defined"));
    std::vector<CCSClassViewBinding*> viewBindings;
    store.FindItem<CCSClassView>(L"Sheet")->GetBindings(viewBindings);
    std::vector<CCSClassViewBinding*> compositeBindings;
    store.FindItem<CCSCompositeView>(L"PumpComposite")->GetBindings(compositeBindings);
    ASSERT_EQ(viewBindings.size(), 1u);
    // This compares pointers: the class view and the composite view list the very same binding
    // item.
    EXPECT_EQ(compositeBindings, viewBindings);
    EXPECT_EQ(Root().ClassViewBindings.size(), 1u);
}

// The item takes the new GUID at once; a class store is never changed.
TEST_F(PostProcess, BindingWithoutGuidGetsOneOutsideClassStores)
{
    // Makes new GUIDs predictable: the first one handed out is built from 0x100, which is the text
    // expected below. The source has to be installed before the combine that asks for a GUID.
    SequentialGuidSource guids(0x100);
    const ScopedGuidSource installed(guids);
    COMVXClassLibrary& compiled = AddIncluded(L"Base.vxcs");
    // The class, the composite view and both class views are in the root, so neither binding can
    // leave for want of something it refers to.
    Named(Root().AddClass(), L"Pump", TestGuid(1));
    Named(Root().AddCompositeView(), L"PumpComposite", TestGuid(2)).ClassName.Assign(L"Pump");
    Named(Root().AddClassView(), L"Sheet", TestGuid(3));
    Named(Root().AddClassView(), L"Other", TestGuid(4));
    // PrimaryGUID is not set, so both bindings enter the combine with a null GUID.
    const auto bind = [](COMVXClassLibrary& library, const wchar_t* viewName) -> COMClassViewBinding& {
        COMClassViewBinding& binding = library.AddClassViewBinding();
        binding.Name.Assign((std::wstring(viewName) + L"::PumpComposite").c_str());
        binding.ClassViewName.Assign(viewName);
        binding.CompositeName.Assign(L"PumpComposite");
        return binding;
    };
    const COMClassViewBinding& writable = bind(Root(), L"Sheet");
    const COMClassViewBinding& frozen = bind(compiled, L"Other");
    store.Combine();
    EXPECT_EQ(vx::com::GuidToText(writable.PrimaryGUID), L"{00000000-0000-0000-0000-000000000100}");
    // The item was built from the definition before the GUID was made, so it has to be updated in
    // the same combine and not at the next one.
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"Sheet::PumpComposite")->GetGUID(), writable.PrimaryGUID);
    EXPECT_TRUE(Root().IsModified());
    // The binding in the class store stays in the index with its null GUID; a missing GUID is no
    // reason for removal.
    EXPECT_TRUE(frozen.PrimaryGUID.IsNull());
    EXPECT_TRUE(store.FindItem<CCSClassViewBinding>(L"Other::PumpComposite")->GetGUID().IsNull());
    EXPECT_FALSE(compiled.IsModified());
}

// The index is visited from its end, so the views are judged in the order Top, Shown, Lost,
// Hidden. Top is in order and gets no line; the other three give the log lines in that sequence.
TEST_F(PostProcess, HiddenViewsNeedTheirNodes)
{
    COMClassView& top = Named(Root().AddClassView(), L"Top", TestGuid(1));
    Named(top.AddAttribute(), L"Node", TestGuid(2));
    COMClassView& hiddenOrphan = Named(Root().AddClassView(), L"Hidden", TestGuid(3));
    hiddenOrphan.Visible = false;
    COMClassView& lostParent = Named(Root().AddClassView(), L"Lost", TestGuid(4));
    lostParent.Visible = false;
    // No view has GUID 99. Attribute GUID 2 does exist, but it belongs to Top, and that does not
    // save the view.
    lostParent.ParentViewGUID = TestGuid(99);
    lostParent.ParentAttributeGUID = TestGuid(2);
    COMClassView& visibleNode = Named(Root().AddClassView(), L"Shown", TestGuid(5));
    // View and attribute both resolve to Top.Node, so the link is good and only the visible flag
    // is wrong. It is corrected and the view stays.
    visibleNode.ParentViewGUID = TestGuid(1);
    visibleNode.ParentAttributeGUID = TestGuid(2);
    store.Combine();
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[1]     Correcting visiblity flag of class view node Top.Node",
                            L"[3]     Removing class view Lost, it was the hidden view of a Class View that no longer "
                            L"exists",
                            L"[3]     Removing class view Hidden, it was the hidden view of a Class View Node that no "
                            L"longer exists"));
    EXPECT_FALSE(visibleNode.Visible);
    // Top and the corrected Shown are left; the definitions of Hidden and Lost were deleted from
    // the root.
    EXPECT_EQ(Root().ClassViews.size(), 2u);
}

// The views that leave are taken out of the index together at the end of the
// pass; the ones visited after a view that leaves still judge it as gone, and
// the index keeps the others in order.
TEST_F(PostProcess, ViewsThatLeaveTogetherLeaveTheOthersInOrder)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMClassView& gone = Named(a.AddClassView(), L"B-Top", TestGuid(1));
    Named(gone.AddAttribute(), L"Node", TestGuid(2));
    COMClassView& top = Named(Root().AddClassView(), L"D-Top", TestGuid(5));
    Named(top.AddAttribute(), L"Node", TestGuid(6));
    Named(Root().AddClassView(), L"C-Keep", TestGuid(7));
    // Adds a hidden view that hangs on an attribute of a parent view, both given by GUID number:
    // E-Node with 5 and 6 hangs on D-Top.Node.
    const auto node = [this](const wchar_t* name, std::uint32_t guid, std::uint32_t parent, std::uint32_t attribute) {
        COMClassView& view = Named(Root().AddClassView(), name, TestGuid(guid));
        view.Visible = false;
        view.ParentViewGUID = TestGuid(parent);
        view.ParentAttributeGUID = TestGuid(attribute);
    };
    // A-Node and F-Node both hang on B-Top and stand on either side of it in the index, so one is
    // visited before their parent and one after it. E-Node hangs on D-Top and has to stay.
    node(L"A-Node", 8, 1, 2);
    node(L"E-Node", 9, 5, 6);
    node(L"F-Node", 10, 1, 2);
    store.Combine();
    ASSERT_EQ(store.Index<CCSClassView>().size(), 6u);
    // The test holds its own reference, so the wrapper can still be asked after its item has been
    // retired.
    auto wrapper = vx::com::MakeRef<vxtest::FakeWrapper>();
    store.FindItem<CCSClassView>(L"F-Node")->SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    // Counted before the second combine, so the check at the end sees only what that combine
    // retires.
    const std::size_t retired = store.GetRetiredItemCount();

    // Library A is no longer included, so B-Top loses its only definition while the node views in
    // the root keep theirs.
    Root().Includes.clear();
    log.Clear();
    store.Combine();
    // F-Node is visited ahead of B-Top and yet finds its parent gone, so the verdict does not
    // depend on the parent having been judged first.
    EXPECT_THAT(PostProcessLines(),
                ElementsAre(L"[3]     Removing class view F-Node, it was the hidden view of a Class View that no "
                            L"longer exists",
                            L"[3]     Removing class view B-Top, it is no longer in any included library",
                            L"[3]     Removing class view A-Node, it was the hidden view of a Class View that no "
                            L"longer exists"));
    std::vector<std::wstring> names;
    for (const auto& entry : store.Index<CCSClassView>()) {
        names.emplace_back(entry.name.view());
        // A search by name must reach the same item as the walk through the index, which checks
        // that names and items still belong together after the removal.
        EXPECT_EQ(store.FindItem<CCSClassView>(entry.name.c_str()), entry.item.get());
    }
    EXPECT_THAT(names, ElementsAre(L"C-Keep", L"D-Top", L"E-Node"));
    EXPECT_EQ(store.FindItem<CCSClassView>(L"E-Node")->GetParentView(), store.FindItem<CCSClassView>(L"D-Top"));
    // The three are F-Node, B-Top and A-Node.
    EXPECT_EQ(store.GetRetiredItemCount(), retired + 3);
    EXPECT_FALSE(wrapper->IsConnected());
}

// Parent links that go round in a circle never reach a public view.
TEST_F(PostProcess, NodeViewsInACircleLeave)
{
    COMClassView& first = Named(Root().AddClassView(), L"First", TestGuid(1));
    COMClassView& second = Named(Root().AddClassView(), L"Second", TestGuid(2));
    Named(first.AddAttribute(), L"ToSecond", TestGuid(11));
    Named(second.AddAttribute(), L"ToFirst", TestGuid(12));
    first.Visible = second.Visible = false;
    first.ParentViewGUID = TestGuid(2);
    first.ParentAttributeGUID = TestGuid(12);
    second.ParentViewGUID = TestGuid(1);
    second.ParentAttributeGUID = TestGuid(11);
    store.Combine();
    EXPECT_TRUE(store.Index<CCSClassView>().empty());
}

// The attribute item outlives the combine; once only an extension of it is
// left, it goes.
TEST_F(PostProcess, ViewAttributesWithoutPrimaryLeave)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMClassView& view = Named(a.AddClassView(), L"Sheet", TestGuid(1));
    Named(view.AddAttribute(), L"Tag", TestGuid(2));
    COMClassView& extension = Named(Root().AddClassView(), L"Sheet", {}, TestGuid(1));
    Named(extension.AddAttribute(), L"Tag", {}, TestGuid(2));
    store.Combine();
    // Only the attribute's primary is taken away. The view keeps its own primary in library A, so
    // Sheet stays and just Tag is lost.
    view.Attributes.clear();
    log.Clear();
    store.Combine();
    EXPECT_THAT(PostProcessLines(), ElementsAre(L"[3]     Some attributes of Class View Sheet have been removed as "
                                                L"they are no longer in any included library"));
    std::vector<CCSClassViewAttribute*> attributes;
    store.FindItem<CCSClassView>(L"Sheet")->GetAttributes(attributes);
    EXPECT_TRUE(attributes.empty());
}

} // namespace
