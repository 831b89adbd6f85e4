/*
 * Checks the bindings that tie a class view to a composite view and map attributes of the one to
 * attributes of the other. A test loads the library set, finds a binding by its name, such as
 * "V::CV", edits it, and then compares what the binding answers with the bytes of the root
 * library; some read the file again into a second store. The name is also the key of the store's
 * index, so renames have to keep name, index and definitions in step. Mappings may come from a
 * primary in a class store and from an extension in the root, where the extension has the last
 * word.
 */
#include "classview_fixture.h"

#include "globalinclude/reportinfo.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/ibxrclassviewbinding.h"

#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using vxtest::ReadBytes;
using vxtest::Text;

using ClassViewBindings = vxtest::ClassViewSetTest;

// The element is added to the root library's file, and the line is the one that the log must hold
// once the file is loaded.
struct RemovalCase {
    const char* element;
    const wchar_t* line;
};

// A binding that has no primary is told first; of the two views, a missing
// class view is told before a missing composite view.
TEST_F(ClassViewBindings, BindingsThatLostTheirViewsAreRemovedWithTheirLine)
{
    // The first binding lacks both views and is reported for its class view; the second names the
    // existing V and is reported for its composite view; the third has a reference but no primary
    // to extend.
    const RemovalCase cases[] = {
        {"  <Implementation Name=\"Gone::Nowhere\" PrimaryGUID=\"{B1000000-0000-0000-0000-0000000000E1}\" "
         "ClassViewName=\"Gone\" CompositeName=\"Nowhere\" MultiMap=\"0\" Read=\"0\" Write=\"0\"/>\n",
         L"[3]     Removing Class View Binding Gone::Nowhere, the Class View Gone is not defined"},
        {"  <Implementation Name=\"V::Nowhere\" PrimaryGUID=\"{B1000000-0000-0000-0000-0000000000E2}\" "
         "ClassViewName=\"V\" CompositeName=\"Nowhere\" MultiMap=\"0\" Read=\"0\" Write=\"0\"/>\n",
         L"[3]     Removing Class View Binding V::Nowhere, the Composite View Nowhere is not defined"},
        {"  <Implementation Name=\"Lost::CV\" ReferenceGUID=\"{B1000000-0000-0000-0000-0000000000E3}\">\n"
         "    <ClassViewMapping From=\"a\" To=\"b\"/>\n  </Implementation>\n",
         L"[3]     Removing Class View Binding Lost::CV, it is no longer in any included library"},
    };
    // The elements go into the file together, before the one Load, so a single pass has to remove
    // the three bindings and keep the rest.
    for (const RemovalCase& c : cases) AppendToFile("R.vxcl", c.element);
    Load();
    for (const RemovalCase& c : cases) EXPECT_TRUE(log.Contains(c.line)) << Text(c.line);
    EXPECT_EQ(Binding(L"Gone::Nowhere"), nullptr);
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedBytes(Root());
    // The three ids end in E1, E2 and E3 behind the same zeros, so one search for the common part
    // rules out each of them.
    EXPECT_EQ(saved.find("0000000000E"), std::string::npos);
    EXPECT_NE(saved.find("V::CV"), std::string::npos);
}

// The rename reaches the name in the index, the name in the definition and the class view name in
// the compiled file. The binding stays the same object, so pointers to it remain good, and "v"
// matches V because case is ignored.
TEST_F(ClassViewBindings, AClassViewRenameRenamesAndRekeysTheBinding)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"V::CV");
    binding->CorrectClassViewName(L"v", L"W");
    EXPECT_EQ(Binding(L"W::CV"), binding);
    EXPECT_EQ(Binding(L"V::CV"), nullptr);
    EXPECT_EQ(Text(binding->GetDefinitions().front()->Name.c_str()), L"W::CV");
    ASSERT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK);
    EXPECT_NE(ReadBytes(folder.File("out.vxcs"))
                  .find("<Implementation Name=\"W::CV\" PrimaryGUID=\"{B1000000-0000-0000-0000-000000000012}\" "
                        "ClassViewName=\"W\" CompositeName=\"CV\" MultiMap=\"0\" Read=\"0\" Write=\"0\">"),
              std::string::npos);

    // With the composite name empty there is no pair left to build a name from, so the binding
    // falls back to the id of its primary, as name and as key.
    binding->CorrectCompositeName(L"CV", L"");
    EXPECT_EQ(Text(binding->GetName()), L"{B1000000-0000-0000-0000-000000000012}");
    EXPECT_EQ(Binding(L"{B1000000-0000-0000-0000-000000000012}"), binding);
}

