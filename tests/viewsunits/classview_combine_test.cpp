/*
 * Checks what combining the loaded libraries does to class views, their attributes and their
 * bindings: the order of merged attributes, the removal of orphaned definitions, the making of
 * missing bindings, and the names and editability that follow. Tests that need special input
 * change the fixture's files first, since Load reads them and already runs a combine. The results
 * are then read from the merged items, the log, the modified flags of the libraries and the bytes
 * a save would write. Several tests call Combine again to show that a second pass keeps a settled
 * state or finishes a correction begun by the first.
 */
#include "classview_fixture.h"

#include "viewsunits/cscompositeview.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::ClassViewSetTest;
using vxtest::Text;

using ClassViewCombine = ClassViewSetTest;

// A hidden view that names neither a parent view nor a parent attribute. A complete load removes
// it, while a load with an include missing keeps its definition.
constexpr char kInvisibleTopView[] =
    "  <ClassView Name=\"{F1E30000-0000-0000-0000-0000000000F1}\" PrimaryGUID=\"{F1E30000-0000-0000-0000-0000000000F1}\" "
    "Visible=\"0\"></ClassView>\n";

// The root's r1 and r2 come before B's b1 and b2, although the combine adds B first.
TEST_F(ClassViewCombine, AttributesFollowTheLibraryOfTheirPrimaryRootFirst)
{
    Load();
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"r2", L"b1", L"b2"}));
    // The lists hold pointers, so the comparison below asks for the same attribute objects in the
    // same order, not just for equal names.
    std::vector<CCSClassViewAttribute*> before;
    View(L"V").GetAttributes(before);

    store.Combine();
    std::vector<CCSClassViewAttribute*> after;
    View(L"V").GetAttributes(after);
    EXPECT_EQ(after, before);
}

// B.vxci extends r1, whose primary lies in the root: the combine adds B first,
// so the extension has no attribute to join until the root was added.
TEST_F(ClassViewCombine, AnIncludesExtensionOfARootAttributeIsKeptBeforeTheRoot)
{
    Load();
    CCSClassViewAttribute& r1 = Attribute(L"V", L"r1");
    // One definition is B's extension and the other the root's primary. B's stands in front
    // because it was added first.
    ASSERT_EQ(r1.GetDefinitions().size(), 2u);
    EXPECT_EQ(r1.GetDefinitions().front()->Owner->Library, &Library(L"B.vxci"));
    EXPECT_EQ(Text(r1.GetUnits()), L"cm");
    EXPECT_EQ(Text(r1.GetHelpText()), L"From the include");
    // Dropping the waiting extension would have changed B and lost its units and help text.
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
    EXPECT_FALSE(log.Contains(L"[3] Attribute extension V::r1 is being deleted the original attribute no longer exists"));

    store.Combine();
    // A second combine must not add the same two definitions again.
    EXPECT_EQ(Attribute(L"V", L"r1").GetDefinitions().size(), 2u);
    EXPECT_EQ(Text(Attribute(L"V", L"r1").GetUnits()), L"cm");
}

TEST_F(ClassViewCombine, AnExtensionOfAnAttributeThatIsGoneIsDeleted)
{
    // The appended view element joins V through its GUID, so V itself is not orphaned. The
    // attribute x refers to a GUID ending in FF that no library defines.
    AppendToFile("R.vxcl", "  <ClassView Name=\"V\" ReferenceGUID=\"{F1E30000-0000-0000-0000-000000000001}\">\n"
                           "    <ClassViewAttribute Name=\"x\" ReferenceGUID=\"{F1E3A000-0000-0000-0000-0000000000FF}\">\n"
                           "      <Units>m</Units>\n"
                           "    </ClassViewAttribute>\n"
                           "  </ClassView>\n");
    Load();
    EXPECT_TRUE(log.Contains(L"[3] Attribute extension V::x is being deleted the original attribute no longer exists"));
    // The deletion reaches the library's own data: the root counts as modified and a save no
    // longer writes x.
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()).find("Name=\"x\""), std::string::npos);
}

