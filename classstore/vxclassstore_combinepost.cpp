#include "classstore/allitemkinds.h"
#include "classstore/combinepass.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

bool IsDerived(const CCSQuantityType& item)
{
    const COMQuantityType* primary = item.GetPrimaryDefinition();
    return primary != nullptr && !primary->BaseTypeName.IsEmpty();
}

} // namespace

// Visits the entries from the last to the first; the items that keep refuses
// leave the index for the retired list once every entry was visited. One at a
// time, each removal would move every later entry, which a combine that loses
// a large include would pay for each item it loses. An item that is to leave
// has no definitions any more (or, while an include is missing, only ones the
// steps of its own kind do not look up), so the later visits judge the others
// as they would with the item gone.
template <class T, class Keep>
void CombinePass::PostProcessKind(Keep keep)
{
    const NameIndex<T>& index = store_.Index<T>();
    std::vector<T*> leaving;
    // A copy of the name, as keep may change the entry; one buffer serves
    // every entry, so that the copies cost no allocation apiece.
    std::wstring name;
    for (std::size_t i = index.size(); i-- > 0;) {
        if (i >= index.size()) continue;
        T& item = *index[i].item;
        name.assign(index[i].name.view());
        if (!keep(item, name.c_str())) leaving.push_back(&item);
    }
    RetireLeavingItems(leaving);
}

template <class T>
void CombinePass::RetireLeavingItems(const std::vector<T*>& leaving)
{
    if (leaving.empty()) return;
    NameIndex<T>& index = store_.MutableIndex<T>();
    std::map<const T*, std::unique_ptr<T>> taken;
    for (const T* item : leaving) taken.emplace(item, nullptr);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < index.size(); ++i) {
        const auto gone = taken.find(index[i].item.get());
        if (gone != taken.end()) {
            gone->second = std::move(index[i].item);
            continue;
        }
        if (kept != i) index[kept] = std::move(index[i]);
        ++kept;
    }
    while (index.size() > kept) index.RemoveAt(index.size() - 1);
    store_.NoteIndexChange();
    for (const T* item : leaving) store_.Retire(std::move(taken[item]));
}

template <class T>
void CombinePass::PostProcess(KindTag<T>)
{
    PostProcessKind<T>([](T& item, const wchar_t* name) { return item.PostCombine(name); });
}

void CombinePass::PostProcess(KindTag<CCSEnumeration>)
{
    PostProcessKind<CCSEnumeration>([](CCSEnumeration& item, const wchar_t* name) {
        if (item.GetPrimaryDefinition() != nullptr) return true;
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Progress, L"    Removing enumeration %ls, it is no longer in any included library\n", name);
        return false;
    });
}

// Base types first, so that a type derived from one that just left goes too.
void CombinePass::PostProcess(KindTag<CCSQuantityType>)
{
    PostProcessKind<CCSQuantityType>([](CCSQuantityType& item, const wchar_t* name) {
        return IsDerived(item) || item.PostCombine(name);
    });
    PostProcessKind<CCSQuantityType>([](CCSQuantityType& item, const wchar_t* name) {
        return !IsDerived(item) || item.PostCombine(name);
    });
}

// A binding that stays without a GUID gets one in its primary definition,
// unless that lies in a class store, which never changes. The item takes the
// GUID at once, so that nobody reads zeros until the next combine.
void CombinePass::PostProcess(KindTag<CCSClassViewBinding>)
{
    PostProcessKind<CCSClassViewBinding>([](CCSClassViewBinding& item, const wchar_t* name) {
        if (!item.PostCombine(name)) return false;
        COMClassViewBinding* primary = item.GetPrimaryDefinition();
        if (!item.GetGUID().IsNull() || primary == nullptr || IsInCompiledLibrary(*primary)) return true;
        NewItemGUID(primary->PrimaryGUID);
        MarkDefinitionChanged(*primary);
        item.TakeGUIDFromDefinitions();
        return true;
    });
}

void CombinePass::PostProcessItems()
{
    ForEachKind(PostCombineOrder{}, [this](auto kind) { PostProcess(kind); });
}
