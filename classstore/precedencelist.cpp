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

} // namespace

COMVXClassLibrary* CVXClassStore::FindIncludedLibrary(std::wstring_view includeText) const
{
    const std::wstring_view fileName = IncludeFileName(includeText);
    for (const auto& library : libraries_) {
        if (vx::EqualNoCase(library->GetFileName().view(), fileName)) return library.get();
    }
    return nullptr;
}

void CVXClassStore::ComputePrecedenceList()
{
    precedence_.clear();
    COMVXClassLibrary* root = GetRootLibrary();
    if (root == nullptr) return;
    precedence_.push_back(root);
    SortedStringSet visited;
    visited.Add(root->GetFileName().view());
    for (const auto& include : root->Includes) {
        // A root that names its own file would otherwise leave the head of its list.
        COMVXClassLibrary* library = FindIncludedLibrary(include->FileName.view());
        if (library != nullptr && library != root) AddIncludesToPrecedenceList(precedence_, *library, visited);
    }
    LogPrecedence(precedence_);
    for (std::size_t i = 0; i < precedence_.size(); ++i) precedence_[i]->PrecedenceIndex = static_cast<std::int32_t>(i);
}

void CVXClassStore::AddIncludesToPrecedenceList(std::vector<COMVXClassLibrary*>& list, COMVXClassLibrary& library,
                                                const SortedStringSet& visited)
{
    MoveToEnd(list, library);
    if (!library.Compiled) {
        MoveBeforeCompiledRun(list);
        return;
    }
    if (library.Includes.empty()) return;
    SortedStringSet reached = visited;
    reached.Add(library.GetFileName().view());
    for (const auto& include : library.Includes) {
        COMVXClassLibrary* included = FindIncludedLibrary(include->FileName.view());
        if (included == nullptr || visited.Find(included->GetFileName().view()).found) continue;
        AddIncludesToPrecedenceList(list, *included, reached);
    }
}
