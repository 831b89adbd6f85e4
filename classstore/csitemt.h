#pragma once

#include "classstore/csbase.h"
#include "classstore/itemdefinitionlist.h"
#include "classstore/custompropertyedits.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/editresult.h"
#include "classstore/effectivevalue.h"
#include "classstore/itemedittexts.h"
#include "classstore/ivxcsitem.h"
#include "classstore/stringequal.h"
#include "classstore/trimmedtext.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/stringpairmap.h"
#include "globalinclude/textref.h"
#include "objectmodel/ombase.h"
#include "platform/format.h"
#include "platform/guid.h"
#include "platform/unknown.h"

#include <algorithm>
#include <string>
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
    // The same name with its length, for comparisons in bulk.
    const OwnedString& GetNameString() const { return name_; }
    const vx::com::Guid& GetGUID() const { return guid_; }

    // In the order added: the lowest precedence first, the root library last,
    // extensions made by edits after them. Not owned.
    const ItemDefinitionList<Definition>& GetDefinitions() const { return definitions_; }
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
    // The library an edit of the item is stored in: that of the editable
    // definition (read-only files allowed), else the root library of the store;
    // null without either. Whether it may be edited is the caller's question.
    COMVXClassLibrary* GetLibraryForEdits() const;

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

    // The setters of values that the last definition holding one gives write
    // where the value shows: over a value of a later definition than the
    // editable one into that definition, and a value cleared in the definition
    // that holds it. Refused, with the reason on the thread and nothing
    // changed, when that definition's library may not be edited.
    //
    // Trimmed of blanks, tabs, carriage returns and line feeds; nothing is
    // written when the result equals the effective value with regard to case.
    EditResult SetDisplayName(const wchar_t* text)
    {
        return SetCommonText(&OMBase::DisplayName, GetDisplayName(), text, L"display name");
    }
    EditResult SetDescription(const wchar_t* text)
    {
        return SetCommonText(&OMBase::Description, GetDescription(), text, L"description");
    }
    // Trimmed of blanks, tabs and line feeds (a carriage return stays) and
    // compared without regard to case; a name written joins the store's
    // category names.
    EditResult SetCategoryName(const wchar_t* text);
    // The complete set the user wants. A property that a definition after the
    // editable one names is written there; the editable definition keeps only
    // what the other definitions do not give already.
    EditResult SetCustomProperties(const StringPairMap& wanted);

    // Renames the item, every definition (their libraries marked changed) and
    // its entry in the store's index of its kind. Refused, with nothing changed
    // and the reason on the thread, for an empty name and for a name that
    // another item of the kind has without regard to case; unchanged when the
    // name is exactly the current one.
    EditResult Rename(const wchar_t* newName);

protected:
    explicit CCSItemT(CVXClassStore* store) : CCSBase(store) {}

    // As Rename, except that a name another item of the kind has is taken
    // too: the item is filed beside that one until the next combine merges
    // their definitions. Only for the kinds whose items may share a name.
    EditResult RenameBesideNamesakes(const wchar_t* newName);

    void SetItemName(const wchar_t* name) { name_.Assign(name); }
    // The item takes a GUID its primary definition was given after it was read.
    void SetItemGuid(const vx::com::Guid& guid) { guid_ = guid; }
    Item& Self() { return static_cast<Item&>(*this); }
    const Item& Self() const { return static_cast<const Item&>(*this); }
    // The root library of the item's store; null without a store.
    COMVXClassLibrary* GetStoreRootLibrary() const;

    // The definition that an edit of a value read as "the last definition that
    // has one" must go to, so that the edit shows. holder is that last
    // definition, null when none has a value. A value set over a holder after
    // the editable definition, and a value cleared, go to the holder; any other
    // edit goes to the editable definition, made when needed. Null, with the
    // reason (naming the value as what says) on the thread, when the library of
    // that definition may not be edited.
    Definition* TargetOfEdit(Definition* holder, bool clearing, const wchar_t* what);
    // Writes the value (null when empty) into the field of the definition that
    // TargetOfEdit chooses over the field's last non-empty value.
    template <class Owner>
    EditResult WriteLastNonEmpty(OwnedString Owner::*field, OwnedString value, const wchar_t* what);

