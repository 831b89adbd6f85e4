#include "classview_deletefixture.h"

#include "classstore/definitionlibrary.h"
#include "globalinclude/capturingsinks.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/bstr.h"
#include "support/failingcombinesink.h"
#include "support/threaderror.h"
#include "viewsunits/ibxrclassviewbinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vxtest::ClassViewDeleteTest;
using vxtest::FakeWrapper;
using vxtest::ScopedModuleCapture;
using Names = std::vector<std::wstring>;

bool HasLine(const std::vector<std::wstring>& lines, const std::wstring& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ClassViewDelete : public ClassViewDeleteTest {};

// R holds V's extension, the extension of its node view and the bindings to
// CV of both; of the binding to PumpCV, whose primary lies in B, R holds an
// extension.
TEST_F(ClassViewDelete, DeletingAnExtensionTakesTheLibrarysDefinitionsOfTheViewItsNodeViewsAndBindings)
{
    LoadSet();
    ScopedModuleCapture capture(LogSeverity::Trace);
    CCSClassView& v = View(L"V");
    EXPECT_FALSE(v.Delete(&Root()));

    EXPECT_EQ(store.FindItem<CCSClassView>(L"V"), &v);
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"b1", L"b2", L"Port"}));
    EXPECT_EQ(AttributeNames(kPortView), Names{L"Bore"});
    EXPECT_EQ(Binding(L"V::CV"), nullptr);
    EXPECT_NE(Binding(L"V::PumpCV"), nullptr);
    // The combine ran, and only the debug output heard it.
    EXPECT_TRUE(HasLine(capture.debug.lines, L"Combining Class Libraries...\n"));
    EXPECT_TRUE(capture.pane.lines.empty());
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Trace);

    const auto root = Saved(Root());
    EXPECT_EQ(ViewNames(*root), (Names{L"Datasheet", L"Top", kNodeView, kSubNodeView, L"Old", L"Links"}));
    EXPECT_EQ(BindingNames(*root), (Names{L"Old::CV", L"Datasheet::PumpCV"}));
    const auto base = Saved(Library(L"B.vxci"));
    EXPECT_EQ(ViewNames(*base), (Names{L"V", kPortView}));
    EXPECT_EQ(BindingNames(*base), (Names{L"V::PumpCV", std::wstring(kPortView) + L"::PumpCV"}));
}

// The read-only warnings come before the threshold goes up; the combine's
// lines stay out of the pane.
TEST_F(ClassViewDelete, DeletingFromAReadOnlyFileWarnsInThePane)
{
    LoadSet();
    MakeReadOnly("R.vxcl");
    EXPECT_FALSE(View(L"V").Delete(&Root()));
    EXPECT_TRUE(log.Contains(L"[3] Warning a change has been made to the read-only library \"R\""));
    EXPECT_FALSE(log.Contains(L"[2] Combining Class Libraries..."));
    EXPECT_EQ(ViewNames(Root()), (Names{L"Datasheet", L"Top", kNodeView, kSubNodeView, L"Old", L"Links"}));
}

// Two levels down: the node views' extensions in R go with Top's, each from
// its own view, and N keeps every primary.
TEST_F(ClassViewDelete, DeletingAnExtensionReachesNodeViewsOfNodeViews)
{
    LoadSet();
    EXPECT_FALSE(View(L"Top").Delete(&Root()));
    EXPECT_EQ(AttributeNames(L"Top"), Names{L"Node"});
    EXPECT_EQ(AttributeNames(kNodeView), Names{L"SubNode"});
    EXPECT_EQ(AttributeNames(kSubNodeView), Names{L"Leaf"});
    const auto root = Saved(Root());
    EXPECT_EQ(ViewNames(*root), (Names{L"V", kPortView, L"Datasheet", L"Old", L"Links"}));
    EXPECT_EQ(ViewNames(*Saved(Library(L"N.vxci"))), (Names{L"Top", kNodeView, kSubNodeView}));
}

// From B, which holds V's primary, or without a library: the whole view, its
// bindings and, through the combine, its hidden node view leave every library.
class ClassViewDeleteWhole : public ClassViewDeleteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClassViewDeleteWhole, TakesTheViewItsBindingsAndNodeViewsOutOfEveryLibrary)
{
    LoadSet();
    CCSClassView& v = View(L"V");
    auto viewWrapper = vx::com::MakeRef<FakeWrapper>();
    v.SetWrapper(vx::com::ComPtr<ivxCSItem>(viewWrapper.Get()));
    IBXRClassViewBinding* raw = nullptr;
    ASSERT_EQ(Binding(L"V::CV")->GetInterface(&raw), S_OK);
    const auto bindingWrapper = vx::com::ComPtr<IBXRClassViewBinding>::Adopt(raw);

