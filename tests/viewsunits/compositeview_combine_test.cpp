/*
 * Combines composite view V from definitions built in memory and checks the merged attributes, the
 * libraries behind them and what happens to definitions that no longer fit. A primary and its
 * extensions find each other by GUID: the helpers give one a primary GUID and the other a
 * reference GUID made from the same number. Tests fill the libraries first, call Combine, and then
 * read names, log lines and IsModified. Some combine a second time to see what survives a repeat
 * or a changed include list.
 */
#include "classstore/combinefixture.h"
#include "classstore/cstestsupport.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using vxtest::Named;
using vxtest::TestGuid;

// Primary and Extension both make the view's GUID from this number, which is what joins them.
// Attributes and the class use other numbers so that they stay distinct.
constexpr std::uint32_t kView = 1;

// Composite view V on class Pump, built library by library in memory.
class CompositeCombine : public vxtest::MemoryStoreTest {
protected:
    COMCompositeView& Primary(COMVXClassLibrary& library)
    {
        // Only the primary names the class. A test must also add Pump to some library, or Combine
        // removes the view.
        COMCompositeView& view = Named(library.AddCompositeView(), L"V", TestGuid(kView));
        view.ClassName.Assign(L"Pump");
        return view;
    }
    static COMCompositeView& Extension(COMVXClassLibrary& library)
    {
        // The empty third argument leaves the primary GUID unset; the reference GUID alone marks
        // this definition as an extension.
        return Named(library.AddCompositeView(), L"V", {}, TestGuid(kView));
    }
    static COMCompositeViewAttribute& AddPrimary(COMCompositeView& view, const wchar_t* name, std::uint32_t guid)
    {
        return Named(view.AddAttribute(), name, TestGuid(guid));
    }
    static COMCompositeViewAttribute& AddExtension(COMCompositeView& view, const wchar_t* name, std::uint32_t guid)
    {
        return Named(view.AddAttribute(), name, {}, TestGuid(guid));
    }
    void AddPump(COMVXClassLibrary& library) { Named(library.AddClass(), L"Pump", TestGuid(99)); }

    CCSCompositeView* View() { return store.FindItem<CCSCompositeView>(L"V"); }
    std::vector<CCSCompositeViewAttribute*> Attributes()
    {
        std::vector<CCSCompositeViewAttribute*> attributes;
        // A view that Combine removed gives an empty list, so a comparison of names fails cleanly
        // instead of following a null pointer.
        if (View() != nullptr) View()->GetAttributes(attributes);
        return attributes;
    }
    std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        for (const CCSCompositeViewAttribute* attribute : Attributes()) names.emplace_back(attribute->GetName());
        return names;
    }
    std::vector<const COMVXClassLibrary*> LibrariesOf(const CCSCompositeViewAttribute& attribute)
    {
        std::vector<const COMVXClassLibrary*> libraries;
        // An attribute definition has its library through the view definition that owns it. The
        // order of the definitions is kept, because the tests check it.
        for (const COMCompositeViewAttribute* definition : attribute.GetDefinitions())
            libraries.push_back(definition->Owner->Library);
        return libraries;
    }
};

