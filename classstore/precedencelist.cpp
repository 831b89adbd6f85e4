/*
 * Works out the order in which a store's libraries take precedence. ComputePrecedenceList starts
 * the list with the root and walks its includes depth first through AddIncludesToPrecedenceList,
 * which finds each included library by file name among those the store holds. A library met again
 * moves to the end instead of being listed twice. The finished order is logged and written into
 * each listed library's PrecedenceIndex.
 */
#include "classstore/combinepass.h"
#include "classstore/searchpath.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

void MoveToEnd(std::vector<COMVXClassLibrary*>& list, COMVXClassLibrary& library)
{
    const auto at = std::find(list.begin(), list.end(), &library);
    if (at != list.end()) list.erase(at);
    list.push_back(&library);
}

// A library that is no class store goes in front of the compiled ones that end
// the list, so those always come last.
void MoveBeforeCompiledRun(std::vector<COMVXClassLibrary*>& list)
{
    // The list must hold an entry, or size() - 1 would wrap around; MoveToEnd has just added one.
    // With C1 and C2 compiled and R and A not, R, C1, C2, A becomes R, A, C1, C2, and the compiled
    // ones keep their order.
    for (std::size_t at = list.size() - 1; at > 0 && list[at - 1]->Compiled; --at) std::swap(list[at - 1], list[at]);
}

void LogPrecedence(const std::vector<COMVXClassLibrary*>& list)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Detail, L"Library precedence order is : \n");
    for (const COMVXClassLibrary* library : list) {
        module.LogText(LogSeverity::Detail, L"  ");
        module.LogText(LogSeverity::Detail, library->GetFileName().view());
        module.LogText(LogSeverity::Detail, L"\n");
    }
}

void AddIncludesToPrecedenceList(const CVXClassStore& store, std::vector<COMVXClassLibrary*>& list,
                                 COMVXClassLibrary& library, const SortedStringSet& visited)
{
    MoveToEnd(list, library);
    if (!library.Compiled) {
        MoveBeforeCompiledRun(list);
        return;
    }
    if (library.Includes.empty()) return;
    // Each branch gets its own copy, holding only the libraries on the way down to it. That ends a
    // cycle of includes, yet lets a library shared by two branches be met twice and move behind
    // both: if C1 and C2 each include C3, the list ends as C1, C2, C3.
    SortedStringSet reached = visited;
    reached.Add(library.GetFileName().view());
    for (const auto& include : library.Includes) {
        COMVXClassLibrary* included = store.FindIncludedLibrary(include->FileName.view());
        if (included == nullptr || visited.Find(included->GetFileName().view()).found) continue;
        AddIncludesToPrecedenceList(store, list, *included, reached);
    }
}

} // namespace

COMVXClassLibrary* CVXClassStore::FindIncludedLibrary(std::wstring_view includeText) const
{
    const std::wstring_view fileName = IncludeFileName(includeText);
    for (const auto& library : libraries_) {
        // Only file names are compared, without regard to case or folder, so the first library of
        // that name wins.
        if (vx::EqualNoCase(library->GetFileName().view(), fileName)) return library.get();
    }
    return nullptr;
}

std::vector<COMVXClassLibrary*> CombinePass::ComputePrecedenceList() const
{
    std::vector<COMVXClassLibrary*> list;
    COMVXClassLibrary* root = store_.GetRootLibrary();
    if (root == nullptr) return list;
    list.push_back(root);
    SortedStringSet visited;
    visited.Add(root->GetFileName().view());
    for (const auto& include : root->Includes) {
        // A root that names its own file would otherwise leave the head of its list.
        COMVXClassLibrary* library = store_.FindIncludedLibrary(include->FileName.view());
        if (library != nullptr && library != root) AddIncludesToPrecedenceList(store_, list, *library, visited);
    }
    LogPrecedence(list);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->PrecedenceIndex = static_cast<std::int32_t>(i);
    return list;
}