    EXPECT_TRUE(v.Delete(GetParam() ? &Library(L"B.vxci") : nullptr));

    EXPECT_EQ(store.FindItem<CCSClassView>(L"V"), nullptr);
    EXPECT_EQ(store.FindItem<CCSClassView>(kPortView), nullptr);
    for (const wchar_t* binding : {L"V::CV", L"V::PumpCV"}) EXPECT_EQ(Binding(binding), nullptr) << binding;
    EXPECT_EQ(Binding((std::wstring(kPortView) + L"::CV").c_str()), nullptr);
    EXPECT_FALSE(viewWrapper->IsConnected());
    vx::com::Bstr name;
    EXPECT_EQ(bindingWrapper->get_Name(&name), E_UNEXPECTED);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"This object has been disconnected");
    EXPECT_TRUE(log.Lines().empty());

    const auto root = Saved(Root());
    EXPECT_EQ(ViewNames(*root), (Names{L"Datasheet", L"Top", kNodeView, kSubNodeView, L"Old", L"Links"}));
    EXPECT_EQ(BindingNames(*root), (Names{L"Old::CV", L"Datasheet::PumpCV"}));
    const auto base = Saved(Library(L"B.vxci"));
    EXPECT_TRUE(base->ClassViews.empty());
    EXPECT_TRUE(base->ClassViewBindings.empty());
    EXPECT_EQ(vxtest::DefinitionNames(base->Enumerations), Names{L"Finish"});
}

INSTANTIATE_TEST_SUITE_P(FromItsPrimaryOrWithoutLibrary, ClassViewDeleteWhole, ::testing::Bool());

// A library that holds nothing of the view: nothing goes and nothing combines.
TEST_F(ClassViewDelete, DeletingFromALibraryWithoutTheViewChangesNothing)
{
    LoadSet();
    ScopedModuleCapture capture(LogSeverity::Trace);
    EXPECT_FALSE(View(L"Links").Delete(&Library(L"B.vxci")));
    EXPECT_TRUE(capture.debug.lines.empty());
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Trace);
}

// The combine fails from its first line on: the threshold is back, what was
// deleted stays deleted and nothing points at it.
class ClassViewDeleteWhenTheCombineFails : public ClassViewDeleteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClassViewDeleteWhenTheCombineFails, RestoresTheLogThresholdAndKeepsNoDefinitionThatWent)
{
    const bool whole = GetParam();
    LoadSet();
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.SetLogThreshold(LogSeverity::Detail);
    CCSClassView& v = View(L"V");
    auto viewWrapper = vx::com::MakeRef<FakeWrapper>();
    v.SetWrapper(vx::com::ComPtr<ivxCSItem>(viewWrapper.Get()));
    CCSClassViewAttribute& r1 = Attribute(L"V", L"r1");
    {
        vxtest::FailingCombineSink failing;
        EXPECT_THROW((void)v.Delete(whole ? nullptr : &Root()), std::runtime_error);
    }
    EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Detail);
    // A whole view leaves its node views to the combine that failed.
    Names rootViews{L"Datasheet", L"Top", kNodeView, kSubNodeView, L"Old", L"Links"};
    if (whole) rootViews.insert(rootViews.begin(), kPortView);
    EXPECT_EQ(ViewNames(Root()), rootViews);
    for (const COMClassViewAttribute* definition : r1.GetDefinitions()) EXPECT_NE(LibraryOf(*definition), &Root());
    EXPECT_EQ(r1.GetDefinitions().empty(), whole);
    EXPECT_EQ(store.FindItem<CCSClassView>(L"V"), whole ? nullptr : &v);
    EXPECT_EQ(viewWrapper->IsConnected(), !whole);

    store.Combine();
    if (whole) {
        EXPECT_EQ(store.FindItem<CCSClassView>(L"V"), nullptr);
        EXPECT_TRUE(Library(L"B.vxci").ClassViews.empty());
    } else {
        EXPECT_EQ(AttributeNames(L"V"), (Names{L"b1", L"b2", L"Port"}));
    }
}

INSTANTIATE_TEST_SUITE_P(WholeViewOrExtension, ClassViewDeleteWhenTheCombineFails, ::testing::Bool());

