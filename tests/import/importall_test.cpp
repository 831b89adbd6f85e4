/*
 * Exercises ImportAll and ResolveImportedBindingClassView on small view and quantity libraries,
 * judging the result by the store contents and by the log. The fixture loads one source library. A
 * test then loads a target with LoadTarget, or a fresh one for each table row, and runs the import
 * into it. The log is cleared between loading and importing, so the lines checked afterwards come
 * from the import alone. Skip keys have to be in the context before ImportAll is called.
 */
#include "import/importall.h"

#include "import/importcontext.h"
#include "import/impwalktestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csquantitytype.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::HasLine;
using vxtest::MentionsAnywhere;

// Source names of the node view and of the view nested in it. The target libraries give their node
// views other GUID names, so a node view cannot be matched by name.
constexpr wchar_t kNozzles[] = L"{5C000000-0000-0000-0000-0000000000A1}";
constexpr wchar_t kFlange[] = L"{5C000000-0000-0000-0000-0000000000B1}";

// A source with a public view, its node view and a nested node view, and a
// binding of the node view; the working stores have the same shape with a
// node attribute that is an Object (NodeObject) or a String (NodeString).
class ImportAllTest : public vxtest::ImportWalkTest {
protected:
    // The source's own load lines are dropped from the log here, before any test body runs.
    ImportAllTest()
    {
        source.SetModulePath(set.ModulePath());
        EXPECT_EQ(source.LoadRootLibrary(File("views/Source.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }

    // Fills the fixture's store, which the tests pass to ImportAll as the target. The log is
    // cleared last, so call this before the import and never between the import and its checks.
    void LoadTarget(const char* file)
    {
        store.SetModulePath(set.ModulePath());
        EXPECT_EQ(store.LoadRootLibrary(File(std::string("views/") + file)).GetRootResult(), S_OK);
        log.Clear();
    }

    // The name has to be one that Source.vxcl holds: the found item is dereferenced without a null
    // test.
    const CCSClassView& SourceView(const wchar_t* name) const { return *source.FindItem<CCSClassView>(name); }

    std::wstring Resolved(const wchar_t* name) const
    {
        const CCSClassView* view = ResolveImportedBindingClassView(context, SourceView(name), store);
        return view != nullptr ? std::wstring(view->GetName()) : L"<none>";
    }

    // Null means either that the node view is absent or that it has no binding to NozzleCV.
    // NozzleCV itself must be in the store.
    const CCSClassViewBinding* NodeBinding(const wchar_t* nodeView) const
    {
        const CCSClassView* node = store.FindItem<CCSClassView>(nodeView);
        return node != nullptr ? node->FindBinding(*store.FindItem<CCSCompositeView>(L"NozzleCV")) : nullptr;
    }

    ImportContext context;
    CVXClassStore source;
};

struct ResolveCase {
    const char* target;
    const wchar_t* view;
    const wchar_t* expected;
};

TEST_F(ImportAllTest, NodeViewsResolveThroughObjectNodeAttributes)
{
    // The public view resolves under its own name in both targets. The nested view is reached
    // through the Nozzles node, so when that node's attribute is a String both node views are
    // lost, not just the outer one.
    const ResolveCase cases[] = {
        {"NodeObject.vxcl", L"PumpDS", L"PumpDS"},
        {"NodeObject.vxcl", kNozzles, L"{7C000000-0000-0000-0000-0000000000A1}"},
        {"NodeObject.vxcl", kFlange, L"{7C000000-0000-0000-0000-0000000000B1}"},
        {"NodeString.vxcl", L"PumpDS", L"PumpDS"},
        {"NodeString.vxcl", kNozzles, L"<none>"},
        {"NodeString.vxcl", kFlange, L"<none>"},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.target);
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.view)));
        // A new store for each row keeps one target's views from answering for another's; the
        // fixture's store stays out of this test.
        CVXClassStore target;
        ASSERT_EQ(target.LoadRootLibrary(File(std::string("views/") + c.target)).GetRootResult(), S_OK);
        const CCSClassView* view = ResolveImportedBindingClassView(context, SourceView(c.view), target);
        EXPECT_EQ(view != nullptr ? std::wstring(view->GetName()) : L"<none>", c.expected);
    }
}

