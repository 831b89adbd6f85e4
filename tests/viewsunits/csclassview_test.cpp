/*
 * Tests class views, their attributes and their bindings on libraries built in memory. Definitions
 * are added to a library, an item is filed in the store under its name, and the item is then given
 * its definitions, from which it takes names, parents and attributes. Attributes added to a
 * definition later are picked up by clearing the item's definitions and adding them again, which
 * is why the helpers do so. Views defined in the compiled library force an edit to make an
 * extension in the root.
 */
#include "viewsunits/csclassview.h"

#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::AsMap;
using vxtest::IndexNames;
using vxtest::Named;
using vxtest::RecordingStoreHost;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;

// Numbers that TestGuid turns into GUIDs. A hidden view names its parent view and parent attribute
// by these, so the same number must be given to the definition and to the link.
constexpr std::uint32_t kPump = 1;
constexpr std::uint32_t kInletView = 2;
constexpr std::uint32_t kFlangeView = 3;
constexpr std::uint32_t kInlet = 11;
constexpr std::uint32_t kFlange = 21;

// The public view Pump with the node attribute Inlet, whose hidden view has
// the node attribute Flange, whose hidden view has the attribute Bolts; all
// defined in the library given.
class ClassViews : public ::testing::Test {
protected:
    ClassViews() : capture(LogSeverity::Progress), libraries(store)
    {
        store.SetClassStoreHost(&host);
        // This library cannot be edited. The root library can.
        compiled = &libraries.Add({L"Base", 1, true});
    }

    // Adds a definition to the library and gives it to the item of that name, which is made on
    // first use. A parentView of 0 makes a visible top view; another value makes a hidden view
    // linked to the attribute of that parent.
    CCSClassView& View(COMVXClassLibrary& library, const wchar_t* name, std::uint32_t guid,
                       std::uint32_t parentView = 0, std::uint32_t parentAttribute = 0)
    {
        COMClassView& definition = Named(library.AddClassView(), name, TestGuid(guid));
        if (parentView != 0) {
            definition.ParentViewGUID = TestGuid(parentView);
            definition.ParentAttributeGUID = TestGuid(parentAttribute);
            definition.Visible = false;
        }
        CCSClassView& item = store.FindOrCreateItem<CCSClassView>(name);
        item.AddDefinition(definition);
        return item;
    }

    // Adds an attribute to the view's first definition and leaves the item without definitions.
    // The caller fills in the fields and must then call AddDefinition again. The reference stays
    // good because the library owns the definition, not the item.
    static COMClassViewAttribute& Attribute(CCSClassView& view, const wchar_t* name, std::uint32_t guid)
    {
        COMClassViewAttribute& attribute = Named(view.GetDefinitions().front()->AddAttribute(), name, TestGuid(guid));
        view.ClearDefinitions();
        return attribute;
    }

    // Builds the three views and combines them.
    void BuildNodes(COMVXClassLibrary& library)
    {
        // The indexes 0 to 2 below fit only when the library has no class views yet, so this must
        // be the first call that adds any to it.
        pump = &View(library, L"Pump", kPump);
        inletView = &View(library, L"{NODE-INLET}", kInletView, kPump, kInlet);
        flangeView = &View(library, L"{NODE-FLANGE}", kFlangeView, kInletView, kFlange);
        Named(library.ClassViews[0]->AddAttribute(), L"Inlet", TestGuid(kInlet)).Type = AttributeTypeObject;
        Named(library.ClassViews[1]->AddAttribute(), L"Flange", TestGuid(kFlange)).Type = AttributeTypeObject;
        Named(library.ClassViews[2]->AddAttribute(), L"Bolts", TestGuid(31));
        // The items took their definitions before the attributes existed, so each is cleared and
        // given its definition again.
        for (std::size_t i = 0; i < 3; ++i) {
            CCSClassView* views[] = {pump, inletView, flangeView};
            views[i]->ClearDefinitions();
            views[i]->AddDefinition(*library.ClassViews[i]);
        }
    }

    // The order of these members matters. The store is given the address of host, and libraries is
    // built on the store, so host is declared first and outlives both.
    vxtest::ScopedModuleCapture capture;
    RecordingStoreHost host;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* compiled = nullptr;
    CCSClassView* pump = nullptr;
    CCSClassView* inletView = nullptr;
    CCSClassView* flangeView = nullptr;
};

