/*
 * Adds, inserts and moves options within the definitions that own them. Places are given in list
 * order, which runs through the definitions from last to first, and are turned into an index in
 * one definition's own options before anything is written. The Can methods use the same tests as
 * the edits, so what they allow and what the edits refuse stay in step.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/definitionlibrary.h"
#include "platform/utf8.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// Gives the size of the list, one past the last index, when the definition does not hold the
// option.
std::size_t PositionIn(const COMEnumeration& definition, const COMOption* option)
{
    const auto& options = definition.Options;
    const auto at =
        std::find_if(options.begin(), options.end(), [option](const auto& owned) { return owned.get() == option; });
    return static_cast<std::size_t>(std::distance(options.begin(), at));
}

COMOption& InsertNewOption(COMEnumeration& definition, std::size_t position, const wchar_t* name,
                           std::int32_t value)
{
    auto& options = definition.Options;
    const auto at = options.begin() + static_cast<std::ptrdiff_t>(std::min(position, options.size()));
    // The definition owns the option through a pointer, so the reference returned stays valid when
    // the list grows or is reordered.
    COMOption& option = **options.insert(at, std::make_unique<COMOption>(&definition));
    option.Name.Assign(name);
    option.IntegerValue = value;
    option.Status = OptionStatusEnabled;
    MarkDefinitionChanged(definition);
    return option;
}

// After an option, its own definition takes the new one; at the very start,
// the editable definition does.
bool MayInsertAfter(const CCSEnumeration& enumeration, const COMOption* point)
{
    if (point != nullptr) return point->Owner != nullptr && !IsLibraryReadOnly(LibraryOf(*point->Owner));
    return enumeration.CanEdit();
}

} // namespace

void CCSEnumeration::GetOptionsInListOrder(std::vector<COMOption*>& out) const
{
    const auto& definitions = GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        for (const auto& option : (*it)->Options) out.push_back(option.get());
    }
}

std::size_t CCSEnumeration::GetOptionsTextLength() const
{
    std::size_t sum = 0;
    for (const COMEnumeration* definition : GetDefinitions()) {
        // Each name counts one extra for a separator, and the last is taken off below: "Red" and
        // "Blue" give 4 + 5 - 1 = 8.
        for (const auto& option : definition->Options) sum += vx::Utf16Length(option->Name.view()) + 1;
    }
    return sum == 0 ? 0 : sum - 1;
}

COMOption* CCSEnumeration::AddOption(const wchar_t* name)
{
    COMEnumeration* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return nullptr;
    std::int32_t largest = -1;
    // Looks at every definition, not just the one that takes the option: values 3 and 7 in two
    // libraries give 8. At INT32_MAX the largest value is used again, as adding one would
    // overflow.
    for (const COMEnumeration* each : GetDefinitions()) {
        for (const auto& option : each->Options) largest = std::max(largest, option->IntegerValue);
    }
    // Starting from -1 makes the first value 0, also over negative values only.
    const std::int32_t value = largest == INT32_MAX ? largest : largest + 1;
    return &InsertNewOption(*definition, definition->Options.size(), name, value);
}

// With X, Y in the last definition and A, B in the first, the list is X, Y, A, B. Inserting before
// A gives Y, so the new option joins the definition of Y; inserting before X gives null.
bool CCSEnumeration::FindInsertionPoint(const COMOption* anchor, bool after, const COMOption*& point) const
{
    point = nullptr;
    if (anchor == nullptr) return !after;
    std::vector<COMOption*> list;
    GetOptionsInListOrder(list);
    const auto at = std::find(list.begin(), list.end(), anchor);
    if (at == list.end()) return false;
    if (after) {
        point = *at;
    } else if (at != list.begin()) {
        point = *std::prev(at);
    }
    return true;
}

bool CCSEnumeration::CanInsertOption(const COMOption* anchor, bool after) const
{
    const COMOption* point = nullptr;
    return FindInsertionPoint(anchor, after, point) && MayInsertAfter(*this, point);
}

COMOption* CCSEnumeration::InsertOption(const COMOption* anchor, bool after, const wchar_t* name)
{
    const COMOption* point = nullptr;
    if (!FindInsertionPoint(anchor, after, point) || !MayInsertAfter(*this, point)) return nullptr;
    // The list place becomes an index in the owner: after Y, at index 1 of its definition, the new
    // option goes in at 2.
    if (point != nullptr) return &InsertNewOption(*point->Owner, PositionIn(*point->Owner, point) + 1, name, 0);
    COMEnumeration* definition = GetEditableDefinition(true, nullptr, false);
    return definition != nullptr ? &InsertNewOption(*definition, 0, name, 0) : nullptr;
}

// Shared by the tests and the moves. In the list X, Y, A, B, with X and Y in one definition, Y can
// move up past X but not down, because A belongs to another definition.
const COMOption* CCSEnumeration::SwapPartner(const COMOption* option, int step) const
{
    if (option == nullptr || option->Owner == nullptr || IsLibraryReadOnly(LibraryOf(*option->Owner))) return nullptr;
    std::vector<COMOption*> list;
    GetOptionsInListOrder(list);
    const auto at = std::find(list.begin(), list.end(), option);
    if (at == list.end()) return nullptr;
    // Signed arithmetic lets the step before the first option come out as -1 and be refused.
    const auto index = std::distance(list.begin(), at) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(list.size())) return nullptr;
    const COMOption* partner = list[static_cast<std::size_t>(index)];
    return partner->Owner == option->Owner ? partner : nullptr;
}

bool CCSEnumeration::CanMoveOptionUp(const COMOption* option) const { return SwapPartner(option, -1) != nullptr; }

bool CCSEnumeration::CanMoveOptionDown(const COMOption* option) const { return SwapPartner(option, 1) != nullptr; }

bool CCSEnumeration::MoveOptionUp(const COMOption* option) { return MoveOption(option, -1); }

bool CCSEnumeration::MoveOptionDown(const COMOption* option) { return MoveOption(option, 1); }

bool CCSEnumeration::MoveOption(const COMOption* option, int step)
{
    const COMOption* partner = SwapPartner(option, step);
    if (partner == nullptr) return false;
    COMEnumeration& definition = *option->Owner;
    // Only the owning pointers change places, so pointers to either option held elsewhere stay
    // valid.
    std::swap(definition.Options[PositionIn(definition, option)], definition.Options[PositionIn(definition, partner)]);
    MarkDefinitionChanged(definition);
    return true;
}
