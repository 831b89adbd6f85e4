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

#include <string>

namespace {

bool IsDerived(const CCSQuantityType& item)
{
    const COMQuantityType* primary = item.GetPrimaryDefinition();
    return primary != nullptr && !primary->BaseTypeName.IsEmpty();
}

} // namespace

// Visits the entries from the last to the first; an item that keep refuses
// leaves its index for the retired list.
template <class T, class Keep>
void CVXClassStore::PostProcessKind(Keep keep)
{
    NameIndex<T>& index = Index<T>();
    for (std::size_t i = index.size(); i-- > 0;) {
        if (i >= index.size()) continue;
        T& item = *index[i].item;
        const std::wstring name(index[i].name.view());
        if (!keep(item, name.c_str())) RetireItem(item);
    }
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
            2, L"    Removing enumeration %ls, it is no longer in any included library\n", name);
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