TEST_F(ClassViews, ANodeViewIsLocatedBelowItsTopView)
{
    BuildNodes(libraries.Root());
    EXPECT_EQ(flangeView->GetParentView(), inletView);
    ASSERT_NE(flangeView->GetParentAttribute(), nullptr);
    EXPECT_EQ(Text(flangeView->GetParentAttribute()->GetName()), L"Flange");
    EXPECT_EQ(pump->GetParentView(), nullptr);
    EXPECT_EQ(pump->GetParentAttribute(), nullptr);

    CLocationObject location;
    flangeView->GetLocation(location);
    // The walk goes up from Flange to Inlet to Pump. It gives the top view's name and the path of
    // attribute names, and the internal names of the hidden views do not appear.
    EXPECT_EQ(location, (CLocationObject{ItemClassViewAttribute, L"Pump", L"Inlet.Flange", 0}));
    EXPECT_EQ(flangeView->GetQualifiedName(), L"Pump.Inlet.Flange");
    pump->GetLocation(location);
    EXPECT_EQ(location, (CLocationObject{ItemClassView, L"Pump", L"", 0}));
    EXPECT_EQ(pump->GetQualifiedName(), L"Pump");

    // Starts with old text to show that the result replaces it. Without the view name only the
    // attribute path is left, which is empty for a top view.
    std::wstring name = L"stale";
    flangeView->GetFullName(name, true);
    EXPECT_EQ(name, L"Pump.Inlet.Flange");
    flangeView->GetFullName(name, false);
    EXPECT_EQ(name, L"Inlet.Flange");
    pump->GetFullName(name, true);
    EXPECT_EQ(name, L"Pump");
    pump->GetFullName(name, false);
    EXPECT_EQ(name, L"");
}

TEST_F(ClassViews, AnAttributeIsFoundByItsNameInAnyCase)
{
    BuildNodes(libraries.Root());
    EXPECT_EQ(Text(flangeView->FindAttribute(L"BOLTS")->GetName()), L"Bolts");
    // Only the whole name matches: the beginning of Bolts is not enough.
    EXPECT_EQ(flangeView->FindAttribute(L"Bolt"), nullptr);
    EXPECT_EQ(flangeView->FindAttribute(nullptr), nullptr);
}

// Parents are found through the store's lookup by GUID, which must follow
// every change of the index: a view filed, re-keyed or retired.
TEST_F(ClassViews, AParentViewIsFoundByItsGuidWhateverTheIndexWentThrough)
{
    BuildNodes(libraries.Root());
    EXPECT_EQ(inletView->GetParentView(), pump);
    EXPECT_EQ(store.FindClassViewByGuid(TestGuid(kFlangeView)), flangeView);
    // A top view has a null parent GUID, so looking up the null GUID must find nothing.
    EXPECT_EQ(store.FindClassViewByGuid(vx::com::kNullGuid), nullptr);
    EXPECT_EQ(store.FindClassViewByGuid(TestGuid(99)), nullptr);

    // The new name moves the view to another place in the index. The lookup by GUID must still
    // lead to it.
    EXPECT_EQ(pump->SetName(L"Zpump"), EditResult::Written);
    EXPECT_EQ(inletView->GetParentView(), pump);
    // Of two views with one GUID the first in index order is the parent.
    CCSClassView& twin = View(libraries.Root(), L"Apump", kPump);
    // Apump comes before Zpump in the index, so it becomes the parent.
    EXPECT_EQ(inletView->GetParentView(), &twin);
    // Retiring the twin must bring the other view with that GUID back into use.
    store.RetireItem(twin);
    EXPECT_EQ(inletView->GetParentView(), pump);
    store.RetireItem(*pump);
    EXPECT_EQ(inletView->GetParentView(), nullptr);
    // Only the link to the retired view is lost. The link between the two hidden views still
    // holds.
    EXPECT_EQ(flangeView->GetParentView(), inletView);
}

