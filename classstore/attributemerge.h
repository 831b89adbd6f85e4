#pragma once

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/guid.h"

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

// Inserts the attribute before the first one whose primary lies in a library of
// higher precedence index (lower precedence), passing over attributes without a
// primary; at the end when there is none. A library's attributes so follow the
// ones it already placed.
template <class AttributeItem>
void PlaceAttribute(std::vector<std::unique_ptr<AttributeItem>>& attributes, std::unique_ptr<AttributeItem> attribute,
                    std::int32_t precedence)
{
    auto at = attributes.begin();
    for (; at != attributes.end(); ++at) {
        const COMVXClassLibrary* library = PrimaryLibraryOf(**at);
        if (library != nullptr && library->PrecedenceIndex > precedence) break;
    }
    attributes.insert(at, std::move(attribute));
}

template <class AttributeItem, class AttributeDefinition, class MakeAttribute>
void MergePrimaryAttribute(std::vector<std::unique_ptr<AttributeItem>>& attributes, AttributeDefinition& child,
                           std::int32_t precedence, MakeAttribute& makeAttribute)
{
    const std::size_t at = FindAttributeByGuid(attributes, child.PrimaryGUID);
    std::unique_ptr<AttributeItem> attribute;
    if (at < attributes.size()) {
        attribute = std::move(attributes[at]);
        attributes.erase(attributes.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
        attribute = makeAttribute();
    }
    attribute->AddDefinition(child);
    PlaceAttribute(attributes, std::move(attribute), precedence);
}

// Says that the extension's attribute is gone and whether the extension goes too.
template <class AttributeDefinition>
void LogOrphanExtension(const AttributeDefinition& child, const wchar_t* parentName, bool keepOrphans)
{
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning, keepOrphans ? kKeepingOrphanAttributeExtension : kDeletingOrphanAttributeExtension, parentName, child.Name);
}

// False when the extension's attribute is gone and the extension must go too.
template <class AttributeItem, class AttributeDefinition>
bool MergeExtensionAttribute(std::vector<std::unique_ptr<AttributeItem>>& attributes, AttributeDefinition& child,
                             const wchar_t* parentName, bool keepOrphans)
{
    const std::size_t at = FindAttributeByGuid(attributes, child.ReferenceGUID);
    if (at < attributes.size()) {
        attributes[at]->AddDefinition(child);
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
    const std::int32_t precedence = PrecedenceOf(definition);
    auto& children = definition.Attributes;
    for (std::size_t i = 0; i < children.size();) {
        auto& child = *children[i];
        if (child.IsPrimary()) {
            MergePrimaryAttribute(attributes, child, precedence, makeAttribute);
        } else if (!MergeExtensionAttribute(attributes, child, parentName, keepOrphans)) {
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            MarkDefinitionChanged(definition);
            continue;
        }
        ++i;
    }
}

// Matching of extensions after every definition of the parent was added, for
// the class views: an include may extend an attribute whose primary lies in a
// library that the combine adds later (the root), so an extension that finds
// no attribute yet waits instead of being deleted.

// As MergeAttributeDefinitions, except that an extension whose attribute is not
// there yet is appended to waiting and stays in its parent definition.
template <class AttributeItem, class ParentDefinition, class MakeAttribute>
void MergeAttributeDefinitionsLate(std::vector<std::unique_ptr<AttributeItem>>& attributes, ParentDefinition& definition,
                                   std::vector<typename AttributeItem::DefinitionType*>& waiting,
                                   MakeAttribute makeAttribute)
{
    const std::int32_t precedence = PrecedenceOf(definition);
    for (const auto& child : definition.Attributes) {
        if (child->IsPrimary()) {
            MergePrimaryAttribute(attributes, *child, precedence, makeAttribute);
            continue;
        }
        const std::size_t at = FindAttributeByGuid(attributes, child->ReferenceGUID);
        if (at < attributes.size()) {
            attributes[at]->AddDefinition(*child);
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
    std::vector<AttributeDefinition*> definitions = attribute.GetDefinitions();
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
