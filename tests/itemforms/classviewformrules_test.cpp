/*
 * Checks the rules a class view form asks for its title, its link class, the view or enumeration
 * to open and the row commands to enable. Tests look up views and attributes in a loaded set of
 * forms and compare a rule's answer with a table or a fixed result; the row rules take a
 * ClassViewSelection of shown view, attribute and column. The shown view and the attribute's own
 * view may differ, and several rules turn on that. Some rules get the link class as an argument,
 * others read it from the view, where it must be set first.
 */
#include "itemforms/classviewformtestsupport.h"

#include "forms/classviewform/classviewformrules.h"
#include "forms/classviewform/classviewlinkclass.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::FormFixture;
using vxtest::Narrow;

class ClassViewFormRulesTest : public ::testing::Test {
protected:
    CCSClassView& View(const wchar_t* name)
    {
        CCSClassView* view = forms.ClassView(name);
        EXPECT_NE(view, nullptr) << "no class view " << Narrow(name);
        return *view;
    }
    CCSClassViewAttribute* Attribute(const wchar_t* view, const wchar_t* name)
    {
        return View(view).FindAttribute(name);
    }
    // The shown view is PumpView whatever the view argument says; that argument only tells where
    // to look the attribute up, and a null name leaves the selection without one. Tests that need
    // another shown view build the selection by hand.
    ClassViewSelection Selected(const wchar_t* view, const wchar_t* name, int columnId = 0)
    {
        return {&View(L"PumpView"), name != nullptr ? Attribute(view, name) : nullptr, columnId};
    }

    FormFixture forms;
};

TEST_F(ClassViewFormRulesTest, TitleNamesTheLockedDefinitionsAndTheLinkClass)
{
    ASSERT_TRUE(forms.LoadedWhole());
    struct Case {
        const wchar_t* view;
        std::wstring linkClass;
        std::wstring title;
    };
    // The two notes share one pair of brackets, split by a comma, and a view with neither gets its
    // bare name. The link class comes in as an argument here, so no case has to set it on the
    // view.
    const Case cases[] = {
        {L"V", L"Pump", L"V [Extend Only, Showing links for Class Pump]"},
        {L"V", L"", L"V [Extend Only]"},
        {L"PumpView", L"Valve", L"PumpView [Showing links for Class Valve]"},
        {L"PumpView", L"", L"PumpView"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassViewFormTitle(View(c.view), c.linkClass), c.title) << Narrow(c.title);
    }
}

TEST(ClassViewFormRulesClosedTest, AViewNoLibraryMayExtendIsReadOnly)
{
    // This test stands outside the shared fixture because it needs another root library. The same
    // view V that is Extend Only in the default set is Read Only in this one.
    FormFixture closed("FormsClosed.vxcl");
    CCSClassView* view = closed.ClassView(L"V");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GetLinkClassName(*view), L"");
    EXPECT_EQ(ClassViewFormTitle(*view, L""), L"V [Read Only]");
    EXPECT_EQ(ClassViewFormTitle(*view, L"Pump"), L"V [Read Only, Showing links for Class Pump]");
}

TEST_F(ClassViewFormRulesTest, LinkClassKeepsAServedNameAndOtherwiseTakesTheFirstBindingsClass)
{
    CCSClassView& view = View(L"PumpView");
    std::vector<CCSClassViewBinding*> bindings;
    view.GetBindings(bindings);
    ASSERT_EQ(bindings.size(), 2u);
    // The expected fallback is read from the view instead of being written out, so the test holds
    // whichever binding comes first.
    const std::wstring first = bindings.front()->GetCompositeClassName();
    struct Case {
        std::wstring kept;
        std::wstring result;
    };
    const Case cases[] = {
        {L"", first},
        {L"Valve", L"Valve"},
        {L"Pump", L"Pump"},
        // A subclass is served by its superclass's binding.
        {L"Centrifugal Pump", L"Centrifugal Pump"},
        {L"Motor", first},
    };
    for (const Case& c : cases) {
        // Each case stores a name, asks the rule and then asks the view itself. For Motor, which
        // no binding serves, both answer the first binding's class, so the stored name does not
        // linger after the rule has run.
        view.SetLinkClassName(c.kept);
        EXPECT_EQ(GetLinkClassName(view), c.result) << "kept " << Narrow(c.kept);
        EXPECT_EQ(view.GetLinkClassName(), c.result);
    }
    CCSClassView& unbound = View(L"NozzleView");
    // Without bindings there is no first class to fall back on, so even Pump gives way to an empty
    // name.
    unbound.SetLinkClassName(L"Pump");
    EXPECT_EQ(GetLinkClassName(unbound), L"");
    EXPECT_EQ(unbound.GetLinkClassName(), L"");
}