TEST_F(ClassViews, ARenameToAnotherViewsNameIsRefusedWithTheNotice)
{
    // Catches the notice that would be shown to the user, so the test can read it.
    vxtest::RecordingPrompt prompt;
    CCSClassView& sheet = View(libraries.Root(), L"Sheet", 7);
    View(libraries.Root(), L"Other", 8);
    // OTHER and Other count as the same name. The item, its definition, the index and the modified
    // flag must all stay as they were.
    EXPECT_EQ(sheet.SetName(L"OTHER"), EditResult::Refused);
    EXPECT_EQ(prompt.notices, std::vector<std::wstring>{L"The name given is a duplicate name"});
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, L"The name given is a duplicate name\n");
    EXPECT_EQ(Text(sheet.GetName()), L"Sheet");
    EXPECT_EQ(libraries.Root().ClassViews.front()->Name.view(), L"Sheet");
    EXPECT_EQ(IndexNames(store.Index<CCSClassView>()), (std::vector<std::wstring>{L"Other", L"Sheet"}));
    EXPECT_FALSE(libraries.Root().IsModified());

    // The view's own name in another case is no duplicate, and it is not written either: the
    // spelling stays Sheet.
    EXPECT_EQ(sheet.SetName(L"SHEET"), EditResult::Unchanged);
    // An empty name is refused without a notice, so the count stays at 1.
    EXPECT_EQ(sheet.SetName(L""), EditResult::Refused);
    EXPECT_EQ(prompt.notices.size(), 1u);
    EXPECT_EQ(Text(sheet.GetName()), L"Sheet");
}

TEST_F(ClassViews, ARenameTakesTheBindingsAlongInTheirIndex)
{
    CCSClassView& sheet = View(libraries.Root(), L"Sheet", 7);
    COMClassViewBinding& definition = Named(libraries.Root().AddClassViewBinding(), L"Sheet::Form", TestGuid(8));
    definition.ClassViewName.Assign(L"Sheet");
    definition.CompositeName.Assign(L"Form");
    CCSClassViewBinding& binding = store.FindOrCreateItem<CCSClassViewBinding>(L"Sheet::Form");
    binding.AddDefinition(definition);
    // The binding is linked by hand, as no library is loaded here. The rename finds it through
    // this list.
    sheet.AddBinding(&binding);

    // A binding's name is made of the view's name and the composite's, so the rename must reach
    // the binding's definition, its item and its key in the index. Sheet::Form becomes
    // Datasheet::Form.
    EXPECT_EQ(sheet.SetName(L"Datasheet"), EditResult::Written);
    EXPECT_EQ(IndexNames(store.Index<CCSClassView>()), std::vector<std::wstring>{L"Datasheet"});
    EXPECT_EQ(store.FindItem<CCSClassView>(L"datasheet"), &sheet);
    EXPECT_EQ(definition.ClassViewName.view(), L"Datasheet");
    EXPECT_EQ(definition.Name.view(), L"Datasheet::Form");
    EXPECT_EQ(Text(binding.GetName()), L"Datasheet::Form");
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"Datasheet::Form"), &binding);
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"Sheet::Form"), nullptr);
    // One entry means that the binding was filed anew and not entered a second time.
    EXPECT_EQ(store.Index<CCSClassViewBinding>().size(), 1u);
    EXPECT_TRUE(libraries.Root().IsModified());
}

TEST_F(ClassViews, ABindingRenameToATakenNameIsRefused)
{
    CCSClassViewBinding& first = store.FindOrCreateItem<CCSClassViewBinding>(L"A::C");
    first.AddDefinition(Named(libraries.Root().AddClassViewBinding(), L"A::C", TestGuid(8)));
    CCSClassViewBinding& second = store.FindOrCreateItem<CCSClassViewBinding>(L"B::C");
    second.AddDefinition(Named(libraries.Root().AddClassViewBinding(), L"B::C", TestGuid(9)));
    // Differs from A::C only in case, so the name is taken. The next call gives the binding its
    // own name in another case, which is no change.
    EXPECT_EQ(second.SetName(L"a::c"), EditResult::Refused);
    EXPECT_EQ(second.SetName(L"b::C"), EditResult::Unchanged);
    EXPECT_EQ(Text(second.GetName()), L"B::C");
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"A::C"), &first);
    EXPECT_EQ(store.Index<CCSClassViewBinding>().size(), 2u);
    EXPECT_FALSE(libraries.Root().IsModified());
}