private:
    EditResult RenameTo(const wchar_t* newName, bool besideNamesakes);
    Definition* FindEditableCandidate(bool& writable) const;
    Definition* MakeExtension(COMVXClassLibrary* library);
    EditResult SetCommonText(OwnedString OMBase::*field, const wchar_t* current, const wchar_t* text,
                             const wchar_t* what);
    // The definition comes after the one that edits go to; never when that
    // one would be made, as it is appended at the end.
    bool ComesAfterEditable(const Definition& definition) const;
    // The definition may be changed: it is the editable definition, or its
    // library may be edited.
    bool MayTakeEdit(const Definition& definition) const;
    Definition* RefuseLocked(const Definition& holder, const wchar_t* what) const;
    Definition* RefuseWithoutEditable(const wchar_t* what) const;
    // The position of the definition that edits go to; the end of the list
    // when none exists, where one would be made.
    std::size_t EditablePosition() const;
    // The names that the custom properties of the definitions after the
    // editable one hold (values empty).
    StringPairMap NamesAfterEditable() const;
    // The last definition whose custom properties hold the name.
    Definition* LastNaming(const wchar_t* name) const;
    // Every changed property that a definition after the editable one names,
    // into the last definition that names it. False, with the reason on the
    // thread, when one of those may not be changed.
    bool PlanLaterProperties(const StringPairMap& wanted, const StringPairMap& effective,
                             const StringPairMap& later, std::vector<std::pair<Definition*, StringPair>>& plan) const;
    // The editable definition keeps the overrides of the remaining properties;
    // true when they changed.
    bool MergeIntoEditable(Definition& editable, const StringPairMap& wanted, const StringPairMap& later) const;

    ItemDefinitionList<Definition> definitions_;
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
    const COMVXClassLibrary* library = GetLibraryForEdits();
    return library != nullptr && !library->IsReadOnly();
}

