#pragma once

#include "classstore/csbase.h"
#include "classstore/custompropertyedits.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editresult.h"
#include "classstore/effectivevalue.h"
#include "classstore/ivxcsitem.h"
#include "classstore/stringequal.h"
#include "classstore/trimmedtext.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/ombase.h"
#include "platform/guid.h"
#include "platform/unknown.h"

#include <algorithm>
#include <utility>
#include <vector>

// The part every merged item shares: the definitions that the libraries hold for
// it, its name, its GUID and its automation wrapper. Reads combine the
// definitions; writes go to the editable definition, which is made as an
// extension in a writable library when the item has none.
//
// Item is the derived class. It provides GetClassStore() (the store whose
// libraries hold its definitions) and CreateExtension(primary, target library),
// which makes an empty extension of the primary in the target library, or in
// the parent's editable definition for the kinds that live inside a parent.
template <class Item, class Definition>
class CCSItemT : public CCSBase {
public:
    using DefinitionType = Definition;

    ~CCSItemT() override { DisconnectWrapper(); }

    const wchar_t* GetName() const override { return name_.c_str(); }
    const vx::com::Guid& GetGUID() const { return guid_; }

    // In the order added: the lowest precedence first, the root library last,
    // extensions made by edits after them. Not owned.
    const std::vector<Definition*>& GetDefinitions() const { return definitions_; }
    // Appends the definition; an empty name and an all-zero GUID are taken from
    // it (the GUID of the item it extends, else its own).
    void AddDefinition(Definition& definition);
    // Forgets the definition; false when the item does not stand over it.
    bool RemoveDefinition(const Definition* definition);
    // Forgets every definition before the store combines again; the name, the
    // GUID and the wrapper stay.
    void ClearDefinitions() { definitions_.clear(); }

    // The first definition that defines the item rather than extending it.
    Definition* GetPrimaryDefinition() const;
    // The definition an edit is written to: the first one in a library that is
    // not compiled and whose file is writable, else the last one in a library
    // that is not compiled when allowReadOnly (null otherwise). Only when no
    // definition lies in a library that is not compiled, and create is set, an
    // extension of the primary is made in the given library (null: the root
    // library) unless that library may not be edited.
    Definition* GetEditableDefinition(bool create, COMVXClassLibrary* library, bool allowReadOnly);
    // The editable definition as far as one exists, without making one and
    // without read-only files: what (false, null, false) gives.
    Definition* GetExistingEditableDefinition() const;
    // No definition lies in a library that may not be edited.
    bool AreAllDefinitionsWritable() const;
    // Whether an edit could be stored: the library that the editable definition
    // would be taken from (read-only files allowed), else the root library of
    // the store, exists and may be edited.
    bool CanEdit() const;

    // The wrapper's internal interface; null until a wrapper was made.
    ivxCSItem* GetWrapper() const { return wrapper_.Get(); }
    // Keeps the wrapper that the item hands out from now on, with one reference.
    void SetWrapper(vx::com::ComPtr<ivxCSItem> wrapper);
    // Cuts the wrapper off the item and drops the item's reference to it.
    void DisconnectWrapper();
    // The same for the item and its sub-items; the kinds that own sub-items
    // hide it with their own.
    void DisconnectWrappers() { DisconnectWrapper(); }
    // The item's wrapper as IDual, with one reference for the caller; the
    // wrapper is made at the first request (Item::CreateCoObject) and the same
    // one is handed out for as long as the item lives.
    template <class IDual>
    [[nodiscard]] HRESULT GetInterface(IDual** out)
    {
        if (!wrapper_) {
            vx::com::ComPtr<ivxCSItem> created;
            const HRESULT hr = Self().CreateCoObject(created);
            if (Failed(hr)) return hr;
            wrapper_ = std::move(created);
        }
        return wrapper_->QueryInterface(IDual::kIID, reinterpret_cast<void**>(out));
    }

