#pragma once

#include "classstore/attributeguidtable.h"
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/guid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// How the attribute items of a class, class view or composite view take in the
// attribute definitions of one definition of their parent while the store
// combines its libraries.

inline constexpr wchar_t kDeletingOrphanAttributeExtension[] =
    L"Attribute extension %ls::%ls is being deleted the original attribute no longer exists\n";
inline constexpr wchar_t kKeepingOrphanAttributeExtension[] =
    L"Attribute extension %ls::%ls is kept, its original attribute may lie in a library that did not load\n";

// The first attribute whose item GUID is the given one. An all-zero GUID matches
// nothing: definitions without a GUID of their own would otherwise collapse
// into one item.
template <class AttributeItem>
std::size_t FindAttributeByGuid(const std::vector<std::unique_ptr<AttributeItem>>& attributes,
                                const vx::com::Guid& guid)
{
    std::size_t at = 0;
    if (guid.IsNull()) return attributes.size();
    while (at < attributes.size() && !(attributes[at]->GetGUID() == guid)) ++at;
    return at;
}

// The first attribute whose name equals the name without regard to case; a
// null name finds only an attribute without a name.
template <class AttributeItem>
AttributeItem* FindAttributeByName(const std::vector<std::unique_ptr<AttributeItem>>& attributes,
                                   const wchar_t* name)
{
    for (const auto& attribute : attributes) {
        if (StringEqualNoCase(attribute->GetName(), name)) return attribute.get();
    }
    return nullptr;
}

// The precedence index of the library that holds the definition; 0 for a
// definition outside a library.
template <class Definition>
std::int32_t PrecedenceOf(const Definition& definition)
{
    const COMVXClassLibrary* library = LibraryOf(definition);
    return library != nullptr ? library->PrecedenceIndex : 0;
}

// The library that holds the attribute's primary definition; null when the
// attribute has no primary.
template <class AttributeItem>
const COMVXClassLibrary* PrimaryLibraryOf(const AttributeItem& attribute)
{
    const auto* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr ? LibraryOf(*primary) : nullptr;
}

// How many of a parent definition's attribute definitions are primaries, each
// of which may add an attribute to the parent item.
template <class Children>
std::size_t CountPrimaries(const Children& children)
{
    return static_cast<std::size_t>(
        std::count_if(children.begin(), children.end(), [](const auto& child) { return child->IsPrimary(); }));
}

// The attribute list of a parent item while the attribute definitions of one
// parent definition join it. A primary moves its attribute (or a new one) in
// front of the first attribute whose primary lies in a library of higher
// precedence index (lower precedence) than the parent definition's, passing
// over attributes without a primary; at the end when there is none. A
// library's attributes so follow the ones it already placed. The GUIDs are
// filed once and the place is carried from one attribute to the next, so that
// each definition costs no search of the whole list.
template <class AttributeItem>
class MergingAttributes {
public:
    using List = std::vector<std::unique_ptr<AttributeItem>>;

    // Room for incoming attributes to be made besides those of the list. The
    // list takes room for the incoming primaries at once: grown one attribute
    // at a time it would end up to half empty, in every class of a store.
    MergingAttributes(List& attributes, std::int32_t precedence, std::size_t incoming, std::size_t primaries)
        : attributes_(attributes), precedence_(precedence), guids_(attributes.size() + incoming)
    {
        attributes_.reserve(attributes_.size() + primaries);
        for (const auto& attribute : attributes_) guids_.Add(attribute->GetGUID(), attribute.get());
        placeAt_ = FirstOfLowerPrecedence(0);
    }

    // The first attribute whose item GUID is the given one; null for none and
    // for an all-zero GUID, as FindAttributeByGuid.
    AttributeItem* Find(const vx::com::Guid& guid) const
    {
        const auto holders = guids_.Find(guid);
        if (holders.count < 2) return holders.item;
        return attributes_[FindAttributeByGuid(attributes_, guid)].get();
    }

    template <class AttributeDefinition, class MakeAttribute>
    void MergePrimary(AttributeDefinition& child, MakeAttribute& makeAttribute)
    {
        AttributeItem* found = Find(child.PrimaryGUID);
        std::unique_ptr<AttributeItem> attribute = found != nullptr ? Take(*found) : makeAttribute();
        attribute->AddDefinition(child);
        if (found == nullptr) guids_.Add(attribute->GetGUID(), attribute.get());
        Place(std::move(attribute));
    }

private:
    bool IsOfLowerPrecedence(const AttributeItem& attribute) const
    {
        const COMVXClassLibrary* library = PrimaryLibraryOf(attribute);
        return library != nullptr && library->PrecedenceIndex > precedence_;
    }

    std::size_t FirstOfLowerPrecedence(std::size_t from) const
    {
        while (from < attributes_.size() && !IsOfLowerPrecedence(*attributes_[from])) ++from;
        return from;
    }

    std::unique_ptr<AttributeItem> Take(const AttributeItem& attribute)
    {
        const auto at = std::find_if(attributes_.begin(), attributes_.end(),
                                     [&attribute](const auto& held) { return held.get() == &attribute; });
        const auto index = static_cast<std::size_t>(at - attributes_.begin());
        std::unique_ptr<AttributeItem> taken = std::move(*at);
        attributes_.erase(at);
        if (index < placeAt_) {
            --placeAt_;
        } else if (index == placeAt_) {
            placeAt_ = FirstOfLowerPrecedence(index);
        }
        return taken;
    }