// A binding made for a view lies in the first library of the view that may
// be edited, and a view holds one binding per composite view.
TEST_F(ClassViews, ABindingIsMadeOnceInTheFirstEditableLibraryOfTheView)
{
    COMVXClassLibrary& include = libraries.Add({L"Include", 2});
    CCSClassView& sheet = View(*compiled, L"Sheet", 7);
    // The empty GUID is the primary's and the second one the reference, so these definitions
    // extend the compiled one. The order is Base, Include, root: Base cannot be edited, so the
    // binding belongs in Include although the root could take it too.
    sheet.AddDefinition(Named(include.AddClassView(), L"Sheet", {}, TestGuid(7)));
    sheet.AddDefinition(Named(libraries.Root().AddClassView(), L"Sheet", {}, TestGuid(7)));
    CCSCompositeView& form = store.FindOrCreateItem<CCSCompositeView>(L"Form");
    form.AddDefinition(Named(include.AddCompositeView(), L"Form", TestGuid(9)));

    CCSClassViewBinding* binding = sheet.CreateViewBinding(&form, nullptr);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(Text(binding->GetName()), L"Sheet::Form");
    ASSERT_EQ(include.ClassViewBindings.size(), 1u);
    const COMClassViewBinding& definition = *include.ClassViewBindings.front();
    EXPECT_EQ(binding->GetPrimaryDefinition(), &definition);
    EXPECT_EQ(definition.ClassViewName.view(), L"Sheet");
    EXPECT_EQ(definition.CompositeName.view(), L"Form");
    // The new binding is a primary of its own and needs a GUID.
    EXPECT_FALSE(definition.PrimaryGUID.IsNull());
    EXPECT_TRUE(include.IsModified());
    EXPECT_FALSE(libraries.Root().IsModified());
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"sheet::form"), binding);

    // A second request for the same composite view returns the existing binding and adds nothing
    // to the library.
    EXPECT_EQ(sheet.CreateViewBinding(&form, nullptr), binding);
    EXPECT_EQ(include.ClassViewBindings.size(), 1u);
    std::vector<CCSClassViewBinding*> bindings;
    sheet.GetBindings(bindings);
    EXPECT_EQ(bindings, std::vector<CCSClassViewBinding*>{binding});
}

TEST_F(ClassViews, ParentLinksThatFormACycleEndTheWalks)
{
    // X has GUID 5 and names attribute 61 of view 6 as its parent. Y has GUID 6 and names
    // attribute 51 of view 5. Each is therefore the parent of the other.
    CCSClassView& x = View(libraries.Root(), L"X", 5, 6, 61);
    CCSClassView& y = View(libraries.Root(), L"Y", 6, 5, 51);
    Named(libraries.Root().ClassViews[0]->AddAttribute(), L"ToY", TestGuid(51));
    Named(libraries.Root().ClassViews[1]->AddAttribute(), L"ToX", TestGuid(61));
    x.ClearDefinitions();
    x.AddDefinition(*libraries.Root().ClassViews[0]);
    y.ClearDefinitions();
    y.AddDefinition(*libraries.Root().ClassViews[1]);

    CLocationObject location;
    x.GetLocation(location);
    // From X the walk reaches Y through ToX. The next parent would be X again, where it started,
    // so it stops with Y as the top view.
    EXPECT_EQ(location, (CLocationObject{ItemClassViewAttribute, L"Y", L"ToX", 0}));
    EXPECT_EQ(y.GetQualifiedName(), L"X.ToY");
    EXPECT_EQ(x.GetTopParentView(), &y);
    EXPECT_EQ(y.GetTopParentView(), &x);
}

TEST_F(ClassViews, ANodeViewExtensionExtendsItsParentInTheSameLibraryFirst)
{
    BuildNodes(*compiled);
    COMClassView* extension = flangeView->GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(extension, nullptr);
    const auto& views = libraries.Root().ClassViews;
    ASSERT_EQ(views.size(), 3u);
    // The extensions stand in the order top view, middle view, then the one asked for, because a
    // parent must be extended in the library before its child.
    EXPECT_EQ(views[0]->ReferenceGUID, TestGuid(kPump));
    EXPECT_EQ(views[1]->ReferenceGUID, TestGuid(kInletView));
    EXPECT_EQ(views[2].get(), extension);
    // The extension does not repeat the hidden flag or the parent link. Those stay with the
    // primary.
    EXPECT_TRUE(extension->Visible);
    EXPECT_TRUE(extension->ParentViewGUID.IsNull());
    // The host is told of the top view only, not of the two hidden ones.
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].kind, ItemClassView);
    EXPECT_EQ(host.added[0].item, pump);
}

