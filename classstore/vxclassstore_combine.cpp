#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <algorithm>

namespace {

template <class T>
void ClearItems(const NameIndex<T>& index)
{
    for (const auto& entry : index) entry.item->ClearDefinitions();
}

} // namespace

void CVXClassStore::Combine()
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Progress, L"Combining Class Libraries...\n");
    categoryNames_.RemoveAll();
    disciplineNames_.RemoveAll();
    module.LogMessage(LogSeverity::Detail, L"    Reset CS Items\n");
    ResetItems();
    module.LogMessage(LogSeverity::Detail, L"    Compute library precedence list\n");
    ComputePrecedenceList();
    SetKeepOrphanedDefinitions(HasUnloadedInclude());
    DropUnreferencedLibraries();
    if (customUOMLibrary_) ProcessLibrary(*customUOMLibrary_);
    for (auto library = precedence_.rbegin(); library != precedence_.rend(); ++library) ProcessLibrary(**library);
    module.LogMessage(LogSeverity::Detail, L"    Post process items\n");
    PostProcessItems();
    if (upgraded_) MoveUpgradedBindings();
    // Making a node view public renames it, which moves its index entry.
    std::vector<CCSClassView*> views;
    for (const auto& entry : classViews_) views.push_back(entry.item);
    for (auto view = views.rbegin(); view != views.rend(); ++view) CreateMissingBindings(**view);
    module.LogMessage(LogSeverity::Progress, L"Combining Class Libraries...finished\n");
}

void CVXClassStore::ResetItems()
{
    ClearItems(quantityTypes_);
    ClearItems(unitSets_);
    ClearItems(enumerations_);
    ClearItems(classes_);
    ClearItems(classViews_);
    ClearItems(compositeViews_);
    ClearItems(classViewBindings_);
    ClearItems(associations_);
}

bool CVXClassStore::HasUnloadedInclude() const
{
    for (const COMVXClassLibrary* library : precedence_) {
        if (library->IsLoadFailed()) return true;
        // Only the root's includes and those of class stores are walked.
        if (library != GetRootLibrary() && !library->Compiled) continue;
        for (const auto& include : library->Includes) {
            if (!include->FileName.IsEmpty() && FindIncludedLibrary(include->FileName.view()) == nullptr) return true;
        }
    }
    return false;
}

void CVXClassStore::DropUnreferencedLibraries()
{
    for (std::size_t i = libraries_.size(); i-- > 0;) {
        COMVXClassLibrary* library = libraries_[i].get();
        if (std::find(precedence_.begin(), precedence_.end(), library) != precedence_.end()) continue;
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Warning, L"    Removing library %ls - it is no longer referenced directly or indirectly\n",
            library->GetFileName().view());
        RetireLibrary(library);
    }
}
