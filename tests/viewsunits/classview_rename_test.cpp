/*
 * Checks when a class view may take a new name and what follows from a rename: a taken name is
 * refused unless its holder is disabled, and whatever names the renamed item is corrected. A test
 * loads the library set, calls SetName or one of the Correct methods, then compares the result
 * with the prompt, the log, the store's indexes and the bytes a library would save. The suite with
 * parameters edits R.vxcl before loading, since the property it varies is read from that file.
 * Refusals end in a shared check that V and its two libraries are as loaded.
 */
#include "classview_deletefixture.h"

#include "support/threaderror.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using vxtest::ClassViewDeleteTest;
using vxtest::Text;
using Names = std::vector<std::wstring>;

// Compared with both the notice to the user and the thread's error, so the two must carry the same
// words.
constexpr wchar_t kDuplicateName[] = L"The name given is a duplicate name";

// Holds the check shared by the refused and the unchanged renames.
class ClassViewRename : public ClassViewDeleteTest {
protected:
    // Every library's definitions of V still carry its name.
    void ExpectVUnchanged()
    {
        EXPECT_EQ(Text(View(L"V").GetName()), L"V");
        // V must be the first view in both libraries, so this checks its place in the list as well
        // as its name.
        EXPECT_EQ(ViewNames(Root()).front(), L"V");
        EXPECT_EQ(ViewNames(Library(L"B.vxci")).front(), L"V");
        // Bindings are found under "view::composite"; a rename done halfway would show here as a
        // missing V::CV.
        EXPECT_NE(Binding(L"V::CV"), nullptr);
        // The flags tell that no edit was made since loading, even one that was undone in the
        // texts.
        EXPECT_FALSE(Root().IsModified());
        EXPECT_FALSE(Library(L"B.vxci").IsModified());
    }
};

TEST_F(ClassViewRename, AnotherCaseOfTheNameChangesNothing)
{
    LoadSet();
    // The names are compared without case, so "v" is V's own name and no duplicate; V also keeps
    // its capital letter, as the check below compares exact text.
    EXPECT_EQ(View(L"V").SetName(L"v"), EditResult::Unchanged);
    ExpectVUnchanged();
    EXPECT_TRUE(prompt.notices.empty());
}

// Top is not disabled: the user hears of the refusal through the prompt, the
// caller through the result and the thread's error.
TEST_F(ClassViewRename, TheNameOfAViewThatIsNotDisabledIsRefusedThroughThePrompt)
{
    LoadSet();
    // "TOP" collides with Top because the search for a namesake ignores case.
    EXPECT_EQ(View(L"V").SetName(L"TOP"), EditResult::Refused);
    EXPECT_EQ(prompt.notices, Names{kDuplicateName});
    EXPECT_EQ(vxtest::ThreadErrorDescription(), kDuplicateName);
    EXPECT_NE(store.FindItem<CCSClassView>(L"Top"), nullptr);
    ExpectVUnchanged();
}

// One state of Old's property in the file and the outcome that a rename of V onto Old must then
// have.
struct DisableCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // The text that replaces Old's "Disable" property in R.vxcl.
    const char* property;
    // The test takes any value but Written as a refusal and then expects V to be unchanged.
    EditResult result;
};

class ClassViewRenameOntoOld : public ClassViewRename, public ::testing::WithParamInterface<DisableCase> {};

// Only "Disable" exactly "True" lets the name go.
TEST_P(ClassViewRenameOntoOld, GoesAheadOnlyWhenOldIsDisabledExactly)
{
    // Must come before LoadSet, which reads the file. The case "True" replaces the text by itself
    // and so tests the set as it stands.
    ReplaceInFile("R.vxcl", "<CustomProperty Name=\"Disable\" Value=\"True\"/>", GetParam().property);
    LoadSet();
    EXPECT_EQ(View(L"V").SetName(L"Old"), GetParam().result);
    const bool renamed = GetParam().result == EditResult::Written;
    // Comparing the two truth values covers both directions: no notice after a rename, at least
    // one after a refusal.
    EXPECT_EQ(prompt.notices.empty(), renamed);
    if (!renamed) ExpectVUnchanged();
}

// The cases come close to "True" on purpose: other letter case, another value, a trailing blank,
// and the value "True" under a property of another name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassViewRenameOntoOld,
    ::testing::Values(DisableCase{"True", "<CustomProperty Name=\"Disable\" Value=\"True\"/>", EditResult::Written},
                      DisableCase{"LowerCase", "<CustomProperty Name=\"Disable\" Value=\"true\"/>", EditResult::Refused},
                      DisableCase{"False", "<CustomProperty Name=\"Disable\" Value=\"False\"/>", EditResult::Refused},
                      DisableCase{"Padded", "<CustomProperty Name=\"Disable\" Value=\"True \"/>", EditResult::Refused},
                      DisableCase{"Absent", "<CustomProperty Name=\"Owner\" Value=\"True\"/>", EditResult::Refused}),
    [](const ::testing::TestParamInfo<DisableCase>& info) { return std::string(info.param.name); });