// The index never loses an entry: a name that another binding holds is
// refused, and the binding stays where it was.
TEST_F(ClassViewBindings, ARenameOntoATakenNameIsRefused)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"V::CV");
    // "top::cv" collides with Top::CV, since keys ignore case. For the same reason "v::cv" is the
    // binding's own name and counts as no change.
    EXPECT_EQ(binding->SetName(L"top::cv"), EditResult::Refused);
    EXPECT_FALSE(vxtest::ThreadErrorDescription().empty());
    EXPECT_EQ(Binding(L"V::CV"), binding);
    EXPECT_EQ(Text(Binding(L"Top::CV")->GetName()), L"Top::CV");
    EXPECT_EQ(binding->SetName(L"v::cv"), EditResult::Unchanged);
    EXPECT_EQ(binding->SetName(L"Other"), EditResult::Written);
    EXPECT_EQ(Binding(L"Other"), binding);
    EXPECT_NE(SavedBytes(Root()).find("<Implementation Name=\"Other\""), std::string::npos);

    // Correcting the class view from V to Top would give the name Top::CV, which another binding
    // holds. The binding therefore keeps the key "Other" and the holder of Top::CV is left alone.
    binding->CorrectClassViewName(L"V", L"Top");
    EXPECT_EQ(Binding(L"Other"), binding);
    EXPECT_NE(Binding(L"Top::CV"), binding);
}

// The class store S maps Flow to Rate, and S is never written: the root's
// extension cancels it.
TEST_F(ClassViewBindings, RemovingAClassStoreMappingCancelsItInTheRoot)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"Datasheet::PumpCV");
    EXPECT_EQ(Text(binding->GetMappedCompositeAttribute(L"flow")), L"Rate");
    EXPECT_EQ(binding->RemoveMapping(L"Flow"), EditResult::Written);
    EXPECT_EQ(binding->GetMappedCompositeAttribute(L"Flow"), nullptr);
    const CCSClassViewAttribute& flow = Attribute(L"Datasheet", L"Flow");
    // An empty target means that the mapping is cancelled, and differs from null, which means that
    // the library has no mapping for the attribute. GetMappedCompositeAttribute answers null in
    // both cases.
    EXPECT_EQ(Text(binding->GetMappingTarget(flow, &Root(), false)), L"");
    EXPECT_NE(SavedBytes(Root()).find("    <ClassViewMapping From=\"Kind\" To=\"Rate\"/>\r\n"
                                      "    <ClassViewMapping From=\"Flow\" To=\"\"/>\r\n"),
              std::string::npos);

    // The mapping of Kind is held by the root's own extension; once it is gone, a second removal
    // finds nothing and reports no change.
    EXPECT_EQ(binding->RemoveMapping(L"Kind"), EditResult::Written);
    EXPECT_EQ(binding->GetMappedCompositeAttribute(L"Kind"), nullptr);
    EXPECT_EQ(binding->RemoveMapping(L"Kind"), EditResult::Unchanged);
}

// The binding does not write back, and its primary maps Flow: the new
// mapping in the root's extension comes after one that cancels the primary's,
// and the file read again keeps the later one.
TEST_F(ClassViewBindings, ANewMappingInAnExtensionCancelsThePrimarysFirst)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"Datasheet::PumpCV");
    // Flow is mapped by the primary in S, so the root gets two entries: an empty one that cancels,
    // then Rate2. Kind is already mapped in the root, so its entry changes in place from Rate to
    // Rate3 and gets no cancelling entry.
    EXPECT_EQ(binding->SetMapping(L"Flow", L"Rate2"), EditResult::Written);
    EXPECT_EQ(binding->SetMapping(L"Kind", L"Rate3"), EditResult::Written);
    EXPECT_EQ(binding->SetMapping(L"kind", L"Rate3"), EditResult::Unchanged);
    EXPECT_EQ(Text(binding->GetMappedCompositeAttribute(L"Flow")), L"Rate2");
    EXPECT_NE(SavedBytes(Root()).find("    <ClassViewMapping From=\"Kind\" To=\"Rate3\"/>\r\n"
                                      "    <ClassViewMapping From=\"Flow\" To=\"\"/>\r\n"
                                      "    <ClassViewMapping From=\"Flow\" To=\"Rate2\"/>\r\n"),
              std::string::npos);

    // A second store reads the saved file, which shows that the order of the two entries is enough
    // to bring Rate2 back.
    CVXClassStore reloaded;
    ASSERT_EQ(reloaded.LoadRootLibrary(folder.WideFile("R.vxcl")).GetRootResult(), S_OK);
    const CCSClassViewBinding* again = reloaded.FindItem<CCSClassViewBinding>(L"Datasheet::PumpCV");
    EXPECT_EQ(Text(again->GetMappedCompositeAttribute(L"Flow")), L"Rate2");
}