TEST_F(ClassViews, NodeViewsWhoseParentsLeadBackStillGetOneExtensionEach)
{
    View(*compiled, L"X", 5, 6, 61);
    CCSClassView& y = View(*compiled, L"Y", 6, 5, 51);
    // Extending Y first extends its parent X, whose parent is Y again. The chain must end there
    // with one extension for each view. Neither is a top view, so the host is told of nothing.
    EXPECT_NE(y.GetEditableDefinition(true, nullptr, false), nullptr);
    EXPECT_EQ(libraries.Root().ClassViews.size(), 2u);
    EXPECT_TRUE(host.added.empty());
}

TEST_F(ClassViews, AttributeItemsFollowTheirDefinitions)
{
    CCSClassView& view = View(*compiled, L"V", 7);
    COMClassViewAttribute& primary = Attribute(view, L"Size", 71);
    primary.Type = AttributeTypeReal;
    primary.QuantityType.Assign(L"Length");
    primary.Units.Assign(L"m");
    primary.ClassViewName.Assign(L"Other");
    view.AddDefinition(*compiled->ClassViews.front());
    // The null entry shows that GetAttributes replaces the content of the vector: one entry is
    // left, the attribute.
    std::vector<CCSClassViewAttribute*> attributes{nullptr};
    view.GetAttributes(attributes);
    ASSERT_EQ(attributes.size(), 1u);
    CCSClassViewAttribute& size = *attributes.front();
    EXPECT_EQ(size.GetClassView(), &view);
    EXPECT_EQ(size.GetClassStore(), &store);
    // No definition sets a multiplicity, and the getter gives 1.
    EXPECT_EQ(Text(size.GetMultiplicity()), L"1");
    EXPECT_EQ(size.GetDataType(), AttributeTypeReal);

    // The extension made in the root library for the edit has no type yet.
    EXPECT_EQ(size.SetDataType(AttributeTypeReal), EditResult::Written);
    COMClassViewAttribute* editable = size.GetExistingEditableDefinition();
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(editable->Owner->Library, &libraries.Root());
    EXPECT_EQ(editable->Type, AttributeTypeReal);
    // The new value is compared with the type in the editable definition. The first call was a
    // write although the primary was already Real; the second finds Real in the extension.
    EXPECT_EQ(size.SetDataType(AttributeTypeReal), EditResult::Unchanged);
    EXPECT_EQ(Text(size.GetName()), L"Size");
    editable->Name.Assign(L"Bore");
    // A name in the extension wins over the primary's.
    EXPECT_EQ(Text(size.GetName()), L"Bore");
    editable->Multiplicity.Assign(L"n");
    EXPECT_EQ(Text(size.GetMultiplicity()), L"n");

    editable->QuantityType.Assign(L"Mass");
    editable->Units.Assign(L"kg");
    editable->ClassViewName.Assign(L"Other");
    EXPECT_EQ(size.GetDataType(), AttributeTypeReal);
    // Only the extension is cleared of what an enumeration cannot use. The primary keeps its
    // Length.
    EXPECT_EQ(size.SetDataType(AttributeTypeEnumeration), EditResult::Written);
    EXPECT_TRUE(editable->QuantityType.IsNull());
    EXPECT_TRUE(editable->Units.IsNull());
    EXPECT_TRUE(editable->ClassViewName.IsNull());
    EXPECT_EQ(primary.QuantityType.view(), L"Length");
    // The last definition that names a quantity type is the primary again.
    EXPECT_EQ(size.GetDataType(), AttributeTypeReal);
}

