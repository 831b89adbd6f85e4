#include "search/inheritance/classindex.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

std::wstring FoldedName(const wchar_t* name)
{
    std::wstring folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), vx::FoldAscii);
    return folded;
}

} // namespace

ClassIndex::ClassIndex(const CVXClassStore& store)
{
    for (const auto& entry : store.Index<CCSClass>()) {
        CCSClass* cls = entry.item.get();
        if (cls == nullptr) continue;
        byGuid_.emplace(cls->GetGUID(), cls);
        OwnedStringArray names;
        cls->GetSuperClassNames(names);
        std::vector<std::wstring> named;
        for (const OwnedString& name : names) {
            if (name.c_str() == nullptr) continue;
            std::wstring folded = FoldedName(name.c_str());
            if (std::find(named.begin(), named.end(), folded) != named.end()) continue;
            subClasses_[folded].push_back(cls);
            named.push_back(std::move(folded));
        }
    }
}

CCSClass* ClassIndex::Find(const vx::com::Guid& classGuid) const
{
    const auto found = byGuid_.find(classGuid);
    return found == byGuid_.end() ? nullptr : found->second;
}

const std::vector<CCSClass*>& ClassIndex::SubClassesOf(const CCSClass& cls) const
{
    static const std::vector<CCSClass*> kNone;
    const auto found = subClasses_.find(FoldedName(cls.GetName()));
    return found == subClasses_.end() ? kNone : found->second;
}