TEST_F(CompositeCombine, AttributesFollowThePrecedenceOfTheirPrimaryAndKeepTheirItems)
{
    COMVXClassLibrary& b = AddIncluded(L"B.vxci");
    AddPump(b);
    COMCompositeView& base = Primary(b);
    AddPrimary(base, L"b1", 11);
    AddPrimary(base, L"b2", 12);
    COMCompositeView& root = Extension(Root());
    AddExtension(root, L"b2", 12);
    AddPrimary(root, L"r1", 21);
    store.Combine();
    // Root comes before B, so r1 leads. Root also lists b2, even ahead of r1, but that is an
    // extension: b2 is placed by its primary in B, behind b1.
    ASSERT_EQ(Names(), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    const std::vector<CCSCompositeViewAttribute*> first = Attributes();
    EXPECT_EQ(LibrariesOf(*first[2]), (std::vector<const COMVXClassLibrary*>{&b, &Root()}));

    store.Combine();
    // These are pointers, so the second Combine has to keep the same attribute objects and not
    // build equal new ones. The list of libraries must also stay at two entries and not grow with
    // each pass.
    EXPECT_EQ(Attributes(), first);
    EXPECT_EQ(LibrariesOf(*first[2]), (std::vector<const COMVXClassLibrary*>{&b, &Root()}));
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(Root().IsModified());
}

// A sibling include processed before the library of the primary still
// extends the attribute: it waits for the primary instead of being deleted.
TEST_F(CompositeCombine, AnExtensionMetBeforeItsPrimaryJoinsIt)
{
    COMVXClassLibrary& a = AddIncluded(L"A.vxci");
    COMVXClassLibrary& b = AddIncluded(L"B.vxci");
    AddPump(a);
    AddPrimary(Primary(a), L"a1", 11).Multiplicity.Assign(L"1");
    AddExtension(Extension(b), L"a1", 11).Multiplicity.Assign(L"n");
    store.Combine();
    // Makes sure of the setup: B has the higher index and is processed before A, so the extension
    // of a1 really is met first. The definitions are listed in that order, B and then A.
    ASSERT_EQ(b.PrecedenceIndex, 2);
    ASSERT_EQ(Names(), std::vector<std::wstring>{L"a1"});
    EXPECT_EQ(LibrariesOf(*Attributes()[0]), (std::vector<const COMVXClassLibrary*>{&b, &a}));
    EXPECT_EQ(b.CompositeViews.front()->Attributes.size(), 1u);
    EXPECT_FALSE(b.IsModified());
    EXPECT_THAT(log.Lines(), Not(Contains(::testing::HasSubstr(L"Attribute extension"))));
}

// Without its attribute an extension leaves its file, unless an include did
// not load: that library may hold the attribute.
TEST_F(CompositeCombine, AnOrphanExtensionGoesOnlyWhenEveryIncludeLoaded)
{
    struct Case {
        bool includeMissing;
        const wchar_t* line;
        std::size_t kept;
    };
    const Case cases[] = {
        {false, L"[3] Attribute extension V::x is being deleted the original attribute no longer exists", 0},
        {true, L"[3] Attribute extension V::x is kept, its original attribute may lie in a library that did not load",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.includeMissing);
        // Each case gets its own store, so the missing include of one cannot affect the other.
        CVXClassStore fresh;
        COMVXClassLibrary& root = *fresh.GetRootLibrary();
        root.SetPath(L"/lib/Root.vxcl");
        if (c.includeMissing) Include(root, L"Missing.vxci");
        Named(root.AddClass(), L"Pump", TestGuid(99));
        COMCompositeView& view = Primary(root);
        AddPrimary(view, L"y", 12);
        // Nothing defines a primary with GUID 11, so x is the orphan, while y keeps the view from
        // being empty. With every include loaded 1 attribute remains; with one missing, 1 + 1 = 2
        // remain and the file counts as unchanged.
        AddExtension(view, L"x", 11);
        log.Clear();
        fresh.Combine();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(view.Attributes.size(), 1u + c.kept);
        EXPECT_EQ(root.IsModified(), !c.includeMissing);
    }
}

TEST_F(CompositeCombine, AViewWithoutItsClassLeavesTheFilesOnlyWhenEveryIncludeLoaded)
{
    COMVXClassLibrary& b = AddIncluded(L"B.vxci");
    // Pump is not added to any library. The view therefore disappears from the store at once, but
    // its definitions stay in both files while an include is missing that might define the class.
    AddPrimary(Primary(b), L"b1", 11);
    AddPrimary(Extension(Root()), L"r1", 21);
    Include(Root(), L"Missing.vxci");
    store.Combine();
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(log.Contains(L"[3]     Removing composite V, the class Pump is not defined"));
    EXPECT_EQ(b.CompositeViews.size(), 1u);
    EXPECT_EQ(Root().CompositeViews.size(), 1u);
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(Root().IsModified());

    // Drops Missing.vxci, the include added last. With nothing left unloaded, the same lack of a
    // class now removes the definitions from B and Root and marks both as modified.
    Root().Includes.pop_back();
    store.Combine();
    EXPECT_TRUE(b.CompositeViews.empty());
    EXPECT_TRUE(Root().CompositeViews.empty());
    EXPECT_TRUE(b.IsModified());
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(CompositeCombine, AnAttributeWhosePrimaryLibraryIsGoneIsDropped)
{
    COMVXClassLibrary& b = AddIncluded(L"B.vxci");
    AddPump(Root());
    AddPrimary(Primary(Root()), L"r1", 21);
    AddPrimary(Extension(b), L"b1", 11);
    store.Combine();
    ASSERT_EQ(Names(), (std::vector<std::wstring>{L"r1", L"b1"}));
    // Takes B out of the set, and with it the only definition of b1. The log is cleared so that
    // the expected line can come only from the second Combine.
    Root().Includes.clear();
    log.Clear();
    store.Combine();
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"r1"});
    EXPECT_THAT(log.Lines(), Contains(L"[3]     Some attributes of Composite View V have been removed as they are no "
                                      L"longer in any included library"));
}

} // namespace