TEST_F(ClassViewCombine, AnInvisibleViewWithoutParentIsRemovedFromTheRoot)
{
    AppendToFile("R.vxcl", kInvisibleTopView);
    Load();
    EXPECT_TRUE(log.Contains(L"[3]     Removing class view {F1E30000-0000-0000-0000-0000000000F1}, it was the hidden "
                             L"view of a Class View Node that no longer exists"));
    EXPECT_EQ(store.FindItem<CCSClassView>(L"{F1E30000-0000-0000-0000-0000000000F1}"), nullptr);
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()).find("0000000000F1"), std::string::npos);
}

// B.vxci holds the primary of V: without it the root's extension of V seems
// orphaned, but deleting it would lose the user's data at the next save.
TEST_F(ClassViewCombine, WithAnIncludeMissingNothingLeavesTheRoot)
{
    AppendToFile("R.vxcl", kInvisibleTopView);
    // Both orphans are now at stake: the root's extension of V, whose primary went with B, and the
    // appended hidden view.
    std::filesystem::remove(folder.File("B.vxci"));
    const std::string before = vxtest::ReadBytes(folder.File("R.vxcl"));
    Load();
    EXPECT_TRUE(store.KeepsOrphanedDefinitions());
    // The merged item goes from the store even though its definitions stay in the library, so a
    // lookup by name finds nothing.
    EXPECT_EQ(store.FindItem<CCSClassView>(L"V"), nullptr);
    EXPECT_TRUE(log.Contains(L"[3]     Removing class view V, it is no longer in any included library"));
    EXPECT_TRUE(log.Contains(L"[3]     The definitions of V stay in their libraries, as an included library did not load"));
    EXPECT_TRUE(log.Contains(L"[3]     The definitions of {F1E30000-0000-0000-0000-0000000000F1} stay in their "
                             L"libraries, as an included library did not load"));
    EXPECT_FALSE(Root().IsModified());
    // The count covers the library's own definitions, including the appended hidden view. A
    // smaller number would mean that the next save loses one.
    EXPECT_EQ(Root().ClassViews.size(), 4u);
    EXPECT_EQ(Root().ClassViewBindings.size(), 2u);
}

TEST_F(ClassViewCombine, HiddenNodeViewsAreNamedThroughTheirNodes)
{
    Load();
    CCSClassView& sub = View(L"{F1E30000-0000-0000-0000-000000000022}");
    std::wstring name;
    // With true the path starts at the visible top view, with false below it. The top view itself
    // therefore has an empty path in the second form.
    sub.GetFullName(name, true);
    EXPECT_EQ(name, L"Top.Node.SubNode");
    sub.GetFullName(name, false);
    EXPECT_EQ(name, L"Node.SubNode");
    // The string still holds Node.SubNode here, so the empty result also shows that the call
    // replaces the old content.
    View(L"Top").GetFullName(name, false);
    EXPECT_EQ(name, L"");
    EXPECT_EQ(sub.GetTopParentView(), &View(L"Top"));
    EXPECT_TRUE(sub.HasParentView());
    EXPECT_FALSE(View(L"Top").HasParentView());
    EXPECT_EQ(Attribute(L"{F1E30000-0000-0000-0000-000000000022}", L"Leaf").GetTopClassView(), &View(L"Top"));
    EXPECT_EQ(Attribute(L"Top", L"Node").GetReferencedClassView(), &View(L"{F1E30000-0000-0000-0000-000000000021}"));
    EXPECT_EQ(Attribute(L"Top", L"Node").GetTopClassView(), &View(L"Top"));

    CLocationObject location;
    // A location names the visible top view and puts the node path before the attribute, so the
    // GUID name of the hidden view does not appear. The 9 is passed through unchanged.
    Attribute(L"{F1E30000-0000-0000-0000-000000000022}", L"Leaf").GetLocation(location, 9);
    EXPECT_EQ(location, (CLocationObject{ItemClassViewAttribute, L"Top", L"Node.SubNode.Leaf", 9}));
}

