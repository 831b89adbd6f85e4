/*
 * Keeps one column set per form kind, filled from a settings object it owns, with a single switch
 * from kind to member behind both reading and reloading.
 */
#include "forms/applicationcolumnsets.h"

#include <cassert>
#include <utility>

// Templated on constness so that Get and Reload share it; the kinds listed here must match those
// the constructor loads.
template <class Sets>
auto& ApplicationColumnSets::SetOf(Sets& sets, CSItemType kind)
{
    switch (kind) {
    case ItemClass: return sets.class_;
    case ItemCompositeView: return sets.compositeView_;
    case ItemClassView: return sets.classView_;
    default: assert(kind == ItemEnumeration); return sets.enumeration_;
    }
}

ApplicationColumnSets::ApplicationColumnSets(std::unique_ptr<IColumnSettings> settings)
    : settings_(std::move(settings))
{
    for (CSItemType kind : {ItemClass, ItemCompositeView, ItemClassView, ItemEnumeration}) Reload(kind);
}

const CColumnSet& ApplicationColumnSets::Get(CSItemType kind) const
{
    return SetOf(*this, kind);
}

void ApplicationColumnSets::Reload(CSItemType kind)
{
    SetOf(*this, kind).Load(kind, *settings_);
}