TEST_F(ClassViewFormRulesTest, AlternateLinkClassesAreTheBindingsClassesSortedOnce)
{
    EXPECT_EQ(AlternateLinkClasses(View(L"PumpView")), (std::vector<std::wstring>{L"Pump", L"Valve"}));
    EXPECT_EQ(AlternateLinkClasses(View(L"V")), (std::vector<std::wstring>{L"Pump"}));
    EXPECT_TRUE(AlternateLinkClasses(View(L"NozzleView")).empty());
}

TEST_F(ClassViewFormRulesTest, OpenClassNamesTheReferencedViewTheEnumerationOrTheMappedCompositeView)
{
    struct Case {
        const wchar_t* attribute;
        int columnId;
        OpenClassTarget::Kind kind;
        std::wstring text;
    };
    // The column takes part in the choice. Colour gives its enumeration from the Type column but
    // nothing from column 0, where Tag, which is mapped for Pump, gives PumpCV. Size is neither a
    // reference nor mapped, so it gives None.
    const Case cases[] = {
        {L"Nozzle", 0, OpenClassTarget::Kind::ClassView, L"Open NozzleView"},
        {L"Nozzle", kClassViewTypeColumn, OpenClassTarget::Kind::ClassView, L"Open NozzleView"},
        // On the Link column an object attribute opens what it is mapped to: nothing.
        {L"Nozzle", kClassViewLinkColumn, OpenClassTarget::Kind::None, L""},
        // A node's hidden view is not opened in a form of its own.
        {L"Seal", 0, OpenClassTarget::Kind::None, L""},
        {L"Colour", kClassViewTypeColumn, OpenClassTarget::Kind::Enumeration, L"Open Colour"},
        {L"Colour", 0, OpenClassTarget::Kind::None, L""},
        {L"Tag", 0, OpenClassTarget::Kind::CompositeView, L"Open PumpCV"},
        {L"Weight", kClassViewLinkColumn, OpenClassTarget::Kind::CompositeView, L"Open PumpCV"},
        {L"Size", 0, OpenClassTarget::Kind::None, L""},
        {nullptr, -1, OpenClassTarget::Kind::None, L""},
    };
    for (const Case& c : cases) {
        const OpenClassTarget target = FindOpenClassTarget(Selected(L"PumpView", c.attribute, c.columnId), L"Pump");
        SCOPED_TRACE(Narrow(c.attribute != nullptr ? c.attribute : L"none") + " column " + std::to_string(c.columnId));
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(OpenClassText(target), c.text);
    }
    const OpenClassTarget mapped = FindOpenClassTarget(Selected(L"PumpView", L"Weight"), L"Pump");
    EXPECT_EQ(mapped.compositeView, forms.CompositeView(L"PumpCV"));
    EXPECT_EQ(mapped.mappedAttribute, L"Weight");
    // The same attribute under another link class leads to another composite view, so the link
    // class argument picks the binding.
    const OpenClassTarget valve = FindOpenClassTarget(Selected(L"PumpView", L"Tag"), L"Valve");
    EXPECT_EQ(valve.compositeView, forms.CompositeView(L"ValveCV"));

    const OpenClassTarget colour = FindOpenClassTarget(Selected(L"PumpView", L"Colour", kClassViewTypeColumn), L"");
    EXPECT_EQ(EnumerationToOpen(View(L"PumpView"), colour), forms.Enumeration(L"Colour"));
    // The target carries the enumeration's name, which is looked up when it is to be opened.
    // Renaming a copy to Shade, which the set does not have, must give null.
    OpenClassTarget unknown = colour;
    unknown.name = L"Shade";
    EXPECT_EQ(EnumerationToOpen(View(L"PumpView"), unknown), nullptr);
}