// A second edit of a mapping that cancels the primary's changes the mapping
// in force, the later one, in memory and in the file read again.
TEST_F(ClassViewBindings, ASecondMappingEditChangesTheMappingInForce)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"Datasheet::PumpCV");
    EXPECT_EQ(binding->SetMapping(L"Flow", L"Rate2"), EditResult::Written);
    // By now the extension holds two entries for Flow, the cancelling one and Rate2. An edit that
    // took the first match would overwrite the cancelling one. The saved text has Rate4 directly
    // after the empty entry, so Rate2 was replaced and not kept beside it.
    EXPECT_EQ(binding->SetMapping(L"Flow", L"Rate4"), EditResult::Written);
    EXPECT_EQ(Text(binding->GetMappedCompositeAttribute(L"Flow")), L"Rate4");
    EXPECT_NE(SavedBytes(Root()).find("    <ClassViewMapping From=\"Flow\" To=\"\"/>\r\n"
                                      "    <ClassViewMapping From=\"Flow\" To=\"Rate4\"/>\r\n"),
              std::string::npos);

    CVXClassStore reloaded;
    ASSERT_EQ(reloaded.LoadRootLibrary(folder.WideFile("R.vxcl")).GetRootResult(), S_OK);
    const CCSClassViewBinding* again = reloaded.FindItem<CCSClassViewBinding>(L"Datasheet::PumpCV");
    EXPECT_EQ(Text(again->GetMappedCompositeAttribute(L"Flow")), L"Rate4");
}

// The root's own binding V::CV maps r1 to x: changing that mapping is an
// edit of the library, which the saved file and the file read again show.
TEST_F(ClassViewBindings, ChangingAnExistingMappingModifiesTheLibrary)
{
    Load();
    // The library must be unmodified at this point, otherwise the same question after the edit
    // would prove nothing.
    ASSERT_FALSE(Root().IsModified());
    CCSClassViewBinding* binding = Binding(L"V::CV");
    EXPECT_EQ(binding->SetMapping(L"R1", L"y"), EditResult::Written);
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedBytes(Root());
    // The edit names "R1", yet the file keeps the spelling "r1": the entry was found without
    // regard to case and its target alone was changed.
    EXPECT_NE(saved.find("    <ClassViewMapping From=\"r1\" To=\"y\"/>\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("To=\"x\""), std::string::npos);

    CVXClassStore reloaded;
    ASSERT_EQ(reloaded.LoadRootLibrary(folder.WideFile("R.vxcl")).GetRootResult(), S_OK);
    EXPECT_EQ(Text(reloaded.FindItem<CCSClassViewBinding>(L"V::CV")->GetMappedCompositeAttribute(L"r1")), L"y");
}

// Asked for the root, the mapping of Flow in the class store S is passed over and the answer is
// null. The last argument set to true brings it in and gives Rate. Asked for S itself, its own
// mapping counts without that argument.
TEST_F(ClassViewBindings, MappingTargetsPassOverOtherClassStoresUnlessAllAreAsked)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"Datasheet::PumpCV");
    const CCSClassViewAttribute& flow = Attribute(L"Datasheet", L"Flow");
    COMVXClassLibrary& classStore = Library(L"S.vxcs");
    EXPECT_EQ(binding->GetMappingTarget(flow, &Root(), false), nullptr);
    EXPECT_EQ(Text(binding->GetMappingTarget(flow, &Root(), true)), L"Rate");
    EXPECT_EQ(Text(binding->GetMappingTarget(flow, &classStore, false)), L"Rate");
}

// Both ends of a mapping follow a rename. The entry from r1 to x first becomes r1 to y, then s1 to
// y, and the old names match whatever their case.
TEST_F(ClassViewBindings, AttributeRenamesFollowIntoTheMappings)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"V::CV");
    binding->CorrectCompositeAttributeName(L"X", L"y");
    binding->CorrectClassViewAttributeName(L"R1", L"s1");
    EXPECT_EQ(Text(binding->GetMappedCompositeAttribute(L"s1")), L"y");
    EXPECT_NE(SavedBytes(Root()).find("<ClassViewMapping From=\"s1\" To=\"y\"/>"), std::string::npos);
}