template <class Item, class Definition>
COMVXClassLibrary* CCSItemT<Item, Definition>::GetLibraryForEdits() const
{
    bool writable = false;
    const Definition* candidate = FindEditableCandidate(writable);
    return candidate != nullptr ? LibraryOf(*candidate) : GetStoreRootLibrary();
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
std::size_t CCSItemT<Item, Definition>::EditablePosition() const
{
    bool writable = false;
    const Definition* candidate = FindEditableCandidate(writable);
    const auto at = std::find(definitions_.begin(), definitions_.end(), candidate);
    return static_cast<std::size_t>(at - definitions_.begin());
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::ComesAfterEditable(const Definition& definition) const
{
    const auto at = std::find(definitions_.begin(), definitions_.end(), &definition);
    return at != definitions_.end() && static_cast<std::size_t>(at - definitions_.begin()) > EditablePosition();
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::MayTakeEdit(const Definition& definition) const
{
    return &definition == GetExistingEditableDefinition() || !IsLibraryReadOnly(LibraryOf(definition));
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::RefuseLocked(const Definition& holder, const wchar_t* what) const
{
    const COMVXClassLibrary* library = LibraryOf(holder);
    AllowRefusal(RefuseEdit(E_ACCESSDENIED, kValueFromLockedLibrary, what, TextRef(Self().GetName()).view(),
                            library->Name.view(), library->GetPath().view()));
    return nullptr;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::RefuseWithoutEditable(const wchar_t* what) const
{
    const COMVXClassLibrary* library = GetLibraryForEdits();
    const std::wstring_view name = TextRef(Self().GetName()).view();
    if (IsLibraryReadOnly(library)) {
        AllowRefusal(RefuseEdit(E_ACCESSDENIED, kEditInLockedLibrary, what, name, library->Name.view(),
                                library->GetPath().view()));
    } else {
        AllowRefusal(RefuseEdit(E_FAIL, kNoLibraryTakesEdit, what, name));
    }
    return nullptr;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::TargetOfEdit(Definition* holder, bool clearing, const wchar_t* what)
{
    if (holder != nullptr && (clearing || ComesAfterEditable(*holder))) {
        return MayTakeEdit(*holder) ? holder : RefuseLocked(*holder, what);
    }
    Definition* editable = GetEditableDefinition(true, nullptr, false);
    return editable != nullptr ? editable : RefuseWithoutEditable(what);
}

template <class Item, class Definition>
template <class Owner>
EditResult CCSItemT<Item, Definition>::WriteLastNonEmpty(OwnedString Owner::*field, OwnedString value,
                                                         const wchar_t* what)
{
    Definition* target = TargetOfEdit(LastDefinitionWithText(definitions_, field), value.IsEmpty(), what);
    if (target == nullptr) return EditResult::Refused;
    target->*field = std::move(value);
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::SetCommonText(OwnedString OMBase::*field, const wchar_t* current,
                                                     const wchar_t* text, const wchar_t* what)
{
    OwnedString value = TrimmedText(text);
    if (StringEqual(value.c_str(), current)) return EditResult::Unchanged;
    return WriteLastNonEmpty(field, std::move(value), what);
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::SetCategoryName(const wchar_t* text)
{
    OwnedString value = TrimmedCategoryText(text);
    if (StringEqualNoCase(value.c_str(), GetCategoryName())) return EditResult::Unchanged;
    const OwnedString added = value;
    const EditResult result = WriteLastNonEmpty(&OMBase::CategoryName, std::move(value), L"category");
    CVXClassStore* store = Self().GetClassStore();
    if (result == EditResult::Written && !added.IsEmpty() && store != nullptr) store->AddCategoryName(added.c_str());
    return result;
}

template <class Item, class Definition>
StringPairMap CCSItemT<Item, Definition>::NamesAfterEditable() const
{
    StringPairMap names;
    for (std::size_t i = EditablePosition() + 1; i < definitions_.size(); ++i) {
        for (const StringPair& pair : definitions_[i]->CustomProperties) names.SetAt(pair.name.c_str(), L"");
    }
    return names;
}

template <class Item, class Definition>
Definition* CCSItemT<Item, Definition>::LastNaming(const wchar_t* name) const
{
    const auto at = std::find_if(definitions_.rbegin(), definitions_.rend(), [name](const Definition* definition) {
        return definition->CustomProperties.Find(name).found;
    });
    return at == definitions_.rend() ? nullptr : *at;
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::PlanLaterProperties(const StringPairMap& wanted, const StringPairMap& effective,
                                                     const StringPairMap& later,
                                                     std::vector<std::pair<Definition*, StringPair>>& plan) const
{
    for (const StringPair& entry : later) {
        const wchar_t* name = entry.name.c_str();
        const wchar_t* value = CustomPropertyValue(wanted, name);
        if (StringEqualNoCase(value, CustomPropertyValue(effective, name))) continue;
        Definition* holder = LastNaming(name);
        if (!MayTakeEdit(*holder)) {
            RefuseLocked(*holder, vx::Format(kCustomPropertyWhat, name).c_str());
            return false;
        }
        plan.push_back({holder, StringPair{OwnedString(name), OwnedString(value != nullptr ? value : L"")}});
    }
    return true;
}

template <class Item, class Definition>
bool CCSItemT<Item, Definition>::MergeIntoEditable(Definition& editable, const StringPairMap& wanted,
                                                   const StringPairMap& later) const
{
    StringPairMap own = wanted;
    StringPairMap others;
    for (const Definition* definition : definitions_) {
        if (definition != &editable) others.Apply(definition->CustomProperties);
    }
    // What a later definition decides stays as the editable definition has it.
    for (const StringPair& entry : later) {
        const wchar_t* name = entry.name.c_str();
        others.Remove(name);
        own.Remove(name);
        const SearchResult kept = editable.CustomProperties.Find(name);
        if (kept.found) own.SetAt(name, editable.CustomProperties[kept.index].value.c_str());
    }
    return MergeCustomPropertyEdits(own, editable.CustomProperties, others);
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::SetCustomProperties(const StringPairMap& wanted)
{
    StringPairMap effective;
    GetCustomProperties(effective);
    if (!CustomPropertiesDiffer(wanted, effective)) return EditResult::Unchanged;
    const StringPairMap later = NamesAfterEditable();
    std::vector<std::pair<Definition*, StringPair>> plan;
    if (!PlanLaterProperties(wanted, effective, later, plan)) return EditResult::Refused;
    Definition* editable = nullptr;
    if (CustomPropertiesDifferBesides(wanted, effective, later)) {
        editable = GetEditableDefinition(true, nullptr, false);
        if (editable == nullptr) {
            RefuseWithoutEditable(L"custom properties");
            return EditResult::Refused;
        }
    }
    bool written = false;
    for (const auto& [holder, pair] : plan) {
        holder->CustomProperties.SetAt(pair.name.c_str(), pair.value.c_str());
        MarkDefinitionChanged(*holder);
        written = true;
    }
    if (editable != nullptr && MergeIntoEditable(*editable, wanted, later)) {
        MarkDefinitionChanged(*editable);
        written = true;
    }
    return written ? EditResult::Written : EditResult::Unchanged;
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::Rename(const wchar_t* newName)
{
    return RenameTo(newName, false);
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::RenameBesideNamesakes(const wchar_t* newName)
{
    return RenameTo(newName, true);
}

template <class Item, class Definition>
EditResult CCSItemT<Item, Definition>::RenameTo(const wchar_t* newName, bool besideNamesakes)
{
    if (IsEmptyText(newName)) return RefuseEdit(E_INVALIDARG, kEmptyItemName, TextRef(GetName()).view());
    if (StringEqual(name_.c_str(), newName)) return EditResult::Unchanged;
    CVXClassStore* store = Self().GetClassStore();
    if (store != nullptr && !besideNamesakes) {
        const NameIndex<Item>& index = store->template Index<Item>();
        const SearchResult taken = index.Find(newName);
        if (taken.found && index[taken.index].item.get() != &Self()) {
            return RefuseEdit(E_FAIL, kItemNameTaken, ItemKindWithArticle(Self().GetType()), newName);
        }
    }
    const OwnedString name(newName);
    for (Definition* definition : definitions_) {
        definition->Name = name;
        MarkDefinitionChanged(*definition);
    }
    name_ = name;
    if (store == nullptr) return EditResult::Written;
    if (besideNamesakes) {
        store->RenameItemBeside(Self(), name.c_str());
    } else {
        store->RenameItem(Self(), name.c_str());
    }
    return EditResult::Written;
}