// V takes the name of the disabled Old: both views and both bindings to CV
// stay in their indexes, Old first, until the next combine merges them.
TEST_F(ClassViewRename, OntoADisabledViewBothViewsAndTheirBindingsStayFindable)
{
    // The pointers and the GUID are taken before the rename, because afterwards the names V and
    // V::CV no longer find anything of V's.
    LoadSet();
    CCSClassView& old = View(L"Old");
    CCSClassView& v = View(L"V");
    CCSClassViewBinding* oldBinding = Binding(L"Old::CV");
    CCSClassViewBinding* vBinding = Binding(L"V::CV");
    const vx::com::Guid vGuid = v.GetGUID();

    EXPECT_EQ(v.SetName(L"Old"), EditResult::Written);
    EXPECT_TRUE(prompt.notices.empty());
    // One name now has two entries; FindItems lists both, while FindItem below answers the first,
    // so V itself is reached through its GUID.
    EXPECT_EQ(store.Index<CCSClassView>().FindItems(L"OLD"), (std::vector<CCSClassView*>{&old, &v}));
    EXPECT_EQ(store.FindItem<CCSClassView>(L"Old"), &old);
    EXPECT_EQ(store.FindClassViewByGuid(vGuid), &v);
    EXPECT_EQ(store.FindItem<CCSClassView>(L"V"), nullptr);
    EXPECT_EQ(store.Index<CCSClassViewBinding>().FindItems(L"Old::CV"),
              (std::vector<CCSClassViewBinding*>{oldBinding, vBinding}));
    // V's second binding moves to the new name too, and its old key leaves the index.
    EXPECT_EQ(Text(Binding(L"Old::PumpCV")->GetName()), L"Old::PumpCV");
    EXPECT_EQ(Binding(L"V::PumpCV"), nullptr);
    // Links::ToV refers to V by name, so the rename has to correct it, which it also logs.
    EXPECT_EQ(Text(Attribute(L"Links", L"ToV").GetClassViewName()), L"Old");
    EXPECT_TRUE(log.Contains(L"[2] Correcting Class View Name of Class View attribute Links::ToV"));

    const auto base = Saved(Library(L"B.vxci"));
    EXPECT_EQ(ViewNames(*base), (Names{L"Old", kPortView}));
    EXPECT_EQ(BindingNames(*base), (Names{L"Old::PumpCV", std::wstring(kPortView) + L"::PumpCV"}));
    const std::string root = SavedBytes(Root());
    // Name and ClassViewName both repeat the view's name, so both must change in the saved
    // binding.
    EXPECT_NE(root.find("<Implementation Name=\"Old::CV\" PrimaryGUID=\"{B1000000-0000-0000-0000-000000000012}\" "
                        "ClassViewName=\"Old\""),
              std::string::npos);

    // Combining merges by name: the entries that were first, old and oldBinding, are the ones that
    // stay.
    store.Combine();
    EXPECT_EQ(store.Index<CCSClassView>().FindItems(L"Old"), std::vector<CCSClassView*>{&old});
    EXPECT_EQ(store.Index<CCSClassViewBinding>().FindItems(L"Old::CV"), std::vector<CCSClassViewBinding*>{oldBinding});
    const Names merged = AttributeNames(L"Old");
    // Only presence is checked, not order: the merged view must not lose attributes of either
    // side.
    for (const wchar_t* name : {L"o1", L"r1", L"b1"}) {
        EXPECT_NE(std::find(merged.begin(), merged.end(), name), merged.end()) << Text(name);
    }
}

// The rename of the enumeration Finish reaches b2 of V and Bore of V's
// hidden node view, each once, through their views.
TEST_F(ClassViewRename, EnumerationAndQuantityTypeRenamesReachTheAttributesOfEveryView)
{
    LoadSet();
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Finish")->SetName(L"Coat"), EditResult::Written);
    // The lines are copied so that they can be counted; log.Contains could not tell one correction
    // from two.
    const std::vector<std::wstring> lines = log.Lines();
    const std::wstring b2 = L"[2] Correcting Enumeration Name of Class View attribute V::b2";
    const std::wstring bore =
        L"[2] Correcting Enumeration Name of Class View attribute " + std::wstring(kPortView) + L"::Bore";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), b2), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), bore), 1);
    EXPECT_EQ(Text(Attribute(kPortView, L"Bore").GetEnumName()), L"Coat");

    // The old name is matched without case: "LENGTH" reaches r1.
    View(L"V").CorrectQuantityTypeName(L"LENGTH", L"Span");
    EXPECT_EQ(Text(Attribute(L"V", L"r1").GetQuantityType()), L"Span");
    EXPECT_NE(SavedBytes(Root()).find("<QuantityType>Span</QuantityType>"), std::string::npos);
    // Called on V alone, so only V's b2 turns to Paint; Bore, in the hidden view, keeps the Coat
    // it got from the rename across the store.
    View(L"V").CorrectEnumerationName(L"Coat", L"Paint");
    EXPECT_EQ(Text(Attribute(L"V", L"b2").GetEnumName()), L"Paint");
    EXPECT_EQ(Text(Attribute(kPortView, L"Bore").GetEnumName()), L"Coat");
}

} // namespace