TEST_F(ClassViewCombine, EditabilityFollowsTheLibraryAnEditWouldGoTo)
{
    ASSERT_EQ(::chmod(folder.File("R.vxcl").c_str(), 0444), 0);
    Load();
    // Datasheet: a class store primary and an extension in the read-only root.
    EXPECT_FALSE(View(L"Datasheet").IsEditable());
    EXPECT_FALSE(View(L"Datasheet").AllDefinitionsEditable());
    // V: its primary in the writable include B.
    EXPECT_TRUE(View(L"V").IsEditable());
    EXPECT_FALSE(View(L"V").AllDefinitionsEditable());
    EXPECT_TRUE(Attribute(L"V", L"b1").AllDefinitionsEditable());
    // An edit of r1 can go to its extension in B, though its primary in R is locked. That primary
    // makes the next check false, and r2 has no definition outside R to take an edit.
    EXPECT_TRUE(Attribute(L"V", L"r1").CanEdit());
    EXPECT_FALSE(Attribute(L"V", L"r1").AllDefinitionsEditable());
    EXPECT_FALSE(Attribute(L"V", L"r2").CanEdit());

    CCSClassView& v = View(L"V");
    // The order is r1, r2, b1, b2, so b1 has index 2. An attribute of another view gives 4, the
    // number of attributes, as the sign that it was not found.
    EXPECT_EQ(v.IndexOfAttribute(v.FindAttribute(L"b1")), 2u);
    EXPECT_EQ(v.IndexOfAttribute(&Attribute(L"Top", L"Node")), 4u);
}

// N.vxci binds Top and Top.Node to CV, but not Top.Node.SubNode.
TEST_F(ClassViewCombine, AMissingNodeBindingIsMadeInTheLibraryOfTheNodeView)
{
    Load();
    EXPECT_TRUE(log.Contains(L"[3] Creating missing binding for to Composite CV for node Top.Node.SubNode"));
    // The binding is stored under the GUID name of the hidden view, not under the dotted path that
    // the log shows.
    CCSClassViewBinding* binding = Binding(L"{F1E30000-0000-0000-0000-000000000022}::CV");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->GetDefinitions().front()->Library, &Library(L"N.vxci"));
    // The lower-case cv finds the binding to CV, so the composite name is compared without regard
    // to case.
    EXPECT_EQ(View(L"{F1E30000-0000-0000-0000-000000000022}").FindBindingByCompositeName(L"cv"), binding);
    EXPECT_TRUE(Library(L"N.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());

    // Without clearing the log, the line from the first combine would still be found. The second
    // combine finds the binding in place and makes none.
    log.Clear();
    store.Combine();
    EXPECT_FALSE(log.Contains(L"[3] Creating missing binding for to Composite CV for node Top.Node.SubNode"));
}

TEST_F(ClassViewCombine, AVisibleNodeViewIsCorrectedInMemoryOnlyAndRemovedNextTime)
{
    // Odd names a parent attribute and yet says it is visible, which a node view must not be.
    AppendToFile("R.vxcl",
                 "  <ClassView Name=\"Odd\" PrimaryGUID=\"{F1E30000-0000-0000-0000-0000000000F2}\" "
                 "ParentAttributeGUID=\"{F1E3A000-0000-0000-0000-000000000020}\" Visible=\"1\"></ClassView>\n");
    Load();
    EXPECT_TRUE(log.Contains(L"[1]     Correcting visiblity flag of class view node Odd"));
    // Correcting the flag alone does not mark the root as modified, so loading gives no reason to
    // save.
    EXPECT_FALSE(Root().IsModified());
    ASSERT_NE(store.FindItem<CCSClassView>(L"Odd"), nullptr);

    log.Clear();
    // The view is hidden by now, so this pass treats it as an orphaned node view. Its removal,
    // unlike the correction, marks the root as modified.
    store.Combine();
    EXPECT_TRUE(log.Contains(
        L"[3]     Removing class view Odd, it was the hidden view of a Class View Node that no longer exists"));
    EXPECT_EQ(store.FindItem<CCSClassView>(L"Odd"), nullptr);
    EXPECT_TRUE(Root().IsModified());
}

// Two hidden views that name each other as parent: every walk ends, and the
// combine takes them for views whose parent no longer exists.
TEST_F(ClassViewCombine, HiddenViewsWhoseParentsFormACycleAreRemoved)
{
    // Every GUID here resolves: the parent of C1 is attribute b in C2, and the parent of C2 is
    // attribute a in C1. A walk upwards goes from C1 to C2 and back to C1 without reaching a
    // visible view.
    AppendToFile("R.vxcl",
                 "  <ClassView Name=\"{F1E30000-0000-0000-0000-0000000000C1}\" PrimaryGUID=\"{F1E30000-0000-0000-0000-0000000000C1}\" "
                 "ParentViewGUID=\"{F1E30000-0000-0000-0000-0000000000C2}\" ParentAttributeGUID=\"{F1E3A000-0000-0000-0000-0000000000C2}\" Visible=\"0\">\n"
                 "    <ClassViewAttribute Name=\"a\" PrimaryGUID=\"{F1E3A000-0000-0000-0000-0000000000C1}\" Multiplicity=\"1\" Type=\"Object\"></ClassViewAttribute>\n"
                 "  </ClassView>\n"
                 "  <ClassView Name=\"{F1E30000-0000-0000-0000-0000000000C2}\" PrimaryGUID=\"{F1E30000-0000-0000-0000-0000000000C2}\" "
                 "ParentViewGUID=\"{F1E30000-0000-0000-0000-0000000000C1}\" ParentAttributeGUID=\"{F1E3A000-0000-0000-0000-0000000000C1}\" Visible=\"0\">\n"
                 "    <ClassViewAttribute Name=\"b\" PrimaryGUID=\"{F1E3A000-0000-0000-0000-0000000000C2}\" Multiplicity=\"1\" Type=\"Object\"></ClassViewAttribute>\n"
                 "  </ClassView>\n");
    Load();
    for (const wchar_t* name : {L"{F1E30000-0000-0000-0000-0000000000C1}", L"{F1E30000-0000-0000-0000-0000000000C2}"}) {
        // These views name a parent view, and the log says Class View. For the views above that
        // give no parent view GUID it says Class View Node.
        EXPECT_TRUE(log.Contains(std::wstring(L"[3]     Removing class view ") + name +
                                 L", it was the hidden view of a Class View that no longer exists"));
        EXPECT_EQ(store.FindItem<CCSClassView>(name), nullptr);
    }
}

TEST_F(ClassViewCombine, BindingsAreListedByBothViews)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"V::CV");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(View(L"V").FindBindingByCompositeName(L"CV"), binding);
    std::vector<CCSClassViewBinding*> listed;
    // The composite view may list bindings of other views too, so the test looks for this one
    // among them.
    store.FindItem<CCSCompositeView>(L"CV")->GetBindings(listed);
    EXPECT_NE(std::find(listed.begin(), listed.end(), binding), listed.end());
    EXPECT_EQ(binding->GetClassView(), &View(L"V"));
    EXPECT_EQ(binding->GetCompositeView(), store.FindItem<CCSCompositeView>(L"CV"));
    // The lookup uses the GUID name of the node view, while BuildName gives the readable path
    // through the visible top view.
    EXPECT_EQ(Binding(L"{F1E30000-0000-0000-0000-000000000021}::CV")->BuildName(), L"Top.Node::CV");
}

} // namespace

