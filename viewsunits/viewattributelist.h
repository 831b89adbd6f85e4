#pragma once

#include "classstore/attributemerge.h"
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The attribute list edits that class views and composite views share. The
// attributes of one merged view come from view definitions in several
// libraries: each edit decides which of them takes the change.

// The position of the attribute in the list; the list's size when the list
// does not hold it.
template <class AttributeItem>
std::size_t PositionInList(const std::vector<std::unique_ptr<AttributeItem>>& attributes,
                           const AttributeItem* attribute)
{
    const auto at = std::find_if(attributes.begin(), attributes.end(),
                                 [attribute](const auto& held) { return held.get() == attribute; });
    return static_cast<std::size_t>(at - attributes.begin());
}

// The view definition that holds the attribute's primary; null without one.
template <class AttributeItem>
auto* PrimaryHolderOf(const AttributeItem& attribute)
{
    const auto* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr ? primary->Owner : nullptr;
}

// The attribute a new one follows: the position itself when after is set,
// else the one before it (null: the new one goes first). Nothing when after is
// set without a position or the position is not in the list.
template <class AttributeItem>
std::optional<const AttributeItem*> FindInsertAnchor(const std::vector<std::unique_ptr<AttributeItem>>& attributes,
                                                     const AttributeItem* position, bool after)
{
    if (position == nullptr) {
        if (after) return std::nullopt;
        return nullptr;
    }
    const std::size_t at = PositionInList(attributes, position);
    if (at == attributes.size()) return std::nullopt;
    if (after) return position;
    if (at == 0) return nullptr;
    return attributes[at - 1].get();
}

// Puts the new definition into its view definition right behind the given
// one, or at the front when the view definition does not hold that one.
template <class ViewDefinition, class AttributeDefinition>
AttributeDefinition& PlaceNewDefinition(ViewDefinition& target, std::unique_ptr<AttributeDefinition> definition,
                                        const AttributeDefinition* behind)
{
    auto& list = target.Attributes;
    auto at = std::find_if(list.begin(), list.end(), [behind](const auto& owned) { return owned.get() == behind; });
    at = at == list.end() ? list.begin() : at + 1;
    return **list.insert(at, std::move(definition));
}

// The last attribute whose primary the view definition holds; null when none
// does or there is no view definition.
template <class AttributeItem, class ViewDefinition>
const AttributeItem* LastAttributeHeldBy(const std::vector<std::unique_ptr<AttributeItem>>& attributes,
                                         const ViewDefinition* definition)
{
    if (definition == nullptr) return nullptr;
    const auto heldByDefinition = [definition](const auto& attribute) {
        return PrimaryHolderOf(*attribute) == definition;
    };
    const auto held = std::find_if(attributes.rbegin(), attributes.rend(), heldByDefinition);
    return held != attributes.rend() ? held->get() : nullptr;
}

// The attribute at the position and the next one may swap: both primaries lie
// in one library, which may be edited.
template <class AttributeItem>
bool CanSwapWithNext(const std::vector<std::unique_ptr<AttributeItem>>& attributes, std::size_t position)
{
    if (position + 1 >= attributes.size()) return false;
    const COMVXClassLibrary* library = PrimaryLibraryOf(*attributes[position]);
    return library != nullptr && library == PrimaryLibraryOf(*attributes[position + 1]) && !library->IsReadOnly();
}

// Every editable view definition lists the attribute definitions it holds in
// the view's order, extensions too, so that the next load shows the new
// order. Definitions that stand for no attribute of the view (extensions kept
// while an include is missing) stay behind them; a view definition holding
// none of the view's attributes keeps its list untouched.
template <class ViewDefinitions, class AttributeItem>
void FollowViewAttributeOrder(const ViewDefinitions& definitions,
                              const std::vector<std::unique_ptr<AttributeItem>>& attributes)
{
    for (auto* definition : definitions) {
        if (IsLibraryReadOnly(definition->Library)) continue;
        std::vector<std::unique_ptr<typename AttributeItem::DefinitionType>> ordered;
        for (const auto& attribute : attributes) {
            for (const auto* child : attribute->GetDefinitions()) {
                if (child->Owner != definition) continue;
                if (auto taken = TakeOwned(definition->Attributes, child)) ordered.push_back(std::move(taken));
            }
        }
        if (ordered.empty()) continue;
        MarkDefinitionChanged(*definition);
        for (auto& rest : definition->Attributes) ordered.push_back(std::move(rest));
        definition->Attributes = std::move(ordered);
    }
}
