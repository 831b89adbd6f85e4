/*
 * Merges the definitions of one quantity type into unit items and answers questions about display
 * order and default units from the result. The lookups scan the definitions from last to first, so
 * a later definition overrides an earlier one. When none of them answers, NextBaseType leads to
 * the base type and the same question is put there. The Visited list handed along a walk is what
 * ends it when types name each other as bases.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/toplevelextension.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>

void CCSQuantityType::AddDefinition(COMQuantityType& definition)
{
    CCSItemT::AddDefinition(definition);
    for (const auto& uom : definition.UOMs) {
        // If one definition brings m and ft and the next brings M and in, three items result, and
        // the item for m holds two definitions.
        CCSUOM* item = FindOwnUOM(uom->Name.c_str());
        if (item == nullptr) item = uoms_.emplace_back(std::make_unique<CCSUOM>(this)).get();
        item->AddDefinition(*uom);
    }
}

void CCSQuantityType::ClearDefinitions()
{
    CCSItemT::ClearDefinitions();
    // The unit items stay in uoms_ at their addresses and lose only their definitions. Those that
    // have no primary after the next combine are dropped in PostCombine.
    for (const auto& uom : uoms_) uom->ClearDefinitions();
}

CCSUOM* CCSQuantityType::FindOwnUOM(const wchar_t* name) const
{
    const auto at = std::find_if(uoms_.begin(), uoms_.end(),
                                 [&](const auto& uom) { return StringEqualNoCase(uom->GetName(), name); });
    return at == uoms_.end() ? nullptr : at->get();
}

CCSQuantityType* CCSQuantityType::LookupQuantityType(const wchar_t* name) const
{
    return store_ != nullptr ? store_->FindQuantityType(name) : nullptr;
}

const wchar_t* CCSQuantityType::GetBaseTypeName() const
{
    const COMQuantityType* primary = GetPrimaryDefinition();
    if (primary == nullptr) return nullptr;
    return primary->BaseTypeName.IsEmpty() ? GetName() : primary->BaseTypeName.c_str();
}

const CCSQuantityType* CCSQuantityType::NextBaseType(Visited& visited) const
{
    // Recorded before the base is looked at, so a type that names itself as its base ends the walk
    // at once.
    visited.push_back(this);
    const COMQuantityType* primary = GetPrimaryDefinition();
    if (primary == nullptr || primary->BaseTypeName.IsEmpty()) return nullptr;
    const CCSQuantityType* base = LookupQuantityType(primary->BaseTypeName.c_str());
    if (base == nullptr || std::find(visited.begin(), visited.end(), base) != visited.end()) return nullptr;
    return base;
}

void CCSQuantityType::GetUOMs(std::vector<CCSUOM*>& out) const
{
    // The units come from the end of the base walk, so units that a derived type holds itself do
    // not appear.
    for (const auto& uom : RootBaseType()->uoms_) out.push_back(uom.get());
}

bool CCSQuantityType::CopyOwnDisplayOrder(OwnedStringArray& out) const
{
    const auto& definitions = GetDefinitions();
    const auto at = std::find_if(definitions.rbegin(), definitions.rend(), [](const COMQuantityType* definition) {
        return !definition->UOMDisplayOrder.empty();
    });
    if (at == definitions.rend()) return false;
    // Written only when an order was found; on false the caller goes on to the base type with out
    // as it was.
    out = (*at)->UOMDisplayOrder;
    return true;
}

void CCSQuantityType::GetUOMDisplayOrder(OwnedStringArray& out) const
{
    out.RemoveAll();
    Visited visited;
    const CCSQuantityType* current = this;
    // If C derives from B and B from A, and only B stores an order, C fails, B answers and A is
    // not asked. If none stores one, the unit names of A, the last type reached, fill the list.
    while (!current->CopyOwnDisplayOrder(out)) {
        const CCSQuantityType* base = current->NextBaseType(visited);
        if (base == nullptr) {
            for (const auto& uom : current->uoms_) out.Add(OwnedString(uom->GetName()));
            return;
        }
        current = base;
    }
}

EditResult CCSQuantityType::SetUOMDisplayOrder(const OwnedStringArray& order)
{
    OwnedStringArray current;
    GetUOMDisplayOrder(current);
    // The comparison is with the effective order, so giving a derived type the list it inherits
    // already writes nothing. The sizes go first, because std::equal reads order for as many
    // entries as current has.
    const bool same = current.size() == order.size() &&
                      std::equal(current.begin(), current.end(), order.begin(), [](const auto& a, const auto& b) {
                          return StringEqualNoCase(a.c_str(), b.c_str());
                      });
    if (same) return EditResult::Unchanged;
    const auto& definitions = GetDefinitions();
    const auto holder = std::find_if(definitions.rbegin(), definitions.rend(), [](const COMQuantityType* definition) {
        return !definition->UOMDisplayOrder.empty();
    });
    // Without an order of its own the item shows its base's or its units': an
    // empty list stored anywhere would change nothing.
    if (order.empty() && holder == definitions.rend()) return EditResult::Unchanged;
    // The definition that supplies the order now is the one to change. With an order in the second
    // of three definitions, a new list put into the first would stay hidden behind it.
    COMQuantityType* definition =
        TargetOfEdit(holder != definitions.rend() ? *holder : nullptr, order.empty(), L"unit display order");
    if (definition == nullptr) return EditResult::Refused;
    definition->UOMDisplayOrder = order;
    MarkDefinitionChanged(*definition);
    return EditResult::Written;
}

const wchar_t* CCSQuantityType::OwnFirstDisplayUOM() const
{
    const auto& definitions = GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const OwnedStringArray& order = (*it)->UOMDisplayOrder;
        // An order whose first entry is blank is passed over like an empty one, and an earlier
        // definition is tried.
        if (!order.empty() && !order[0].IsEmpty()) return order[0].c_str();
    }
    return nullptr;
}

const wchar_t* CCSQuantityType::FirstDisplayUOMFrom(Visited& visited) const
{
    const CCSQuantityType* current = this;
    while (true) {
        if (const wchar_t* first = current->OwnFirstDisplayUOM()) return first;
        const CCSQuantityType* base = current->NextBaseType(visited);
        if (base == nullptr) return current->uoms_.empty() ? nullptr : current->uoms_.front()->GetName();
        current = base;
    }
}

const wchar_t* CCSQuantityType::GetFirstDisplayUOM() const
{
    Visited visited;
    return FirstDisplayUOMFrom(visited);
}

const wchar_t* CCSQuantityType::OwnDefaultUOM(const wchar_t* unitSetName) const
{
    const auto& definitions = GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const StringPairMap& map = (*it)->UnitSetUOMs;
        const SearchResult where = map.Find(unitSetName);
        // A unit set mapped to blank text counts as not mapped, so the search goes on to earlier
        // definitions and then to the base types.
        if (where.found && !map[where.index].value.IsEmpty()) return map[where.index].value.c_str();
    }
    return nullptr;
}

const wchar_t* CCSQuantityType::GetDefaultUOM(const wchar_t* unitSetName) const
{
    Visited visited;
    const CCSQuantityType* current = this;
    while (true) {
        if (const wchar_t* uom = current->OwnDefaultUOM(unitSetName)) return uom;
        const CCSQuantityType* base = current->NextBaseType(visited);
        // The visited list goes along so that the second walk ends where this one did. With a
        // fresh list, two types naming each other as bases would lead it back from the second to
        // the first.
        if (base == nullptr) return current->FirstDisplayUOMFrom(visited);
        current = base;
    }
}

COMQuantityType* CCSQuantityType::CreateExtension(const COMQuantityType& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddQuantityType(), primary, target, true);
}

void CCSQuantityType::DisconnectWrappers()
{
    for (const auto& uom : uoms_) uom->DisconnectWrapper();
    DisconnectWrapper();
}
