#include "viewsunits/cocsuom.h"

#include "globalinclude/textref.h"
#include "objectmodel/libraryreadercodes.h"
#include "viewsunits/unitwrappermembers.h"

#include <cmath>

namespace com = vx::com;

namespace {

// Raises E_INVALIDARG for NaN and the infinities: the compiled file would
// hold "nan" or "inf", and NaN never equals the value it would replace.
void CheckFinite(VXComException& record, double value, const CCSUOM& item, const wchar_t* message)
{
    if (!std::isfinite(value)) ThrowVXComException(record, E_INVALIDARG, message, TextRef(item.GetName()).view());
}

} // namespace

// Read as a library file's Formula: only a whole word (A-Z folded) names a
// formula other than Linear, so a typo gives Linear rather than an error.
HRESULT CoCSUOM::put_Formula(const com::Bstr& formula)
{
    return Run(L"CoCSUOM::put_Formula", [&](VXComException& record) {
        CCSUOM& item = Connected(record);
        if (!item.AllDefinitionsEditable()) RaiseUnitRefusal(record, item, kUOMNotEditableAll);
        CheckUnitEditTaken(record, item.SetFormula(ParseUOMFormula(formula.Get())), item, kUOMNotEditableAll);
    });
}

HRESULT CoCSUOM::get_Formula(com::Bstr* formula)
{
    return Run(L"CoCSUOM::get_Formula", [&](VXComException& record) {
        CheckOutPointer(record, formula);
        *formula = com::Bstr(GetUOMFormulaName(Connected(record).GetFormula()));
    });
}

HRESULT CoCSUOM::put_Factor(double factor)
{
    return Run(L"CoCSUOM::put_Factor", [&](VXComException& record) {
        CCSUOM& item = Connected(record);
        if (!item.CanEdit()) RaiseUnitRefusal(record, item, kUOMNotExtendable);
        CheckFinite(record, factor, item, kFactorNotFinite);
        CheckUnitEditTaken(record, item.SetFactor(factor), item, kUOMNotExtendable);
    });
}

HRESULT CoCSUOM::get_Factor(double* factor)
{
    return Run(L"CoCSUOM::get_Factor", [&](VXComException& record) {
        const CCSUOM& item = Connected(record);
        CheckOutPointer(record, factor);
        *factor = item.GetFactor();
    });
}

HRESULT CoCSUOM::put_Offset(double offset)
{
    return Run(L"CoCSUOM::put_Offset", [&](VXComException& record) {
        CCSUOM& item = Connected(record);
        if (!item.AllDefinitionsEditable()) RaiseUnitRefusal(record, item, kUOMNotEditableAll);
        CheckFinite(record, offset, item, kOffsetNotFinite);
        CheckUnitEditTaken(record, item.SetOffset(offset), item, kUOMNotEditableAll);
    });
}

HRESULT CoCSUOM::get_Offset(double* offset)
{
    return Run(L"CoCSUOM::get_Offset", [&](VXComException& record) {
        const CCSUOM& item = Connected(record);
        CheckOutPointer(record, offset);
        *offset = item.GetOffset();
    });
}
