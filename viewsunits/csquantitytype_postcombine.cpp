/*
 * Tidies a quantity type after its definitions were combined, and finds units through the base
 * types. PostCombine first decides whether the type stays, then drops units without a primary, and
 * only then checks the unit-set defaults and display orders, since those checks look names up
 * among the units that are left. While the store keeps orphaned definitions, the checks count what
 * they would remove and change nothing.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/postcombinedrop.h"

#include <string>

namespace {

constexpr wchar_t kRemovingQuantityType[] =
    L"    Removing Quantity Type %ls, it is no longer in any included library\n";
constexpr wchar_t kRemovingDerivedQuantityType[] =
    L"    Removing Quantity Type %ls, it is derived from the Quantity Type %ls that is not in any included library\n";
constexpr wchar_t kSomeUOMsRemoved[] =
    L"    Some Units of Measure of Quantity Type %ls have been removed as they are no longer in any included "
    L"library\n";
constexpr wchar_t kRemovingUnitSetDefault[] =
    L"    Removing unit default for undefined Unit Set %ls from Quantity Type %ls\n";
constexpr wchar_t kRemovingUnitSetUOM[] =
    L"    Removing undefined UOM %ls used in Unit Set %ls from Quantity Type %ls\n";
constexpr wchar_t kRemovingDisplayUOM[] =
    L"    Removing undefined Unit %ls from the Display Order for Quantity Type %ls\n";
constexpr wchar_t kKeepingUnitReferences[] =
    L"    Unit references of Quantity Type %ls that seem undefined are kept, as an included library did not load\n";

// The unit sets are post-processed after the quantity types, and one without
// a primary leaves the store then: a default naming it goes now, so that no
// compile before the next combine writes a default for a unit set it leaves out.
bool UnitSetStays(const CVXClassStore& store, const wchar_t* name)
{
    const CCSUnitSet* unitSet = store.FindItem<CCSUnitSet>(name);
    return unitSet != nullptr && unitSet->GetPrimaryDefinition() != nullptr;
}

} // namespace

bool CCSQuantityType::PostCombine(const wchar_t* name)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const COMQuantityType* primary = GetPrimaryDefinition();
    if (primary == nullptr) {
        module.LogMessage(LogSeverity::Warning, kRemovingQuantityType, name);
        return LeaveStoreAfterCombine(*this, store_);
    }
    if (!primary->BaseTypeName.IsEmpty()) {
        const CCSQuantityType* base = LookupQuantityType(primary->BaseTypeName.c_str());
        // A base item can be found by name and yet have no definitions, so its primary is tested
        // as well.
        if (base == nullptr || base->GetPrimaryDefinition() == nullptr) {
            module.LogMessage(LogSeverity::Warning, kRemovingDerivedQuantityType, name, primary->BaseTypeName);
            return LeaveStoreAfterCombine(*this, store_);
        }
    }
    // This has to come before the references are checked: a unit still in uoms_ counts as known,
    // and the defaults and display entries naming it would stay.
    if (DropChildrenWithoutPrimary(uoms_, store_)) module.LogMessage(LogSeverity::Warning, kSomeUOMsRemoved, name);
    const bool keep = store_ != nullptr && store_->KeepsOrphanedDefinitions();
    std::size_t references = 0;
    for (COMQuantityType* definition : GetDefinitions()) {
        // Definitions in compiled libraries are neither changed nor counted, so they may go on
        // naming units that are gone.
        if (!IsInCompiledLibrary(*definition)) references += CorrectUnitReferences(*definition, keep);
    }
    if (keep && references > 0) module.LogMessage(LogSeverity::Warning, kKeepingUnitReferences, GetName());
    return true;
}

std::size_t CCSQuantityType::CorrectUnitReferences(COMQuantityType& definition, bool keep)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    std::size_t count = 0;
    StringPairMap& defaults = definition.UnitSetUOMs;
    // Runs from the last index down, so that RemoveAt shifts only entries checked already. If
    // entry 1 of 0, 1 and 2 is removed, the old entry 2 moves to 1 and the loop goes on with 0.
    // For an empty map the test fails at once.
    for (std::size_t i = defaults.size(); i-- > 0;) {
        const StringPair& pair = defaults[i];
        // Without a store no unit set can be looked up, so each counts as known and the unit alone
        // decides.
        const bool unitSetKnown = store_ == nullptr || UnitSetStays(*store_, pair.name.c_str());
        if (unitSetKnown && IsKnownUOM(pair.value.c_str())) continue;
        // Counted before keep is tested, so that PostCombine can warn about references that were
        // kept.
        ++count;
        if (keep) continue;
        // Both messages come before RemoveAt, because pair refers into defaults and would no
        // longer stand for this entry afterwards.
        if (unitSetKnown) {
            module.LogMessage(LogSeverity::Warning, kRemovingUnitSetUOM, pair.value, pair.name, GetName());
        } else {
            module.LogMessage(LogSeverity::Warning, kRemovingUnitSetDefault, pair.name, GetName());
        }
        defaults.RemoveAt(i);
        MarkDefinitionChanged(definition);
    }
    OwnedStringArray& order = definition.UOMDisplayOrder;
    for (std::size_t i = order.size(); i-- > 0;) {
        // Each entry is judged by itself: an unknown unit listed twice is counted, logged and
        // removed twice.
        if (IsKnownUOM(order[i].c_str())) continue;
        ++count;
        if (keep) continue;
        module.LogMessage(LogSeverity::Warning, kRemovingDisplayUOM, order[i], GetName());
        order.RemoveAt(i);
        MarkDefinitionChanged(definition);
    }
    return count;
}

// A derived type asks the base type it names, which answers from its own
// walk: types naming each other as bases then find each other's units. One
// whose base type is not there cannot tell, so every name counts as known.
bool CCSQuantityType::IsKnownUOM(const wchar_t* name) const
{
    const COMQuantityType* primary = GetPrimaryDefinition();
    if (primary == nullptr || primary->BaseTypeName.IsEmpty()) return FindOwnUOM(name) != nullptr;
    const CCSQuantityType* base = LookupQuantityType(primary->BaseTypeName.c_str());
    return base == nullptr || base->FindUOM(name) != nullptr;
}

const CCSQuantityType* CCSQuantityType::RootBaseType() const
{
    // For C derived from B and B from A, current goes from C to B to A, where the null base ends
    // the loop. If A named C as its base, the walk would still end at A, as C is in visited by
    // then.
    Visited visited;
    const CCSQuantityType* current = this;
    while (const CCSQuantityType* base = current->NextBaseType(visited)) current = base;
    return current;
}

// A unit that only a derived type holds itself is not found here, since the root base type alone
// is asked.
CCSUOM* CCSQuantityType::FindUOM(const wchar_t* name) const { return RootBaseType()->FindOwnUOM(name); }
