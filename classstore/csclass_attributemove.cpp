#include "classstore/csclass.h"

#include "classstore/attributeanchor.h"
#include "classstore/attributemerge.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/takeowned.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kCannotMove[] = L"Cannot move the attribute '%ls' of class '%ls' past its neighbour: both must "
                                  L"be own attributes defined in one library that can be edited";

enum class Direction { Up, Down };

// The place of the own attribute to swap with; none when the two may not
// swap: the attribute is no own attribute or has no neighbour that way, or
// the two primaries lie in different libraries or one that may not be edited.
std::optional<std::size_t> SwapPartner(const CCSClass& owner, const CCSClassAttribute* attribute, Direction direction)
{
    const auto& own = owner.GetOwnAttributes();
    const std::size_t here = OwnAttributeIndex(owner, attribute);
    if (here == own.size()) return std::nullopt;
    if (direction == Direction::Up ? here == 0 : here + 1 == own.size()) return std::nullopt;
    const std::size_t there = direction == Direction::Up ? here - 1 : here + 1;
    const COMVXClassLibrary* library = PrimaryLibraryOf(*attribute);
    if (library == nullptr || library != PrimaryLibraryOf(*own[there]) || library->IsReadOnly()) return std::nullopt;
    return there;
}

// The class definition's attribute definitions that stand for the own
// attributes, in the order of the own attributes.
std::vector<const COMAttribute*> HeldInOrder(const CCSClass& owner, const COMClass& definition)
{
    std::vector<const COMAttribute*> held;
    for (const auto& attribute : owner.GetOwnAttributes()) {
        const COMAttribute* found = attribute->FindDefinitionInLibrary(definition.Library);
        if (found != nullptr && found->Owner == &definition) held.push_back(found);
    }
    return held;
}

// Reorders, never rebuilds, the list: the definitions that stand for own
// attributes come first in the given order, the others (extensions kept while
// their attribute's library failed to load) follow in their old order, so no
// definition is lost or made twice. True when the order changed.
bool ReorderAttributeDefinitions(COMClass& definition, const std::vector<const COMAttribute*>& order)
{
    auto& list = definition.Attributes;
    std::vector<const COMAttribute*> before;
    for (const auto& held : list) before.push_back(held.get());
    std::vector<std::unique_ptr<COMAttribute>> reordered;
    reordered.reserve(list.size());
    for (const COMAttribute* wanted : order) {
        if (std::unique_ptr<COMAttribute> taken = TakeOwned(list, wanted)) reordered.push_back(std::move(taken));
    }
    for (auto& rest : list) reordered.push_back(std::move(rest));
    list = std::move(reordered);
    return !std::equal(before.begin(), before.end(), list.begin(), list.end(),
                       [](const COMAttribute* old, const auto& now) { return old == now.get(); });
}

// Every class definition that may be edited follows the own attributes'
// order; one that holds none of them stays as it is.
void FollowOwnAttributeOrder(const CCSClass& owner)
{
    for (COMClass* definition : owner.GetDefinitions()) {
        if (definition->IsReadOnly()) continue;
        const std::vector<const COMAttribute*> order = HeldInOrder(owner, *definition);
        if (!order.empty() && ReorderAttributeDefinitions(*definition, order)) MarkDefinitionChanged(*definition);
    }
}

bool RefuseMove(const CCSClass& owner, const CCSClassAttribute* attribute)
{
    AllowRefusal(RefuseEdit(E_ACCESSDENIED, kCannotMove, attribute != nullptr ? attribute->GetName() : nullptr,
                            owner.GetName()));
    return false;
}

} // namespace

bool CCSClass::CanMoveAttributeUp(const CCSClassAttribute* attribute) const
{
    return SwapPartner(*this, attribute, Direction::Up).has_value();
}

bool CCSClass::CanMoveAttributeDown(const CCSClassAttribute* attribute) const
{
    return SwapPartner(*this, attribute, Direction::Down).has_value();
}

bool CCSClass::MoveAttributeUp(CCSClassAttribute* attribute)
{
    const auto partner = SwapPartner(*this, attribute, Direction::Up);
    if (!partner) return RefuseMove(*this, attribute);
    std::swap(ownAttributes_[*partner], ownAttributes_[*partner + 1]);
    FollowOwnAttributeOrder(*this);
    return true;
}

bool CCSClass::MoveAttributeDown(CCSClassAttribute* attribute)
{
    const auto partner = SwapPartner(*this, attribute, Direction::Down);
    if (!partner) return RefuseMove(*this, attribute);
    std::swap(ownAttributes_[*partner - 1], ownAttributes_[*partner]);
    FollowOwnAttributeOrder(*this);
    return true;
}