// Delete answers whether the binding itself is gone. N holds no definition of it, so that call
// changes nothing and leaves the root unmodified. Deleting the root's extension takes the count
// from 2 to 1, and the primary in S keeps the binding in the index.
TEST_F(ClassViewBindings, DeletingTheRootsExtensionKeepsTheBinding)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"Datasheet::PumpCV");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(binding->Delete(&Library(L"N.vxci")));
    EXPECT_EQ(binding->GetDefinitions().size(), 2u);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(binding->Delete(&Root()));
    EXPECT_EQ(binding->GetDefinitions().size(), 1u);
    EXPECT_EQ(Binding(L"Datasheet::PumpCV"), binding);
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()).find("Datasheet::PumpCV"), std::string::npos);
}

// The root holds the primary of V::CV, so Delete answers true, and the binding leaves the index,
// its class view and its composite view alike.
TEST_F(ClassViewBindings, DeletingAPrimaryTakesTheBindingOutOfBothViews)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"V::CV");
    EXPECT_TRUE(binding->Delete(&Root()));
    EXPECT_EQ(Binding(L"V::CV"), nullptr);
    EXPECT_EQ(View(L"V").FindBindingByCompositeName(L"CV"), nullptr);
    std::vector<CCSClassViewBinding*> listed;
    store.FindItem<CCSCompositeView>(L"CV")->GetBindings(listed);
    // The pointer serves as an address to search for and is not followed, because the binding has
    // just been deleted.
    EXPECT_EQ(std::find(listed.begin(), listed.end(), binding), listed.end());
    EXPECT_EQ(SavedBytes(Root()).find("V::CV"), std::string::npos);
}

TEST_F(ClassViewBindings, TheCheckHasNothingToSayAboutBindings)
{
    // The mapping leads from an attribute that does not exist to one that does not exist, and even
    // a forced check with warnings stays silent. Faults of a mapping are reported by the check of
    // the class view attribute instead.
    AppendToFile("R.vxcl", "  <Implementation Name=\"V::PumpCV\" PrimaryGUID=\"{B1000000-0000-0000-0000-0000000000E4}\" "
                           "ClassViewName=\"V\" CompositeName=\"PumpCV\" MultiMap=\"0\" Read=\"0\" Write=\"0\">\n"
                           "    <ClassViewMapping From=\"nothing\" To=\"nowhere\"/>\n  </Implementation>\n");
    Load();
    CReportInfo report;
    Binding(L"V::PumpCV")->Check(report, true, nullptr, true);
    EXPECT_EQ(report.GetErrorCount(), 0);
    EXPECT_TRUE(report.GetEntries().empty());
}

TEST_F(ClassViewBindings, TheWrapperAnswersTheNameUntilTheBindingIsDeleted)
{
    Load();
    CCSClassViewBinding* binding = Binding(L"V::CV");
    IBXRClassViewBinding* wrapper = nullptr;
    ASSERT_EQ(binding->GetInterface(&wrapper), S_OK);
    // Adopt takes over the reference that GetInterface handed out. It keeps the wrapper alive
    // until the end of the test, past the deletion of the binding.
    const vx::com::ComPtr<IBXRClassViewBinding> held = vx::com::ComPtr<IBXRClassViewBinding>::Adopt(wrapper);
    IBXRClassViewBinding* again = nullptr;
    ASSERT_EQ(binding->GetInterface(&again), S_OK);
    EXPECT_EQ(again, wrapper);
    // The second GetInterface gave out the same wrapper with a reference of its own, which has to
    // be given back.
    again->Release();

    vx::com::Bstr name;
    ASSERT_EQ(wrapper->get_Name(&name), S_OK);
    EXPECT_EQ(name.View(), L"V::CV");
    EXPECT_EQ(wrapper->get_Name(nullptr), E_POINTER);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSClassViewBinding", L"get_Name"));

    // Combining again must keep both the binding and its wrapper, so that a client that holds the
    // interface is not cut off by it.
    store.Combine();
    ASSERT_EQ(Binding(L"V::CV"), binding);
    ASSERT_EQ(binding->GetInterface(&again), S_OK);
    EXPECT_EQ(again, wrapper);
    again->Release();
    EXPECT_EQ(wrapper->get_Name(&name), S_OK);

    // Delete without a library removes the binding as a whole. The wrapper lives on through the
    // held reference, but it is disconnected and answers E_UNEXPECTED instead of reaching for the
    // deleted object.
    EXPECT_TRUE(binding->Delete(nullptr));
    EXPECT_EQ(wrapper->get_Name(&name), E_UNEXPECTED);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"This object has been disconnected");
}

} // namespace