// Port leads to the hidden view, which goes whole with its bindings in R and
// B; the combine that takes it away stays out of the output pane.
TEST_F(ClassViewDelete, DeletingANodeAttributeTakesItsHiddenViewAndBindingsOutOfEveryLibrary)
{
    LoadSet();
    CCSClassView& v = View(L"V");
    CCSClassViewAttribute& port = Attribute(L"V", L"Port");
    auto wrapper = vx::com::MakeRef<FakeWrapper>();
    port.SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    ASSERT_TRUE(v.CanDeleteAttribute(&port));
    EXPECT_TRUE(v.DeleteAttribute(&port));

    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r1", L"r2", L"b1", L"b2"}));
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.FindItem<CCSClassView>(kPortView), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    const auto root = Saved(Root());
    EXPECT_EQ(ViewNames(*root), (Names{L"V", L"Datasheet", L"Top", kNodeView, kSubNodeView, L"Old", L"Links"}));
    EXPECT_EQ(BindingNames(*root), (Names{L"V::CV", L"V::PumpCV", L"Old::CV", L"Datasheet::PumpCV"}));
    const auto base = Saved(Library(L"B.vxci"));
    EXPECT_EQ(ViewNames(*base), Names{L"V"});
    EXPECT_EQ(AttributeNamesIn(*base, L"V"), (Names{L"b1", L"b2", L"r1"}));
    EXPECT_EQ(BindingNames(*base), Names{L"V::PumpCV"});
}

// r1 is defined in R and extended in B; V::CV maps it in R.
TEST_F(ClassViewDelete, DeletingAMappedAttributeTakesItsDefinitionsAndMappings)
{
    LoadSet();
    EXPECT_TRUE(View(L"V").DeleteAttribute(&Attribute(L"V", L"r1")));
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r2", L"b1", L"b2", L"Port"}));
    EXPECT_EQ(Binding(L"V::CV")->GetMappedCompositeAttribute(L"r1"), nullptr);
    const std::string root = SavedBytes(Root());
    EXPECT_EQ(root.find("From=\"r1\""), std::string::npos);
    EXPECT_EQ(AttributeNamesIn(*Saved(Root()), L"V"), Names{L"r2"});
    EXPECT_EQ(AttributeNamesIn(*Saved(Library(L"B.vxci")), L"V"), (Names{L"b1", L"b2", L"Port"}));
}

// r2 lies in R alone, but B, read-only, maps it to Rate: R's extension of the
// binding cancels that mapping, and B stays as it is.
TEST_F(ClassViewDelete, AMappingThatAReadOnlyLibraryGivesIsCancelledInTheEditableDefinition)
{
    LoadSet();
    MakeReadOnly("B.vxci");
    EXPECT_TRUE(View(L"V").DeleteAttribute(&Attribute(L"V", L"r2")));
    EXPECT_EQ(Binding(L"V::PumpCV")->GetMappedCompositeAttribute(L"r2"), nullptr);
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
    const std::string implementations = vxtest::ElementLines(SavedBytes(Root()), "Implementation");
    EXPECT_NE(implementations.find("<ClassViewMapping From=\"r2\" To=\"\"/>"), std::string::npos) << implementations;
}

struct RefusedDelete {
    const char* name;
    const wchar_t* view;
    // The view that holds the attribute.
    const wchar_t* owner;
    const wchar_t* attribute;
    bool readOnlyBase;
};

class ClassViewAttributeDeleteRefusals : public ClassViewDeleteTest,
                                         public ::testing::WithParamInterface<RefusedDelete> {};

// Refused: a definition in a read-only include or in the class store, and an
// attribute of another view. Nothing changes.
TEST_P(ClassViewAttributeDeleteRefusals, ChangeNothing)
{
    LoadSet();
    if (GetParam().readOnlyBase) MakeReadOnly("B.vxci");
    const bool rootModified = Root().IsModified();
    CCSClassView& v = View(GetParam().view);
    CCSClassViewAttribute* attribute = &Attribute(GetParam().owner, GetParam().attribute);
    const Names before = AttributeNames(GetParam().view);
    EXPECT_FALSE(v.CanDeleteAttribute(attribute));
    EXPECT_FALSE(v.DeleteAttribute(attribute));
    EXPECT_EQ(AttributeNames(GetParam().view), before);
    EXPECT_EQ(Root().IsModified(), rootModified);
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassViewAttributeDeleteRefusals,
    ::testing::Values(RefusedDelete{"ReadOnlyInclude", L"V", L"V", L"b1", true},
                      RefusedDelete{"ReadOnlyIncludeExtends", L"V", L"V", L"r1", true},
                      RefusedDelete{"ClassStore", L"Datasheet", L"Datasheet", L"Flow", false},
                      RefusedDelete{"OtherView", L"V", L"Links", L"ToV", false}),
    [](const ::testing::TestParamInfo<RefusedDelete>& info) { return std::string(info.param.name); });

TEST_F(ClassViewDelete, NoAttributeIsNotDeleted)
{
    LoadSet();
    EXPECT_FALSE(View(L"V").CanDeleteAttribute(nullptr));
    EXPECT_FALSE(View(L"V").DeleteAttribute(nullptr));
}

} // namespace