TEST_F(ClassViews, SetDataTypeClearsOnlyWhatTheNewTypeCannotUse)
{
    // The flags say what survives a change to the type. Units have no flag of their own, as they
    // are kept or cleared together with the quantity type.
    const struct {
        AttributeType type;
        bool keepsQuantityType;
        bool keepsClassView;
        bool keepsEnum;
    } cases[] = {
        {AttributeTypeReal, true, false, false},
        {AttributeTypeObject, false, true, false},
        {AttributeTypeEnumeration, false, false, true},
        {AttributeTypeString, false, false, false},
    };
    for (const auto& c : cases) {
        // Each row gets its own store, so nothing cleared in one row is missing in the next.
        CVXClassStore local;
        CCSClassView& view = local.FindOrCreateItem<CCSClassView>(L"V");
        COMClassView& definition = Named(local.GetRootLibrary()->AddClassView(), L"V", TestGuid(7));
        COMClassViewAttribute& attribute = Named(definition.AddAttribute(), L"A", TestGuid(71));
        // Binary is not among the types tested, so every row is a real change and must be written.
        attribute.Type = AttributeTypeBinary;
        attribute.QuantityType.Assign(L"Length");
        attribute.Units.Assign(L"m");
        attribute.ClassViewName.Assign(L"Other");
        attribute.EnumName.Assign(L"Colour");
        view.AddDefinition(definition);
        std::vector<CCSClassViewAttribute*> attributes;
        view.GetAttributes(attributes);

        EXPECT_EQ(attributes.front()->SetDataType(c.type), EditResult::Written) << c.type;
        EXPECT_EQ(attribute.Type, c.type);
        EXPECT_EQ(!attribute.QuantityType.IsNull(), c.keepsQuantityType) << c.type;
        EXPECT_EQ(!attribute.Units.IsNull(), c.keepsQuantityType) << c.type;
        EXPECT_EQ(!attribute.ClassViewName.IsNull(), c.keepsClassView) << c.type;
        EXPECT_EQ(!attribute.EnumName.IsNull(), c.keepsEnum) << c.type;
        EXPECT_TRUE(local.GetRootLibrary()->IsModified());
    }
}

TEST_F(ClassViews, AnAttributeCategoryIsComparedWithItsOwnDefinitionAndStaysOutOfTheStore)
{
    CCSClassView& view = View(libraries.Root(), L"V", 7);
    COMClassViewAttribute& attribute = Attribute(view, L"A", 71);
    view.AddDefinition(*libraries.Root().ClassViews.front());
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    CCSClassViewAttribute& item = *attributes.front();

    // The leading space is stored as given. The comparison ignores case, so the same text in
    // capitals is no change.
    EXPECT_EQ(item.SetCategoryName(L" Process"), EditResult::Written);
    EXPECT_EQ(attribute.CategoryName.view(), L" Process");
    EXPECT_EQ(item.SetCategoryName(L" PROCESS"), EditResult::Unchanged);
    // The category is a plain text of the attribute and does not become one of the store's
    // categories.
    EXPECT_TRUE(store.GetCategoryNames().empty());
    EXPECT_TRUE(libraries.Root().IsModified());
}

TEST_F(ClassViews, AnAttributeCategoryIsWrittenWhereItShows)
{
    CCSClassView& view = View(*compiled, L"V", 7);
    Attribute(view, L"A", 71).CategoryName.Assign(L"Process");
    view.AddDefinition(*compiled->ClassViews.front());
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    CCSClassViewAttribute& item = *attributes.front();

    // The category shown comes from the compiled library, so it cannot be cleared. The refusal
    // must come before an extension is made, since the root stays unmodified.
    EXPECT_EQ(item.SetCategoryName(nullptr), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The category of A comes from the library 'Base' (), which cannot be edited");
    EXPECT_FALSE(libraries.Root().IsModified());
    EXPECT_EQ(item.SetCategoryName(L"Utility"), EditResult::Written);
    EXPECT_EQ(Text(item.GetCategoryName()), L"Utility");
    // Clearing works now because the category shown, Utility, lies in the root. With it gone,
    // Process from the primary shows again.
    EXPECT_EQ(item.SetCategoryName(L""), EditResult::Written);
    EXPECT_EQ(Text(item.GetCategoryName()), L"Process");
    EXPECT_TRUE(libraries.Root().IsModified());
}

TEST_F(ClassViews, AnOrphanedAttributeExtensionNamesItsView)
{
    CCSClassView& view = View(libraries.Root(), L"V", 7);
    // An extension without a primary GUID that refers to GUID 99, which no attribute has.
    Named(libraries.Root().ClassViews.front()->AddAttribute(), L"Gone", {}, TestGuid(99));
    view.ClearDefinitions();
    view.AddDefinition(*libraries.Root().ClassViews.front());
    EXPECT_TRUE(capture.pane.lines.empty());
    // The orphan is reported and removed from the library here, not when the definition is added.
    // The log is still empty just before this call.
    EXPECT_TRUE(view.PostCombine(L"V"));
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"Attribute extension V::Gone is being deleted the original attribute no longer exists\n");
    EXPECT_TRUE(libraries.Root().ClassViews.front()->Attributes.empty());
}