TEST_F(ClassViewFormRulesTest, RowCommandsFollowTheShownViewAndTheLockedLibraries)
{
    ClassViewSelection none{&View(L"PumpView"), nullptr, -1};
    EXPECT_FALSE(MayDeleteClassViewAttribute(none));
    EXPECT_FALSE(MayMoveClassViewAttribute(none, true, false));
    EXPECT_EQ(LinkToDelete(none), nullptr);
    // An attribute dialog without an attribute would open on nothing.
    EXPECT_FALSE(MayOpenAttributeProperties(none));

    const ClassViewSelection size = Selected(L"PumpView", L"Size");
    EXPECT_TRUE(MayDeleteClassViewAttribute(size));
    EXPECT_TRUE(MayMoveClassViewAttribute(size, true, false));
    EXPECT_TRUE(MayMoveClassViewAttribute(size, false, false));
    EXPECT_FALSE(MayMoveClassViewAttribute(size, true, true));
    EXPECT_TRUE(MayOpenAttributeProperties(size));
    EXPECT_FALSE(MayMoveClassViewAttribute(Selected(L"PumpView", L"Tag"), true, false));

    // A row of another public view, reached through a reference, is not the
    // shown view's to delete.
    const ClassViewSelection flange{&View(L"PumpView"), Attribute(L"NozzleView", L"Flange"), 0};
    EXPECT_FALSE(MayDeleteClassViewAttribute(flange));
    EXPECT_FALSE(MayOpenAttributeProperties(flange));
    // A row of the node's hidden view is.
    const ClassViewSelection sealType{&View(L"PumpView"), Attribute(L"PumpView Seal", L"Seal Type"), 0};
    EXPECT_TRUE(MayDeleteClassViewAttribute(sealType));

    // V's Tag lies in the read-only library alone.
    const ClassViewSelection lockedTag{&View(L"V"), Attribute(L"V", L"Tag"), 0};
    EXPECT_FALSE(MayDeleteClassViewAttribute(lockedTag));
    EXPECT_FALSE(MayMoveClassViewAttribute(lockedTag, false, false));
}

TEST_F(ClassViewFormRulesTest, DeleteLinkNeedsAMappedAttributeOfTheShownEditableView)
{
    // LinkToDelete takes no link class, so the one set on the view selects the binding. Tag is
    // mapped for both classes and yields a different binding for each; Weight is not mapped for
    // Valve and yields null.
    View(L"PumpView").SetLinkClassName(L"Pump");
    EXPECT_EQ(LinkToDelete(Selected(L"PumpView", L"Tag")), forms.Binding(L"B1"));
    EXPECT_EQ(LinkToDelete(Selected(L"PumpView", L"Size")), nullptr);
    View(L"PumpView").SetLinkClassName(L"Valve");
    EXPECT_EQ(LinkToDelete(Selected(L"PumpView", L"Tag")), forms.Binding(L"PumpView Valve"));
    EXPECT_EQ(LinkToDelete(Selected(L"PumpView", L"Weight")), nullptr);

    const ClassViewSelection otherForm{&View(L"NozzleView"), Attribute(L"PumpView", L"Tag"), 0};
    EXPECT_EQ(LinkToDelete(otherForm), nullptr);
}

TEST_F(ClassViewFormRulesTest, BelowNodeTakesTheNodesHiddenViewAndANodeAlsoAViewReachingItself)
{
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", L"Seal"), true), &View(L"PumpView Seal"));
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", L"Seal"), false), &View(L"PumpView Seal"));
    // A reference to another public view is that view's to extend.
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", L"Nozzle"), false), nullptr);
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", L"Size"), false), nullptr);
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", nullptr), false), nullptr);

    // An attribute of PumpView whose type is PumpView makes the view reach itself. The flag
    // matters for this case: false gives the shown view, true gives null, whereas Seal above gives
    // its hidden view for both.
    CCSClassViewAttribute* itself = View(L"PumpView").AddAttribute(nullptr, false, L"Again");
    ASSERT_NE(itself, nullptr);
    ASSERT_NE(itself->SetClassViewName(L"PumpView"), EditResult::Refused);
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", L"Again"), false), &View(L"PumpView"));
    EXPECT_EQ(BelowNodeTarget(Selected(L"PumpView", L"Again"), true), nullptr);
}

} // namespace
