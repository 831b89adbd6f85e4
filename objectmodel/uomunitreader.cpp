/*
 * Gathers the values of one unit element in fields and touches the library only when that element
 * ends. StartElement resets the fields, SetElementValue sorts each incoming value by type and id
 * into them, and EndElement finds the base quantity type and calls Update or Add. Since the lookup
 * happens at the end of the unit, its quantity type must be in the library by then.
 */
#include "objectmodel/uomunitreader.h"

#include "globalinclude/vxcomexception.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/uombasequantitytype.h"
#include "objectmodel/vxuomschema.h"
#include "platform/nocase.h"

namespace VXUOMSchemaReaderImpl {

namespace {

struct ConversionWord {
    const wchar_t* word;
    UOMFormula formula;
};

constexpr ConversionWord kConversionWords[] = {
    {L"Linear", UOMFormulaLinear},
    {L"degreesAPI", UOMFormulaDegreesAPI},
    {L"GaugePressure", UOMFormulaGaugePressure},
    {L"VacuumPressure", UOMFormulaVacuumPressure},
};

// Used only for the error text; any id but Factor reads as "Offset", which fits because these two
// are the schema's only number elements.
const wchar_t* NumberElementName(std::int32_t elementId)
{
    return elementId == UOMElement::Factor ? L"Factor" : L"Offset";
}

} // namespace

HRESULT UOMReader::StartElement(std::int32_t /*elementId*/)
{
    // One reader serves all units of a file in turn, so a field not reset here would carry over
    // into the next unit.
    name_ = OwnedString();
    quantityType_ = OwnedString();
    display_ = OwnedString();
    factor_ = 1.0;
    factorPresent_ = false;
    offset_ = 0.0;
    offsetPresent_ = false;
    formula_ = UOMFormulaLinear;
    return S_OK;
}

HRESULT UOMReader::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (value.type == SchemaValueType::Double) return SetNumber(elementId, value);
    if (value.type != SchemaValueType::String) return S_OK;
    if (elementId == UOMElement::ConvType) {
        SetConversion(value.value.stringValue);
    } else {
        SetText(elementId, value.value.stringValue);
    }
    return S_OK;
}

void UOMReader::SetText(std::int32_t elementId, const wchar_t* text)
{
    switch (elementId) {
    case UOMElement::Name:
        name_ = OwnedString(text);
        break;
    case UOMElement::QTName:
        quantityType_ = OwnedString(text);
        break;
    case UOMElement::Display:
        display_ = OwnedString(text);
        break;
    default:
        break;
    }
}

HRESULT UOMReader::SetNumber(std::int32_t elementId, const SchemaValue& value)
{
    VXComException record;
    return RunMethod(record, [&] {
        // The check comes before the assignments, so a failed number changes neither the value nor
        // its present flag.
        if (value.failed) {
            ThrowVXComException(record, E_FAIL, L"The text of <%ls> is not a number", NumberElementName(elementId));
        }
        if (elementId == UOMElement::Factor) {
            factor_ = value.value.doubleValue;
            // The flag tells a given 1.0 from the default 1.0: Update turns an existing factor of
            // 0.3048 into 1.0 only if the element really had a Factor.
            factorPresent_ = true;
        } else if (elementId == UOMElement::Offset) {
            offset_ = value.value.doubleValue;
            offsetPresent_ = true;
        }
    });
}

void UOMReader::SetConversion(const wchar_t* text)
{
    if (text == nullptr) return;
    // A word not in the table leaves formula_ as it was, which is Linear after StartElement.
    for (const ConversionWord& entry : kConversionWords) {
        if (vx::EqualNoCase(text, entry.word)) {
            formula_ = entry.formula;
            return;
        }
    }
}

HRESULT UOMReader::EndElement(std::int32_t /*elementId*/)
{
    COMQuantityType* named = library_.FindQuantityType(quantityType_.c_str());
    // A unit that names a derived type is stored under that type's base type, so the name lookup
    // below also runs there.
    COMQuantityType* baseType = named != nullptr ? FindBaseQuantityType(library_, *named) : nullptr;
    // S_OK lets the load go on with the next element.
    if (baseType == nullptr) return S_OK;
    if (COMUOM* existing = baseType->FindUOM(name_.c_str())) {
        Update(*existing);
    } else {
        Add(*baseType);
    }
    return S_OK;
}

void UOMReader::Update(COMUOM& uom) const
{
    // Display has no present flag; an empty text counts as not given and cannot clear an existing
    // one.
    if (!display_.IsEmpty()) uom.DisplayName = display_;
    if (factorPresent_) uom.Factor = factor_;
    if (offsetPresent_) uom.Offset = offset_;
    if (formula_ == UOMFormulaGaugePressure || formula_ == UOMFormulaVacuumPressure) uom.Formula = formula_;
}

void UOMReader::Add(COMQuantityType& baseType) const
{
    COMUOM& uom = baseType.AddUOM();
    // The definitions carry no GUIDs, so a new unit needs one made here. Values the element left
    // out are stored as their defaults: factor 1.0, offset 0.0, Linear.
    NewItemGUID(uom.PrimaryGUID);
    uom.Name = name_;
    uom.DisplayName = display_;
    uom.Factor = factor_;
    uom.Offset = offset_;
    uom.Formula = formula_;
}

} // namespace VXUOMSchemaReaderImpl
