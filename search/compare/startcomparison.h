#pragma once

#include "search/compare/difftree.h"
#include "platform/hresult.h"

#include <functional>
#include <string>
#include <string_view>

class CVXClassStore;

// Loads the file as the comparison store, freeing the one before; null when it
// did not load, after the load has shown why.
using ComparisonLoad = std::function<const CVXClassStore*(std::wstring_view path)>;
// The walks of one comparison over the two stores, in their order, the first
// failure ending them; each fills the tree's sections.
using ComparisonWalks =
    std::function<HRESULT(const CVXClassStore& working, const CVXClassStore& comparison, DiffTree& tree)>;

struct ComparisonOutcome {
    // With the thread's error info on failure.
    HRESULT result = S_OK;
    // The tree's results text at the end, whatever the result, so that the
    // commands that need it are usable after every comparison.
    std::wstring resultsText;
};

inline constexpr wchar_t kComparisonLoadFailed[] = L"Comparison Library file failed to load";

// One comparison of the working store with the library file at the path: the
// tree is emptied, the file loaded, and on a load that failed the tree keeps
// the lone "Comparison Results" root and E_FAIL is answered; else the sections
// go in and the walks fill them. Nodes added before a failing walk stay.
[[nodiscard]] ComparisonOutcome StartComparison(DiffTree& tree, const CVXClassStore& working, std::wstring_view path,
                                                const ComparisonLoad& load, const ComparisonWalks& walks);
// The same with the comparer's walks: new working items, classes, class views,
// composite views.
[[nodiscard]] ComparisonOutcome StartComparison(DiffTree& tree, const CVXClassStore& working, std::wstring_view path,
                                                const ComparisonLoad& load);
