/*
 * Rebuilds the store's combined items from its libraries. Run empties the items, computes the
 * precedence list, drops the libraries that are not on it and feeds the others to ProcessLibrary.
 * The view bindings are put in order last, because that step reads the definitions joined before.
 */
#include "classstore/allitemkinds.h"
#include "classstore/combinepass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

#include <algorithm>

void CVXClassStore::Combine() { CombinePass(*this).Run(); }

void CombinePass::Run()
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Progress, L"Combining Class Libraries...\n");
    store_.categoryNames_.RemoveAll();
    store_.disciplineNames_.RemoveAll();
    module.LogMessage(LogSeverity::Detail, L"    Reset CS Items\n");
    ResetItems();
    module.LogMessage(LogSeverity::Detail, L"    Compute library precedence list\n");
    store_.precedence_ = ComputePrecedenceList();
    // Reads the precedence list, so it has to follow the assignment above.
    store_.SetKeepOrphanedDefinitions(HasUnloadedInclude());
    DropUnreferencedLibraries();
    // The custom unit library goes first and the precedence list is then walked from its back, so
    // the library at the front of the list adds its definitions last.
    if (store_.customUOMLibrary_) ProcessLibrary(*store_.customUOMLibrary_);
    for (auto library = store_.precedence_.rbegin(); library != store_.precedence_.rend(); ++library) {
        ProcessLibrary(**library);
    }
    module.LogMessage(LogSeverity::Detail, L"    Post process items\n");
    PostProcessItems();
    if (store_.upgraded_) MoveUpgradedBindings();
    // Making a node view public renames it, which moves its index entry.
    std::vector<CCSClassView*> views;
    for (const auto& entry : store_.Index<CCSClassView>()) views.push_back(entry.item.get());
    for (auto view = views.rbegin(); view != views.rend(); ++view) CreateMissingBindings(**view);
    module.LogMessage(LogSeverity::Progress, L"Combining Class Libraries...finished\n");
}

void CombinePass::ResetItems()
{
    ForEachKind(ItemKinds{}, [this]<class T>(KindTag<T>) {
        // The items stay in the index and lose only their definitions, so an item of the same name
        // is found again when the libraries are processed.
        for (const auto& entry : store_.Index<T>()) entry.item->ClearDefinitions();
    });
}

bool CombinePass::HasUnloadedInclude() const
{
    for (const COMVXClassLibrary* library : store_.precedence_) {
        if (library->IsLoadFailed()) return true;
        // Only the root's includes and those of class stores are walked.
        if (library != store_.GetRootLibrary() && !library->Compiled) continue;
        for (const auto& include : library->Includes) {
            if (!include->FileName.IsEmpty() && store_.FindIncludedLibrary(include->FileName.view()) == nullptr) {
                return true;
            }
        }
    }
    return false;
}

void CombinePass::DropUnreferencedLibraries()
{
    const auto& precedence = store_.precedence_;
    // Counting down keeps the indexes still to be visited valid when an entry goes. With 3
    // libraries i takes 2, 1, 0; with none the body is not entered.
    for (std::size_t i = store_.libraries_.size(); i-- > 0;) {
        COMVXClassLibrary* library = store_.libraries_[i].get();
        if (std::find(precedence.begin(), precedence.end(), library) != precedence.end()) continue;
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Warning, L"    Removing library %ls - it is no longer referenced directly or indirectly\n",
            library->GetFileName().view());
        store_.RetireLibrary(library);
    }
}
