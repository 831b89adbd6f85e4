/*
 * Replaces the comparison store, freeing the old one before the new load, so a failed load leaves
 * none to compare with.
 */
#include "shell/librarydocument.h"

HRESULT LibraryDocument::LoadComparisonLibrary(std::wstring_view path)
{
    comparison_.reset();
    if (path.empty()) return S_OK;
    auto store = std::make_unique<CVXClassStore>();
    store->SetErrorOwner(owner_);
    const LoadOutcome outcome = store->LoadRootLibrary(path);
    if (Failed(outcome.GetRootResult())) return outcome.GetRootResult();
    comparison_ = std::move(store);
    return S_OK;
}
