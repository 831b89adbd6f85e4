#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <memory>
#include <set>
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
void CVXClassStore::PostProcessKind(Keep keep)
{
    NameIndex<T>& index = Index<T>();
    std::vector<T*> leaving;
    for (std::size_t i = index.size(); i-- > 0;) {
        if (i >= index.size()) continue;
        T& item = *index[i].item;
        const std::wstring name(index[i].name.view());
        if (!keep(item, name.c_str())) leaving.push_back(&item);
    }
    RetireLeavingItems(index, leaving);
}

template <class T>
void CVXClassStore::RetireLeavingItems(NameIndex<T>& index, const std::vector<T*>& leaving)
{
    if (leaving.empty()) return;
    const std::set<const T*> gone(leaving.begin(), leaving.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (gone.count(index[i].item) != 0) continue;
        if (kept != i) index[kept] = std::move(index[i]);
        ++kept;
    }
    while (index.size() > kept) index.RemoveAt(index.size() - 1);
    NoteIndexChange();
    for (T* item : leaving) Retire(std::unique_ptr<T>(item));
}

void CVXClassStore::PostProcessItems()
{
    PostProcessEnumerations();
    PostProcessQuantityTypes();
    PostProcessKind<CCSUnitSet>([](CCSUnitSet& item, const wchar_t* name) { return item.PostCombine(name); });
    PostProcessKind<CCSAssociation>([](CCSAssociation& item, const wchar_t* name) { return item.PostCombine(name); });
    PostProcessKind<CCSClass>([](CCSClass& item, const wchar_t* name) { return item.PostCombine(name); });
    PostProcessKind<CCSClassView>([](CCSClassView& item, const wchar_t* name) { return item.PostCombine(name); });
    PostProcessKind<CCSCompositeView>(
        [](CCSCompositeView& item, const wchar_t* name) { return item.PostCombine(name); });
    PostProcessBindings();
}

void CVXClassStore::PostProcessEnumerations()
{
    PostProcessKind<CCSEnumeration>([](CCSEnumeration& item, const wchar_t* name) {
        if (item.GetPrimaryDefinition() != nullptr) return true;
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Progress, L"    Removing enumeration %ls, it is no longer in any included library\n", name);
        return false;
    });
}

// Base types first, so that a type derived from one that just left goes too.
void CVXClassStore::PostProcessQuantityTypes()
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
void CVXClassStore::PostProcessBindings()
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
