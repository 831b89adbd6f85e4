/*
 * Runs whole comparisons of a loaded working library with a second file and checks the result
 * code, the tree, the results text and the error left on the thread. StartComparison calls the
 * load it is given and, if that returns a store, hands both stores and the tree to a walk. Most
 * tests pass a small walk that compares one description and counts its calls; the last two leave
 * it out and so use the comparer's own. The fixture owns the comparison store, so it can still be
 * read after a run.
 */
#include "search/compare/startcomparison.h"

#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "platform/errorinfo.h"
#include "support/goldentext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

std::wstring DescriptionOfPump(const CVXClassStore& store)
{
    const CCSClass* pump = store.FindItem<CCSClass>(L"Pump");
    return pump != nullptr ? pump->GetDescription() : L"(none)";
}

// The working library of tests/fixtures/compare/diff loaded, and a load that
// keeps the comparison store as the document does: none after a root that failed.
class StartComparisonTest : public vxtest::FixtureStoreTest {
protected:
    StartComparisonTest() : FixtureStoreTest("../compare/diff")
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Working.vxcl")).GetRootResult(), S_OK);
        // The returned pointer is borrowed from the comparison member and ends with the next load,
        // which replaces that store. Null tells StartComparison that the root failed.
        load = [this](std::wstring_view path) -> const CVXClassStore* {
            ++loads;
            comparison = std::make_unique<CVXClassStore>();
            if (Failed(comparison->LoadRootLibrary(path).GetRootResult())) comparison.reset();
            return comparison.get();
        };
    }
    // The error info belongs to the thread, so one left here would still be there for the next
    // test run on it.
    ~StartComparisonTest() override { vx::com::SetErrorInfo(nullptr); }

    // Each class of the comparison store whose description differs from the working one's.
    HRESULT CompareDescriptions(const CVXClassStore& working, const CVXClassStore& other, DiffTree& tree)
    {
        ++walks;
        seenWorking = &working;
        // The folder goes in before anything is compared and is never marked as empty, so equal
        // libraries still give a bare Classes line.
        DiffNode* folder = tree.Insert(tree.Information(), L"Classes", ItemClassFolder);
        for (const wchar_t* name : {L"Pump"}) {
            const CCSClass* mine = working.FindItem<CCSClass>(name);
            const CCSClass* theirs = other.FindItem<CCSClass>(name);
            if (mine == nullptr || theirs == nullptr) return E_UNEXPECTED;
            DiffNode* item = nullptr;
            // Compares the characters, case included. The tree gets the working value first and
            // the comparison value second.
            if (std::wstring_view(mine->GetDescription()) != theirs->GetDescription())
                tree.AddDifference(folder, theirs->GetName(),
                                   L"Class Pump has a different description in the working library", ItemClass, item,
                                   mine->GetDescription(), theirs->GetDescription());
        }
        return S_OK;
    }

    ComparisonOutcome Run(const std::string& file)
    {
        return StartComparison(tree, store, set.WideFile(file), load,
                               [this](const CVXClassStore& w, const CVXClassStore& c, DiffTree& t) {
                                   return CompareDescriptions(w, c, t);
                               });
    }

    // The whole error text on the thread and its source, taken off it.
    static std::pair<std::wstring, std::wstring> ThreadError()
    {
        const auto info = vx::com::GetErrorInfo();
        if (!info) return {};
        return {std::wstring(info->GetDescription().View()), std::wstring(info->GetSource().View())};
    }

    DiffTree tree;
    ComparisonLoad load;
    std::unique_ptr<CVXClassStore> comparison;
    const CVXClassStore* seenWorking = nullptr;
    int loads = 0;
    int walks = 0;
};