    // Effective common properties: the last non-empty text of the definitions.
    const wchar_t* GetDisplayName() const { return LastNonEmptyText(definitions_, &OMBase::DisplayName); }
    const wchar_t* GetDescription() const { return LastNonEmptyText(definitions_, &OMBase::Description); }
    const wchar_t* GetCategoryName() const { return LastNonEmptyText(definitions_, &OMBase::CategoryName); }
    // The union of every definition's pairs, later ones replacing earlier ones
    // and an empty value removing the property.
    void GetCustomProperties(StringPairMap& out) const;

    // Trimmed of blanks, tabs, carriage returns and line feeds; nothing is
    // written when the result equals the effective value with regard to case.
    EditResult SetDisplayName(const wchar_t* text)
    {
        return SetCommonText(&OMBase::DisplayName, GetDisplayName(), text);
    }
    EditResult SetDescription(const wchar_t* text)
    {
        return SetCommonText(&OMBase::Description, GetDescription(), text);
    }
    // Trimmed of blanks, tabs and line feeds (a carriage return stays) and
    // compared without regard to case; a name written joins the store's
    // category names.
    EditResult SetCategoryName(const wchar_t* text);
    // The complete set the user wants; the editable definition keeps only what
    // the other definitions do not give already.
    EditResult SetCustomProperties(const StringPairMap& wanted);

    // Renames the item, every definition (their libraries marked changed) and
    // its entry in the store's index of its kind. Refused, with nothing changed,
    // for an empty name and for a name that another item of the kind has without
    // regard to case; unchanged when the name is exactly the current one.
    EditResult Rename(const wchar_t* newName);

protected:
    CCSItemT() = default;

    void SetItemName(const wchar_t* name) { name_.Assign(name); }
    Item& Self() { return static_cast<Item&>(*this); }
    const Item& Self() const { return static_cast<const Item&>(*this); }
    // The root library of the item's store; null without a store.
    COMVXClassLibrary* GetStoreRootLibrary() const;

private:
    Definition* FindEditableCandidate(bool& writable) const;
    Definition* MakeExtension(COMVXClassLibrary* library);
    EditResult SetCommonText(OwnedString OMBase::*field, const wchar_t* current, const wchar_t* text);
    // Writes the value into the editable definition, made when needed.
    EditResult WriteEditable(OwnedString OMBase::*field, OwnedString value);

    std::vector<Definition*> definitions_;
    OwnedString name_;
    vx::com::Guid guid_;
    vx::com::ComPtr<ivxCSItem> wrapper_;
};