// The source binds the public view and both node views to NozzleCV.
constexpr wchar_t kPublicBinding[] = L"PumpDS::NozzleCV";
// In the log and in skip keys a node view goes by its path from the public view, here
// PumpDS.Nozzles, and not by its GUID name.
constexpr wchar_t kNozzlesBinding[] = L"PumpDS.Nozzles::NozzleCV";
constexpr wchar_t kFlangeBinding[] = L"PumpDS.Nozzles.Flange::NozzleCV";
constexpr wchar_t kTargetNozzles[] = L"{7C000000-0000-0000-0000-0000000000A1}";

TEST_F(ImportAllTest, BindingsOfNodeViewsGoToTheResolvedNodeViews)
{
    LoadTarget("NodeObject.vxcl");
    ImportAll(context, source, store);

    for (const wchar_t* name : {kPublicBinding, kNozzlesBinding, kFlangeBinding}) {
        EXPECT_TRUE(HasLine(log, 2, std::wstring(L"Copying Class View Binding ") + name));
    }
    // The log names only the source's binding. Looking the binding up through the target's GUID
    // shows which node view received it, and the mapping shows that its contents came along.
    const CCSClassViewBinding* binding = NodeBinding(kTargetNozzles);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(vxtest::Text(binding->GetMappedCompositeAttribute(L"Size")), L"Size");
    EXPECT_NE(NodeBinding(L"{7C000000-0000-0000-0000-0000000000B1}"), nullptr);
    // The node views came with nothing of their own: they are no public views.
    EXPECT_FALSE(MentionsAnywhere(log, L"Copying Class View {"));
    // "pump" is the working store's "Pump": merged, not copied.
    EXPECT_FALSE(MentionsAnywhere(log, L"Copying class"));
    // A class lookup that minded case would have left two classes here, "Pump" and "pump".
    EXPECT_EQ(store.Index<CCSClass>().size(), 1u);
}

TEST_F(ImportAllTest, NodeBindingWithoutObjectNodeIsLeftSilently)
{
    LoadTarget("NodeString.vxcl");
    ImportAll(context, source, store);

    EXPECT_TRUE(HasLine(log, 2, std::wstring(L"Copying Class View Binding ") + kPublicBinding));
    EXPECT_FALSE(MentionsAnywhere(log, kNozzlesBinding));
    EXPECT_FALSE(MentionsAnywhere(log, kFlangeBinding));
    // The count also rules out a node binding that was made without a log line.
    EXPECT_EQ(store.Index<CCSClassViewBinding>().size(), 1u);
}

TEST_F(ImportAllTest, SkippedBindingIsNotMade)
{
    LoadTarget("NodeObject.vxcl");
    // The key becomes "binding!PumpDS.Nozzles::NozzleCV". It stops that one binding only: the
    // nested Flange binding, whose path begins the same way, is still copied.
    context.skipKeys.Add(std::wstring(L"binding!") + kNozzlesBinding);
    ImportAll(context, source, store);

    EXPECT_FALSE(MentionsAnywhere(log, kNozzlesBinding));
    EXPECT_EQ(NodeBinding(kTargetNozzles), nullptr);
    EXPECT_TRUE(HasLine(log, 2, std::wstring(L"Copying Class View Binding ") + kFlangeBinding));
}

// W's Nozzles node view binds NozzleCV already, without mappings, so the
// source's binding of the node view is merged into it. A BindingLink key
// names the binding by its full name, as a Binding key does.
struct BindingLinkCase {
    // A null skipKey adds no key; added tells whether the Size mapping reaches the binding already
    // held.
    const char* label;
    const wchar_t* skipKey;
    bool added;
};