    // An attribute of lower precedence stays the first one to place before.
    void Place(std::unique_ptr<AttributeItem> attribute)
    {
        const bool lower = IsOfLowerPrecedence(*attribute);
        attributes_.insert(attributes_.begin() + static_cast<std::ptrdiff_t>(placeAt_), std::move(attribute));
        if (!lower) ++placeAt_;
    }

    List& attributes_;
    const std::int32_t precedence_;
    AttributeGuidTable<AttributeItem> guids_;
    std::size_t placeAt_ = 0;
};

// Says that the extension's attribute is gone and whether the extension goes too.
template <class AttributeDefinition>
void LogOrphanExtension(const AttributeDefinition& child, const wchar_t* parentName, bool keepOrphans)
{
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning, keepOrphans ? kKeepingOrphanAttributeExtension : kDeletingOrphanAttributeExtension, parentName, child.Name);
}

// False when the extension's attribute is gone and the extension must go too.
template <class AttributeItem, class AttributeDefinition>
bool MergeExtensionAttribute(const MergingAttributes<AttributeItem>& attributes, AttributeDefinition& child,
                             const wchar_t* parentName, bool keepOrphans)
{
    if (AttributeItem* attribute = attributes.Find(child.ReferenceGUID)) {
        attribute->AddDefinition(child);
        return true;
    }
    LogOrphanExtension(child, parentName, keepOrphans);
    return keepOrphans;
}

// Merges every attribute definition of the parent definition, in order. An
// extension joins the attribute with the GUID it names and keeps that
// attribute's place; one whose attribute is gone is deleted from its parent
// definition (its library marked changed), unless orphans are kept. A primary
// joins the attribute with its GUID, or a new one from makeAttribute, which is
// then placed by the precedence of the definition's library.
template <class AttributeItem, class ParentDefinition, class MakeAttribute>
void MergeAttributeDefinitions(std::vector<std::unique_ptr<AttributeItem>>& attributes, ParentDefinition& definition,
                               const wchar_t* parentName, bool keepOrphans, MakeAttribute makeAttribute)
{
    auto& children = definition.Attributes;
    MergingAttributes<AttributeItem> merging(attributes, PrecedenceOf(definition), children.size(),
                                             CountPrimaries(children));
    for (std::size_t i = 0; i < children.size();) {
        auto& child = *children[i];
        if (child.IsPrimary()) {
            merging.MergePrimary(child, makeAttribute);
        } else if (!MergeExtensionAttribute(merging, child, parentName, keepOrphans)) {
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            MarkDefinitionChanged(definition);
            continue;
        }
        ++i;
    }
}

// Matching of extensions after every definition of the parent was added, for
// the class views and composite views: an include may extend an attribute
// whose primary lies in a library that the combine adds later (the root), so
// an extension that finds no attribute yet waits instead of being deleted.

// As MergeAttributeDefinitions, except that an extension whose attribute is not
// there yet is appended to waiting and stays in its parent definition.
template <class AttributeItem, class ParentDefinition, class MakeAttribute>
void MergeAttributeDefinitionsLate(std::vector<std::unique_ptr<AttributeItem>>& attributes, ParentDefinition& definition,
                                   std::vector<typename AttributeItem::DefinitionType*>& waiting,
                                   MakeAttribute makeAttribute)
{
    MergingAttributes<AttributeItem> merging(attributes, PrecedenceOf(definition), definition.Attributes.size(),
                                             CountPrimaries(definition.Attributes));
    for (const auto& child : definition.Attributes) {
        if (child->IsPrimary()) {
            merging.MergePrimary(*child, makeAttribute);
        } else if (AttributeItem* attribute = merging.Find(child->ReferenceGUID)) {
            attribute->AddDefinition(*child);
        } else {
            waiting.push_back(child.get());
        }
    }
}

// Puts the extension among the attribute's definitions in processing order:
// before the first definition of a library that the combine added after the
// extension's library (a lower precedence index), so that later libraries
// still override it.
template <class AttributeItem, class AttributeDefinition>
void InsertInProcessingOrder(AttributeItem& attribute, AttributeDefinition& extension)
{
    const std::int32_t precedence = PrecedenceOf(extension);
    std::vector<AttributeDefinition*> definitions = attribute.GetDefinitions().ToVector();
    auto at = definitions.begin();
    while (at != definitions.end()) {
        const COMVXClassLibrary* other = LibraryOf(**at);
        if (other != nullptr && other->PrecedenceIndex < precedence) break;
        ++at;
    }
    definitions.insert(at, &extension);
    attribute.ClearDefinitions();
    for (AttributeDefinition* definition : definitions) attribute.AddDefinition(*definition);
}

// Joins each waiting extension to the attribute with the GUID it names. One
// whose attribute is still missing is deleted from its parent definition (its
// library marked changed), unless orphans are kept; either way a line says so.
template <class AttributeItem>
void AttachWaitingExtensions(std::vector<std::unique_ptr<AttributeItem>>& attributes,
                             std::vector<typename AttributeItem::DefinitionType*>& waiting, const wchar_t* parentName,
                             bool keepOrphans)
{
    for (auto* child : waiting) {
        const std::size_t at = FindAttributeByGuid(attributes, child->ReferenceGUID);
        if (at < attributes.size()) {
            InsertInProcessingOrder(*attributes[at], *child);
            continue;
        }
        LogOrphanExtension(*child, parentName, keepOrphans);
        auto* owner = child->Owner;
        if (keepOrphans || owner == nullptr) continue;
        if (TakeOwned(owner->Attributes, child) != nullptr) MarkDefinitionChanged(*owner);
    }
    waiting.clear();
}