template <class Item, class Definition>
void CCSItemT<Item, Definition>::AddDefinition(Definition& definition)
{
    definitions_.push_back(&definition);
    if (name_.IsEmpty()) name_ = definition.Name;
    if (guid_.IsNull()) guid_ = definition.IsPrimary() ? definition.PrimaryGUID : definition.ReferenceGUID;
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::RemoveDefinition(const Definition* definition)
{
    const auto at = std::find(definitions_.begin(), definitions_.end(), definition);
    if (at == definitions_.end()) return false;
    definitions_.erase(at);
    return true;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::GetPrimaryDefinition() const
{
    const auto at = std::find_if(definitions_.begin(), definitions_.end(),
                                 [](const Definition* definition) { return definition->IsPrimary(); });
    return at == definitions_.end() ? nullptr : *at;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::GetEditableDefinition(bool create, COMVXClassLibrary* library,
                                                             bool allowReadOnly)
{
    bool writable = false;
    if (Definition* candidate = FindEditableCandidate(writable)) {
        return writable || allowReadOnly ? candidate : nullptr;
    }
    return create ? MakeExtension(library) : nullptr;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::GetExistingEditableDefinition() const
{
    bool writable = false;
    Definition* candidate = FindEditableCandidate(writable);
    return writable ? candidate : nullptr;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::FindEditableCandidate(bool& writable) const
{
    Definition* candidate = nullptr;
    for (Definition* definition : definitions_) {
        const COMVXClassLibrary* library = LibraryOf(*definition);
        if (library == nullptr || library->Compiled) continue;
        candidate = definition;
        writable = !library->IsFileReadOnly();
        if (writable) break;
    }
    return candidate;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::MakeExtension(COMVXClassLibrary* library)
{
    COMVXClassLibrary* target = library != nullptr ? library : GetStoreRootLibrary();
    if (target == nullptr || target->IsReadOnly()) return nullptr;
    const Definition* primary = GetPrimaryDefinition();
    if (primary == nullptr) return nullptr;
    Definition* extension = Self().CreateExtension(*primary, *target);
    if (extension != nullptr) definitions_.push_back(extension);
    return extension;
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::AreAllDefinitionsWritable() const
{
    return std::none_of(definitions_.begin(), definitions_.end(),
                        [](const Definition* definition) { return IsLibraryReadOnly(LibraryOf(*definition)); });
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::CanEdit() const
{
    bool writable = false;
    const Definition* candidate = FindEditableCandidate(writable);
    const COMVXClassLibrary* library = candidate != nullptr ? LibraryOf(*candidate) : GetStoreRootLibrary();
    return library != nullptr && !library->IsReadOnly();
}

template <class Item, class Definition>
COMVXClassLibrary* CCSItemT<Item, Definition>::GetStoreRootLibrary() const
{
    const CVXClassStore* store = Self().GetClassStore();
    return store != nullptr ? store->GetRootLibrary() : nullptr;
}

template <class Item, class Definition>
void CCSItemT<Item, Definition>::SetWrapper(vx::com::ComPtr<ivxCSItem> wrapper)
{
    if (wrapper == wrapper_) return;
    DisconnectWrapper();
    wrapper_ = std::move(wrapper);
}

template <class Item, class Definition>
void CCSItemT<Item, Definition>::DisconnectWrapper()
{
    if (!wrapper_) return;
    wrapper_->Disconnect();
    wrapper_.Reset();
}

template <class Item, class Definition>
void CCSItemT<Item, Definition>::GetCustomProperties(StringPairMap& out) const
{
    out.RemoveAll();
    for (const Definition* definition : definitions_) out.Apply(definition->CustomProperties);
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::SetCommonText(OwnedString OMBase::*field, const wchar_t* current,
                                                     const wchar_t* text)
{
    OwnedString value = TrimmedText(text);
    if (StringEqual(value.c_str(), current)) return EditResult::Unchanged;
    return WriteEditable(field, std::move(value));
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::SetCategoryName(const wchar_t* text)
{
    OwnedString value = TrimmedCategoryText(text);
    if (StringEqualNoCase(value.c_str(), GetCategoryName())) return EditResult::Unchanged;
    const OwnedString added = value;
    const EditResult result = WriteEditable(&OMBase::CategoryName, std::move(value));
    CVXClassStore* store = Self().GetClassStore();
    if (result == EditResult::Written && !added.IsEmpty() && store != nullptr) store->AddCategoryName(added.c_str());
    return result;
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::WriteEditable(OwnedString OMBase::*field, OwnedString value)
{
    Definition* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    definition->*field = std::move(value);
    MarkDefinitionChanged(*definition);
    return EditResult::Written;
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::SetCustomProperties(const StringPairMap& wanted)
{
    StringPairMap effective;
    GetCustomProperties(effective);
    if (!CustomPropertiesDiffer(wanted, effective)) return EditResult::Unchanged;
    Definition* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return EditResult::Refused;
    StringPairMap others;
    for (const Definition* definition : definitions_) {
        if (definition != editable) others.Apply(definition->CustomProperties);
    }
    if (!MergeCustomPropertyEdits(wanted, editable->CustomProperties, others)) return EditResult::Unchanged;
    MarkDefinitionChanged(*editable);
    return EditResult::Written;
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::Rename(const wchar_t* newName)
{
    if (IsEmptyText(newName)) return EditResult::Refused;
    if (StringEqual(name_.c_str(), newName)) return EditResult::Unchanged;
    CVXClassStore* store = Self().GetClassStore();
    if (store != nullptr) {
        const NameIndex<Item>& index = store->template Index<Item>();
        const SearchResult taken = index.Find(newName);
        if (taken.found && index[taken.index].item.get() != &Self()) return EditResult::Refused;
    }
    const OwnedString name(newName);
    for (Definition* definition : definitions_) {
        definition->Name = name;
        MarkDefinitionChanged(*definition);
    }
    name_ = name;
    if (store != nullptr) store->RenameItem(Self(), name.c_str());
    return EditResult::Written;
}
