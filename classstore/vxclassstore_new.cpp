/*
 * Creates items of each kind together with their first definition in a library. The public methods
 * all go through NewItem, which picks the library, adds a definition with a name and a new GUID,
 * and attaches it to the store's item of that name. A null library stands for the root, and a
 * refused library gives a null item. No Combine is run, so the item has to be complete on return.
 */
#include "classstore/allitemkinds.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"

namespace {

// Nothing beyond the name and the GUID.
constexpr auto kPlainDefinition = [](auto&) {};

} // namespace

bool CVXClassStore::CanCreateIn(const COMVXClassLibrary* library) const
{
    const COMVXClassLibrary* target = library != nullptr ? library : GetRootLibrary();
    return target != nullptr && !target->IsReadOnly();
}

// Settles the library before anything is added. The refusal is thrown inside RunMethod, so the
// caller gets null and not an exception.
COMVXClassLibrary* CVXClassStore::CreationLibrary(const wchar_t* name, COMVXClassLibrary* library)
{
    COMVXClassLibrary* target = library != nullptr ? library : GetRootLibrary();
    VXComException record;
    const HRESULT hr = RunMethod(record, [&] {
        if (CanCreateIn(target)) return;
        ThrowVXComException(record, E_ACCESSDENIED,
                            L"Cannot create \"%ls\": the library \"%ls\" (%ls) cannot be edited", name, target->Name,
                            target->GetPath());
    });
    return Succeeded(hr) ? target : nullptr;
}

// T selects the item kind, and its DefinitionType what is added to the library. Fill sets whatever
// a kind needs beyond name and GUID; only quantity types use it.
template <class T, class Fill>
T* CVXClassStore::NewItem(const wchar_t* name, COMVXClassLibrary* library, Fill&& fill)
{
    COMVXClassLibrary* target = CreationLibrary(name, library);
    if (target == nullptr) return nullptr;
    auto& definition = target->Add<typename T::DefinitionType>();
    definition.Name.Assign(name);
    NewItemGUID(definition.PrimaryGUID);
    // Runs before the definition is attached, so the item is never handed one that is half filled.
    fill(definition);
    target->SetModifiedByDefinition(true);
    // An item of this name may exist already, for example from another library. The new definition
    // then joins it, and the caller gets that existing item.
    T& item = FindOrCreateItem<T>(definition.Name);
    item.AddDefinition(definition);
    return &item;
}

CCSAssociation* CVXClassStore::NewAssociation(const wchar_t* name, COMVXClassLibrary* library)
{
    return NewItem<CCSAssociation>(name, library, kPlainDefinition);
}

CCSClass* CVXClassStore::NewClass(const wchar_t* name, COMVXClassLibrary* library)
{
    return NewItem<CCSClass>(name, library, kPlainDefinition);
}

CCSClassView* CVXClassStore::NewClassView(const wchar_t* name, COMVXClassLibrary* library)
{
    return NewItem<CCSClassView>(name, library, kPlainDefinition);
}

CCSCompositeView* CVXClassStore::NewCompositeView(const wchar_t* name, COMVXClassLibrary* library)
{
    return NewItem<CCSCompositeView>(name, library, kPlainDefinition);
}

CCSEnumeration* CVXClassStore::NewEnumeration(const wchar_t* name, COMVXClassLibrary* library)
{
    return NewItem<CCSEnumeration>(name, library, kPlainDefinition);
}

CCSQuantityType* CVXClassStore::NewQuantityType(const wchar_t* name, const CCSQuantityType* base,
                                                COMVXClassLibrary* library)
{
    // The base is recorded by name and GUID, not by pointer. Without a base, BaseTypeName is left
    // alone; an empty one is what marks a type as not derived when items are post-processed after
    // a combine.
    return NewItem<CCSQuantityType>(name, library, [base](COMQuantityType& definition) {
        if (base == nullptr) return;
        definition.BaseTypeName.Assign(base->GetName());
        definition.BaseTypeGUID = base->GetGUID();
    });
}

CCSUnitSet* CVXClassStore::NewUnitSet(const wchar_t* name, COMVXClassLibrary* library)
{
    return NewItem<CCSUnitSet>(name, library, kPlainDefinition);
}
