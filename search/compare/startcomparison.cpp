/*
 * Runs one comparison from loading the file to the results text. The longer form takes the walks
 * as a parameter, and the shorter one passes LibraryComparer's steps to it.
 */
#include "search/compare/startcomparison.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "search/compare/librarycomparer.h"

ComparisonOutcome StartComparison(DiffTree& tree, const CVXClassStore& working, std::wstring_view path,
                                  const ComparisonLoad& load, const ComparisonWalks& walks)
{
    VXComException record;
    record.methodName = L"CVXBXRDifferenceTree::StartComparison";
    ComparisonOutcome outcome;
    // The old nodes go before the load. The root returns only after load has answered, so a load
    // that throws leaves the tree empty.
    tree.Clear();
    outcome.result = RunMethod(record, [&] {
        const CVXClassStore* comparison = load(path);
        tree.StartResults();
        if (comparison == nullptr) {
            // The load has shown its own error; the failure stands alone.
            vx::com::SetErrorInfo(nullptr);
            ThrowVXComException(record, E_FAIL, kComparisonLoadFailed);
        }
        tree.AddSections();
        RaiseOnFailure(record, walks(working, *comparison, tree));
    });
    // Read after RunMethod whatever the result, so nodes added before a failing walk are in the
    // text.
    outcome.resultsText = tree.ResultsText();
    return outcome;
}

ComparisonOutcome StartComparison(DiffTree& tree, const CVXClassStore& working, std::wstring_view path,
                                  const ComparisonLoad& load)
{
    return StartComparison(tree, working, path, load,
                           [](const CVXClassStore& mine, const CVXClassStore& theirs, DiffTree& into) {
                               return LibraryComparer(mine, theirs, into).Compare();
                           });
}