TEST_F(StartComparisonTest, DifferencesFillTheSectionsAndTheResultsText)
{
    const ComparisonOutcome outcome = Run("Comparison.vxcl");
    EXPECT_EQ(outcome.result, S_OK);
    // The walk must get the caller's own store, not a copy of it.
    EXPECT_EQ(seenWorking, &store);
    EXPECT_EQ(outcome.resultsText, L"\nInformation Items"
                                   L"\n   Classes"
                                   L"\n      Class Pump"
                                   L"\n         Class Pump has a different description in the working library"
                                   L"\n            Comparison library value: Piston"
                                   L"\n            Working library value: Centrifugal"
                                   L"\n\nWarning Items");
    EXPECT_EQ(outcome.resultsText, tree.ResultsText());
    // Just the two sections: the invitation of a new tree is gone.
    EXPECT_EQ(tree.Root()->children.size(), 2u);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(StartComparisonTest, FileThatDoesNotLoadLeavesTheLoneRootAndFails)
{
    for (const char* file : {"Missing.vxcl", "Malformed.vxcl"}) {
        SCOPED_TRACE(file);
        // Both files run in one fixture, so what the first left in the list and the counter must
        // not count for the second.
        errors.shown.clear();
        walks = 0;
        const ComparisonOutcome outcome = Run(file);
        EXPECT_EQ(outcome.result, E_FAIL);
        // One error: the load's own was shown already.
        const std::pair<std::wstring, std::wstring> expected{
            L"<VXError Desc=\"Comparison Library file failed to load\" HR=\"E_FAIL\" />",
            L"CVXBXRDifferenceTree::StartComparison"};
        EXPECT_EQ(ThreadError(), expected);
        // The load showed its own error first.
        EXPECT_EQ(errors.shown.size(), 1u);
        // Without a comparison store there is nothing to walk, so the walk must not be called.
        EXPECT_EQ(walks, 0);
        ASSERT_NE(tree.Root(), nullptr);
        EXPECT_EQ(tree.Root()->text, L"Comparison Results");
        EXPECT_TRUE(tree.Root()->children.empty());
        // The sections are not there after a failed load; code that uses them has to expect null.
        EXPECT_EQ(tree.Information(), nullptr);
        EXPECT_EQ(outcome.resultsText, L"");
    }
}

TEST_F(StartComparisonTest, FailingWalkIsPassedUpWithTheNodesItAdded)
{
    const auto failing = [](const CVXClassStore&, const CVXClassStore&, DiffTree& t) {
        // Adds a node before failing, to show that a failing walk does not undo what it inserted
        // and that the results text is still made.
        t.Insert(t.Warning(), L"Classes", ItemClassFolder);
        return E_OUTOFMEMORY;
    };
    const ComparisonOutcome outcome = StartComparison(tree, store, set.WideFile("Comparison.vxcl"), load, failing);
    EXPECT_EQ(outcome.result, E_OUTOFMEMORY);
    EXPECT_EQ(outcome.resultsText, L"\nInformation Items\n\nWarning Items\n   Classes");
}

TEST_F(StartComparisonTest, EveryRunStartsFromAnEmptyTree)
{
    ASSERT_EQ(Run("Comparison.vxcl").result, S_OK);
    // A failure between two good runs: the Pump nodes of the first must be gone, and the run after
    // it must not be hindered.
    ASSERT_EQ(Run("Missing.vxcl").result, E_FAIL);
    EXPECT_TRUE(tree.Root()->children.empty());
    // The working file is loaded a second time as the comparison, so the descriptions agree and
    // the folder stays empty.
    const ComparisonOutcome again = Run("Working.vxcl");
    EXPECT_EQ(again.result, S_OK);
    EXPECT_EQ(again.resultsText, L"\nInformation Items\n   Classes\n\nWarning Items");
    // One load for each run, the failed one included; no store is kept for reuse.
    EXPECT_EQ(loads, 3);
}

// The comparer's own walks: a library against its copy differs nowhere, and
// says so in every folder.
TEST_F(StartComparisonTest, LibraryAgainstItsCopyGivesTheEmptyResultsExactly)
{
    // copy_file throws if the target exists, so the set's folder must not hold a Copy.vxcl yet.
    std::filesystem::copy_file(set.File("Working.vxcl"), set.File("Copy.vxcl"));
    const ComparisonOutcome outcome = StartComparison(tree, store, set.WideFile("Copy.vxcl"), load);
    ASSERT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.resultsText, vxtest::ReadGoldenText(VX_FIXTURES_DIR "/compare/no-differences.txt"));
    EXPECT_EQ(DescriptionOfPump(store), L"Centrifugal");
    EXPECT_EQ(DescriptionOfPump(*comparison), L"Centrifugal");
}

// Both differences of Pump under one item node, sorted, with the folders that
// found nothing marked.
TEST_F(StartComparisonTest, ComparerWalksReportPumpsDifferences)
{
    const ComparisonOutcome outcome = StartComparison(tree, store, set.WideFile("Comparison.vxcl"), load);
    ASSERT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.resultsText, vxtest::ReadGoldenText(set.File("expected.txt")));
    EXPECT_EQ(DescriptionOfPump(store), L"Centrifugal");
    // Each store still has its own description after the walks, so neither was changed to match
    // the other.
    EXPECT_EQ(DescriptionOfPump(*comparison), L"Piston");
}

} // namespace
