/*
 * Copies a unit into a record the dialogs can edit apart from the model, and translates formulas
 * between number and text. Formula texts and unit names are compared without regard to case.
 */
#include "dialogs/quantitytypedlg/uomrecord.h"

#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csuom.h"

#include <array>

namespace {

// The index is the formula's number, so the order is fixed: GaugePressure is 2.
constexpr std::array<const wchar_t*, 4> kUOMFormulaTexts = {L"Linear", L"DegreesAPI", L"GaugePressure",
                                                            L"VacuumPressure"};

} // namespace

std::unique_ptr<QTUOMRecord> MakeUOMRecord(const CCSUOM& uom)
{
    auto record = std::make_unique<QTUOMRecord>();
    record->name = std::wstring(TextRef(uom.GetName()).view());
    record->displayName = std::wstring(TextRef(uom.GetDisplayName()).view());
    record->description = std::wstring(TextRef(uom.GetDescription()).view());
    uom.GetCustomProperties(record->customProperties);
    // The permissions are taken once, so the record does not follow later changes in the unit.
    record->fullyWritable = uom.AllDefinitionsEditable();
    record->editable = uom.CanEdit();
    const CCSQuantityType* owner = uom.GetQuantityType();
    // A unit without a quantity type counts as not writable.
    record->quantityTypeWritable = owner != nullptr && owner->AreAllDefinitionsWritable();
    record->formula = uom.GetFormula();
    record->offset = uom.GetOffset();
    record->factor = uom.GetFactor();
    return record;
}

void ClearUOMPermissions(QTUOMRecord& record)
{
    // With editable and fullyWritable both false, the unit dialog disables its fields and OK.
    record.fullyWritable = false;
    record.editable = false;
    record.quantityTypeWritable = false;
}

std::wstring UOMFormulaText(std::int32_t formula)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. Both -1 and 4
    // give an empty text.
    if (formula < 0 || static_cast<std::size_t>(formula) >= kUOMFormulaTexts.size()) return std::wstring();
    return kUOMFormulaTexts[static_cast<std::size_t>(formula)];
}

std::int32_t ParseUOMFormulaText(std::wstring_view text)
{
    // Index 0 is skipped because linear is also the fallback: "gaugepressure" gives 2, while
    // "Linear", an empty text and an unknown one all give UOMFormulaLinear.
    for (std::size_t formula = 1; formula < kUOMFormulaTexts.size(); ++formula) {
        if (vx::EqualNoCase(text, kUOMFormulaTexts[formula])) return static_cast<std::int32_t>(formula);
    }
    return UOMFormulaLinear;
}

std::vector<std::wstring> UOMFormulaEntries()
{
    // These are the texts of the table above in another order, so a position here is not a formula
    // number.
    return {L"Linear", L"GaugePressure", L"VacuumPressure", L"DegreesAPI"};
}

const QTUOMRecord* FindUOMRecord(const QTUOMRecords& records, std::wstring_view name)
{
    for (const auto& record : records) {
        // The pointer still belongs to the records and is valid only while they keep that entry.
        if (vx::EqualNoCase(record->name, name)) return record.get();
    }
    return nullptr;
}