TEST_F(ClassViews, BindingsAreListedOnceAndForgottenWithTheDefinitions)
{
    CCSClassView& view = View(libraries.Root(), L"V", 7);
    CCSClassViewBinding& binding = store.FindOrCreateItem<CCSClassViewBinding>(L"V::C");
    EXPECT_TRUE(view.AddBinding(&binding));
    // Adding the same binding again returns false and leaves the list as it is.
    EXPECT_FALSE(view.AddBinding(&binding));
    // GetBindings appends and does not replace: the null entry stays in front. A caller that uses
    // the vector again must clear it first.
    std::vector<CCSClassViewBinding*> bindings{nullptr};
    view.GetBindings(bindings);
    EXPECT_EQ(bindings, (std::vector<CCSClassViewBinding*>{nullptr, &binding}));
    // Clearing the definitions drops the bindings as well, but the item keeps its name.
    view.ClearDefinitions();
    bindings.clear();
    view.GetBindings(bindings);
    EXPECT_TRUE(bindings.empty());
    EXPECT_TRUE(view.GetDefinitions().empty());
    EXPECT_EQ(Text(view.GetName()), L"V");
}

TEST_F(ClassViews, ABindingGivesItsMappingsAndItsCompositeClass)
{
    CCSClassViewBinding& binding = store.FindOrCreateItem<CCSClassViewBinding>(L"V::C");
    COMClassViewBinding& primary = Named(compiled->AddClassViewBinding(), L"V::C", TestGuid(8));
    primary.CompositeName.Assign(L"c");
    primary.Mappings.push_back(std::make_unique<COMClassViewMapping>(L"Tag", L"A"));
    primary.Mappings.push_back(std::make_unique<COMClassViewMapping>(L"Size", L"S"));
    COMClassViewBinding& extension = Named(libraries.Root().AddClassViewBinding(), L"V::C", {}, TestGuid(8));
    extension.Mappings.push_back(std::make_unique<COMClassViewMapping>(L"TAG", L"B"));
    // An empty target in an extension overrides the primary's S and does not fall back to it.
    extension.Mappings.push_back(std::make_unique<COMClassViewMapping>(L"Size", L""));
    binding.AddDefinition(primary);
    binding.AddDefinition(extension);

    StringPairMap mappings;
    // This entry must be gone afterwards, since GetMappings empties the map before it fills it.
    mappings.SetAt(L"stale", L"x");
    binding.GetMappings(mappings);
    // TAG matches Tag, so the extension's B replaces A under the primary's spelling, and the map
    // has two entries, not three.
    EXPECT_EQ(AsMap(mappings), (std::map<std::wstring, std::wstring>{{L"Tag", L"B"}, {L"Size", L""}}));
    EXPECT_EQ(mappings.size(), 2u);

    // The class name is null while the composite view is not in the store, and also while it has
    // no definition. With one, Pump is found, although the binding writes the composite's name as
    // c and the view is called C.
    EXPECT_EQ(binding.GetCompositeClassName(), nullptr);
    CCSCompositeView& composite = store.FindOrCreateItem<CCSCompositeView>(L"C");
    EXPECT_EQ(binding.GetCompositeClassName(), nullptr);
    COMCompositeView& compositeDefinition = Named(compiled->AddCompositeView(), L"C", TestGuid(9));
    compositeDefinition.ClassName.Assign(L"Pump");
    composite.AddDefinition(compositeDefinition);
    EXPECT_EQ(Text(binding.GetCompositeClassName()), L"Pump");
    EXPECT_FALSE(binding.AllDefinitionsEditable());
}

TEST_F(ClassViews, ABindingExtensionIsNotToldToTheLibraryTree)
{
    CCSClassViewBinding& binding = store.FindOrCreateItem<CCSClassViewBinding>(L"V::C");
    binding.AddDefinition(Named(compiled->AddClassViewBinding(), L"V::C", TestGuid(8)));
    // The binding is compiled, so the display name goes into a new extension in the root. That
    // extension leaves the class view name null, and the host gets no message about it.
    EXPECT_EQ(binding.SetDisplayName(L"Binding"), EditResult::Written);
    ASSERT_EQ(libraries.Root().ClassViewBindings.size(), 1u);
    EXPECT_TRUE(libraries.Root().ClassViewBindings.front()->ClassViewName.IsNull());
    EXPECT_TRUE(host.added.empty());
    EXPECT_TRUE(libraries.Root().IsModified());
}

} // namespace
