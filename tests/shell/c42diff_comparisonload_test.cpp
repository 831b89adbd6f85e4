/*
 * Checks that a document can hold a second class store for comparison while its working library
 * stays as it was. The fixture opens the working library and then counts the signals the document
 * sends. The tests load, replace, fail to load or release the comparison library, and look at both
 * stores, the errors shown and the modified flag. The last one hands the document's load to
 * StartComparison as a callback and runs a good and a bad file on one tree.
 */
#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "classstore/csclass.h"
#include "platform/errorinfo.h"
#include "search/compare/startcomparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace doctest;

std::wstring Fixture(const char* file) { return Wide(std::string(VX_FIXTURES_DIR) + "/compare/diff/" + file); }

// Copies the names into plain strings, so that the list can be compared directly with an expected
// vector.
std::vector<std::wstring> Categories(const CVXClassStore& store)
{
    std::vector<std::wstring> names;
    for (const OwnedString& name : store.GetCategoryNames()) names.emplace_back(name.view());
    return names;
}

// A missing class gives "(none)", so a test fails with a readable mismatch instead of following a
// null pointer.
std::wstring DescriptionOfPump(const CVXClassStore& store)
{
    const CCSClass* pump = store.FindItem<CCSClass>(L"Pump");
    return pump != nullptr ? pump->GetDescription() : L"(none)";
}

// The document with its working library open, watching what the views are told.
class DocumentComparison : public ::testing::Test {
protected:
    DocumentComparison()
    {
        // Opened before the signals are connected, so that whatever the opening itself sends is
        // not counted.
        EXPECT_TRUE(document.Open(Fixture("Working.vxcl")));
        QObject::connect(&document, &LibraryDocument::itemAdded, [this] { ++toldViews; });
        QObject::connect(&document, &LibraryDocument::updateHint, [this] { ++toldViews; });
        QObject::connect(&document, &LibraryDocument::documentChanged, [this] { ++toldViews; });
    }
    // A failed comparison leaves its error on the thread.
    ~DocumentComparison() override { vx::com::SetErrorInfo(nullptr); }

    // The prompt and the error capture are declared before the document, so they exist before it
    // is built and outlast it.
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument document;
    // One counter for all three signals: a test that expects 0 rules out each of them at once.
    int toldViews = 0;
};

TEST_F(DocumentComparison, SecondStoreStandsApartFromTheWorkingOne)
{
    ASSERT_EQ(document.LoadComparisonLibrary(Fixture("Comparison.vxcl")), S_OK);
    const CVXClassStore* comparison = document.GetComparisonStore();
    // ASSERT ends the test here, because the lines below follow this pointer.
    ASSERT_NE(comparison, nullptr);
    EXPECT_NE(comparison, &document.GetClassStore());
    EXPECT_EQ(comparison->GetClassStoreHost(), nullptr);
    // Both files describe a class Pump, but differently, so the description tells which file a
    // store was filled from.
    EXPECT_EQ(DescriptionOfPump(*comparison), L"Piston");
    EXPECT_EQ(DescriptionOfPump(document.GetClassStore()), L"Centrifugal");
    EXPECT_EQ(Categories(*comparison), std::vector<std::wstring>{L"Reciprocating"});
    EXPECT_EQ(Categories(document.GetClassStore()), std::vector<std::wstring>{L"Rotating"});
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(toldViews, 0);
    EXPECT_TRUE(errors.shown.empty());

    document.ReleaseComparisonLibrary();
    EXPECT_EQ(document.GetComparisonStore(), nullptr);
}

// Failing and leaving no store are separate matters: the empty path succeeds and shows no error,
// yet it also ends without a store.
struct FailedLoadCase {
    const char* name;
    const char* file;  // null: the empty path
    bool fails;
    std::size_t errorsShown;
};

class ComparisonLoadFailure : public DocumentComparison, public ::testing::WithParamInterface<FailedLoadCase> {};

// Whatever store was there goes; a file that does not load leaves none in its
// place rather than an empty one that would compare as "everything new".
TEST_P(ComparisonLoadFailure, KeepsNoStore)
{
    const FailedLoadCase& run = GetParam();
    // A good load comes first, so that the null store checked below means the old one was dropped,
    // not that there never was one.
    ASSERT_EQ(document.LoadComparisonLibrary(Fixture("Comparison.vxcl")), S_OK);

    const HRESULT result = document.LoadComparisonLibrary(run.file != nullptr ? Fixture(run.file) : L"");

    EXPECT_EQ(Failed(result), run.fails);
    EXPECT_EQ(document.GetComparisonStore(), nullptr);
    EXPECT_EQ(errors.shown.size(), run.errorsShown);
    EXPECT_EQ(DescriptionOfPump(document.GetClassStore()), L"Centrifugal");
    EXPECT_FALSE(document.IsModified());
}

// The last argument turns each case's name into the end of its test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, ComparisonLoadFailure,
                         ::testing::Values(FailedLoadCase{"Missing", "Absent.vxcl", true, 1},
                                           FailedLoadCase{"Malformed", "Malformed.vxcl", true, 1},
                                           FailedLoadCase{"EmptyPath", nullptr, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The document's load under a comparison: a good file is kept for the next
// Refresh, one that fails ends with the lone root, no store and no results text.
TEST_F(DocumentComparison, ComparisonRunsOnTheDocumentsStores)
{
    DiffTree tree;
    // Tells StartComparison of a failed load by returning null. The store it returns otherwise
    // still belongs to the document and goes with the next load or release, so it must not be kept
    // beyond that.
    const ComparisonLoad load = [this](std::wstring_view path) -> const CVXClassStore* {
        return Succeeded(document.LoadComparisonLibrary(path)) ? document.GetComparisonStore() : nullptr;
    };

    const ComparisonOutcome good = StartComparison(tree, document.GetClassStore(), Fixture("Comparison.vxcl"), load);
    EXPECT_EQ(good.result, S_OK);
    // The line break and the spaces are part of the check: the value must stand on its own line at
    // this depth.
    EXPECT_NE(good.resultsText.find(L"\n            Comparison library value: Piston"), std::wstring::npos);
    ASSERT_NE(document.GetComparisonStore(), nullptr);
    EXPECT_EQ(DescriptionOfPump(*document.GetComparisonStore()), L"Piston");

    // Uses the same tree again, so the root without children below also shows that the nodes of
    // the good run were cleared.
    const ComparisonOutcome bad = StartComparison(tree, document.GetClassStore(), Fixture("Malformed.vxcl"), load);
    EXPECT_EQ(bad.result, E_FAIL);
    EXPECT_EQ(bad.resultsText, L"");
    EXPECT_EQ(document.GetComparisonStore(), nullptr);
    ASSERT_NE(tree.Root(), nullptr);
    EXPECT_TRUE(tree.Root()->children.empty());
    // One error for the two runs together: the malformed file showed it, and neither the good load
    // nor StartComparison added another.
    EXPECT_EQ(errors.shown.size(), 1u);

    EXPECT_EQ(DescriptionOfPump(document.GetClassStore()), L"Centrifugal");
    EXPECT_FALSE(document.IsModified());
    // Loading twice, once with a failure, must send none of the counted signals, since the working
    // library did not change.
    EXPECT_EQ(toldViews, 0);
}

} // namespace
