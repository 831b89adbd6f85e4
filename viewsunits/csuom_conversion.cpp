/*
 * Edits the formula, factor and offset of a merged unit. Each setter compares the new value with
 * the effective one, finds the definition that supplies it, lets TargetOfEdit choose where to
 * write, then stores the value and marks that definition as changed.
 */
#include "viewsunits/csuom.h"

#include <span>

namespace {

// The last definition whose field holds a value; null when none does.
template <class Value, class IsSet>
COMUOM* LastSetting(std::span<COMUOM* const> definitions, Value COMUOM::*field, IsSet isSet)
{
    // Must search in the same direction as the getters in CCSUOM, or an edit would be aimed at a
    // definition other than the one whose value shows.
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if (isSet((*it)->*field)) return *it;
    }
    return nullptr;
}

bool IsFormulaSet(UOMFormula formula) { return formula != UOMFormulaNotSet; }

// Two values that say "not set" are the same whatever their numbers.
bool SameConversionValue(double a, double b) { return a == b || (!IsUOMValueSet(a) && !IsUOMValueSet(b)); }

} // namespace

EditResult CCSUOM::SetFormula(UOMFormula formula)
{
    if (formula == GetFormula()) return EditResult::Unchanged;
    // The second argument tells TargetOfEdit that the edit clears a value instead of setting one.
    COMUOM* target = TargetOfEdit(LastSetting(GetDefinitions(), &COMUOM::Formula, IsFormulaSet),
                                  !IsFormulaSet(formula), L"formula");
    if (target == nullptr) return EditResult::Refused;
    target->Formula = formula;
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}

EditResult CCSUOM::SetFactor(double factor) { return SetConversionValue(&COMUOM::Factor, factor, L"factor"); }

EditResult CCSUOM::SetOffset(double offset) { return SetConversionValue(&COMUOM::Offset, offset, L"offset"); }

EditResult CCSUOM::SetConversionValue(double COMUOM::*field, double value, const wchar_t* what)
{
    // With factors 1000 and 2, setting 2 ends here, while setting 1000 goes on because the
    // effective value is 2. Clearing a value that is set nowhere also ends here.
    if (SameConversionValue(GetConversionValue(field), value)) return EditResult::Unchanged;
    COMUOM* target = TargetOfEdit(LastSetting(GetDefinitions(), field, IsUOMValueSet), !IsUOMValueSet(value), what);
    // Without a target nothing has been written yet, so the refusal leaves the unit as it was.
    if (target == nullptr) return EditResult::Refused;
    target->*field = value;
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}