TEST_F(ImportAllTest, BindingLinkKeyNamesTheBindingByItsFullName)
{
    // The second key is written "pumpds" and "SIZE" against PumpDS and Size, so the row fails if
    // any part is compared with regard to case.
    const BindingLinkCase cases[] = {
        {"no key", nullptr, true},
        {"full name", L"bindinglink!pumpds.nozzles::NozzleCV!SIZE", false},
    };
    for (const BindingLinkCase& c : cases) {
        SCOPED_TRACE(c.label);
        CVXClassStore target;
        ASSERT_EQ(target.LoadRootLibrary(File("views/NodeObject.vxcl")).GetRootResult(), S_OK);
        CCSClassView* nozzles = target.FindItem<CCSClassView>(kTargetNozzles);
        ASSERT_NE(nozzles, nullptr);
        // Making the binding before the import is what turns a copy into a merge. The pointer is
        // read again after the import, so the merge has to extend this very object and not replace
        // it.
        CCSClassViewBinding* held =
            nozzles->CreateViewBinding(target.FindItem<CCSCompositeView>(L"NozzleCV"), nullptr);
        ASSERT_NE(held, nullptr);
        // A context of the row's own, so that a key from one row cannot silence another.
        ImportContext keys;
        if (c.skipKey != nullptr) keys.skipKeys.Add(c.skipKey);
        log.Clear();
        ImportAll(keys, source, target);

        // Log and store must agree: with no key the line appears and Size is mapped, with the key
        // neither happens.
        EXPECT_EQ(HasLine(log, 2, std::wstring(L"Adding new mapping Size -> Size to Class View Binding ") +
                                      kNozzlesBinding),
                  c.added);
        EXPECT_EQ(held->GetMappedCompositeAttribute(L"Size") != nullptr, c.added);
    }
}

// The flag copied is about Speed, the derived type, and not about its base.
struct BaseTypeCase {
    const char* label;
    const char* target;
    const wchar_t* skipKey;
    bool copied;
};

TEST_F(ImportAllTest, DerivedTypeNeedsABaseTypeInTheTarget)
{
    // Speed needs Velocity in the target as a base type. The first row brings it along, the second
    // keeps it out by a key, and in the third the target has a Velocity that is itself derived and
    // so cannot serve.
    const BaseTypeCase cases[] = {
        {"base copied first", "w/W.vxcl", nullptr, true},
        {"base skipped by a key", "w/W.vxcl", L"quantity!velocity", false},
        {"base derived in the target", "units/DerivedVelocity.vxcl", nullptr, false},
    };
    // One source serves all three rows; the target and the context are made anew for each.
    CVXClassStore speeds;
    ASSERT_EQ(speeds.LoadRootLibrary(File("units/Speeds.vxcl")).GetRootResult(), S_OK);
    for (const BaseTypeCase& c : cases) {
        SCOPED_TRACE(c.label);
        CVXClassStore target;
        ASSERT_EQ(target.LoadRootLibrary(File(c.target)).GetRootResult(), S_OK);
        ImportContext keys;
        if (c.skipKey != nullptr) keys.skipKeys.Add(c.skipKey);
        log.Clear();
        ImportAll(keys, speeds, target);

        // The refusal must be logged exactly when Speed is missing, so a type dropped without a
        // word fails the row.
        EXPECT_EQ(HasLine(log, 3, L"Velocity is not a valid Base Quantity Type for Quantity Type Speed"), !c.copied);
        const CCSQuantityType* speed = target.FindQuantityType(L"Speed");
        // Being fatal, this also guards the dereference below: past it, a row with copied set has
        // a non-null speed.
        ASSERT_EQ(speed != nullptr, c.copied);
        if (c.copied) {
            EXPECT_EQ(vxtest::Text(speed->GetBaseTypeName()), L"Velocity");
        }
    }
}

} // namespace
