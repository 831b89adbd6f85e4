/*
 * Carries the dialog's records into the units of a quantity type, matching them by name without
 * regard to case. The list of unmatched units drives it: it starts with all units, each match is
 * taken out and updated, a record without a match adds a unit, and what remains is deleted. With
 * units A, B, C and records b, D, B is updated, D is added, then C and A are deleted.
 */
#include "dialogs/quantitytypedlg/quantitytypedlgrules.h"

#include "classstore/custompropertyedits.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csuom.h"

#include <algorithm>

// Each store below goes through the unit's setters, which log the read-only
// warning and mark the library; a refusal skips that value alone.

namespace {

void ApplyUomTexts(CCSUOM& uom, const QTUOMRecord& record)
{
    AllowRefusal(uom.SetDisplayName(record.displayName.c_str()));
    AllowRefusal(uom.SetDescription(record.description.c_str()));
    StringPairMap effective;
    uom.GetCustomProperties(effective);
    // Setting only on a difference keeps untouched properties from being stored again.
    if (CustomPropertiesDiffer(record.customProperties, effective)) {
        AllowRefusal(uom.SetCustomProperties(record.customProperties));
    }
}

void ApplyUomConversion(CCSUOM& uom, const QTUOMRecord& record, bool withOffset)
{
    if (!uom.CanEdit()) return;
    if (record.formula != uom.GetFormula()) AllowRefusal(uom.SetFormula(static_cast<UOMFormula>(record.formula)));
    if (record.factor != uom.GetFactor()) AllowRefusal(uom.SetFactor(record.factor));
    // Without withOffset the unit keeps its own offset even where the record's differs.
    if (withOffset && record.offset != uom.GetOffset()) AllowRefusal(uom.SetOffset(record.offset));
}

} // namespace

void ApplyUOMEdits(CCSQuantityType& quantityType, const QTUOMRecords& records)
{
    std::vector<CCSUOM*> unmatched;
    quantityType.GetUOMs(unmatched);
    for (const auto& record : records) {
        const auto match = std::find_if(unmatched.begin(), unmatched.end(), [&](const CCSUOM* uom) {
            return vx::EqualNoCase(TextRef(uom->GetName()).view(), record->name);
        });
        if (match == unmatched.end()) {
            CCSUOM* added = quantityType.AddUOM(record->name.c_str());
            // A unit that could not be added is skipped; the remaining records are still applied.
            if (added == nullptr) continue;
            ApplyUomConversion(*added, *record, true);
            ApplyUomTexts(*added, *record);
            continue;
        }
        CCSUOM& uom = **match;
        // The reference is taken before erase() invalidates the iterator. The unit leaves the list
        // even when it cannot be edited, or the loop below would delete it.
        unmatched.erase(match);
        if (!uom.CanEdit()) continue;
        ApplyUomTexts(uom, *record);
        ApplyUomConversion(uom, *record, record->offsetChanged);
    }
    for (auto at = unmatched.rbegin(); at != unmatched.rend(); ++at) {
        static_cast<void>(quantityType.DeleteUOM(*at));
    }
}