namespace {

// N.vxci is missing: the root's extension of an attribute that no loaded
// library defines may extend one of N's, so it stays in the file.
TEST_F(ClassViewCombine, WithAnIncludeMissingAnUnmatchedAttributeExtensionStays)
{
    // The same orphan is deleted when all includes load. Here the missing N alone decides that it
    // stays.
    AppendToFile("R.vxcl", "  <ClassView Name=\"V\" ReferenceGUID=\"{F1E30000-0000-0000-0000-000000000001}\">\n"
                           "    <ClassViewAttribute Name=\"x\" ReferenceGUID=\"{F1E3A000-0000-0000-0000-0000000000FF}\">\n"
                           "      <Units>m</Units>\n"
                           "    </ClassViewAttribute>\n"
                           "  </ClassView>\n");
    std::filesystem::remove(folder.File("N.vxci"));
    Load();
    EXPECT_TRUE(log.Contains(
        L"[3] Attribute extension V::x is kept, its original attribute may lie in a library that did not load"));
    EXPECT_FALSE(Root().IsModified());
    // The search is for the GUID, as that reference is what would join x to its primary once N
    // loads again.
    EXPECT_NE(SavedBytes(Root()).find("F1E3A000-0000-0000-0000-0000000000FF"), std::string::npos);
    // Keeping x in the file does not make it an attribute of the merged view.
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"r2", L"b1", L"b2"}));
}

} // namespace
