/*
 * Turns the parse events for unit sets and quantity types into objects of the library being read.
 * StartElement adds the object and keeps a pointer to it; attributes, text children and child
 * handlers then fill that object, so StartElement has to come first. A quantity type's child
 * handlers are reused: For aims them at the current type before they are handed to the reader, and
 * they hold one target at a time. Ids that a handler does not know are passed over with S_OK, so
 * reading goes on.
 */
#include "objectmodel/unithandlers.h"

#include "objectmodel/definitionattributes.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

HRESULT UnitSetHandler::StartElement(std::int32_t)
{
    // Only a borrowed pointer, overwritten when the next unit set starts.
    unitSet_ = &context_.library.AddUnitSet();
    return S_OK;
}

HRESULT UnitSetHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(unitSet_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT UnitSetHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    // An id that is not an identity attribute yields no result and counts as success, while a
    // failure from a known one is passed on.
    return SetIdentityAttribute(*unitSet_, attributeId, value, &context_.library).value_or(S_OK);
}

HRESULT UnitSetHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::DisplayName: unitSet_->DisplayName = StringOf(value); break;
    case E::CategoryName: unitSet_->CategoryName = StringOf(value); break;
    case E::Description: AssignDescription(unitSet_->Description, StringOf(value)); break;
    default: break;
    }
    return S_OK;
}

SAXSchemaElementHandler* UOMHandler::For(COMQuantityType& quantityType)
{
    quantityType_ = &quantityType;
    return this;
}

HRESULT UOMHandler::StartElement(std::int32_t)
{
    // Needs the quantity type given to For; without that call the pointer is still null.
    uom_ = &quantityType_->AddUOM();
    return S_OK;
}

HRESULT UOMHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::CustomProperties ? customProperties_.For(uom_->CustomProperties) : nullptr;
    return S_OK;
}

HRESULT UOMHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::Formula: uom_->Formula = ParseUOMFormula(TextOf(value)); return S_OK;
    // A value that is not a double is stored as NaN, not 0, so it cannot pass for a real factor or
    // offset.
    case A::Factor: uom_->Factor = DoubleOf(value); return S_OK;
    case A::Offset: uom_->Offset = DoubleOf(value); return S_OK;
    default: return SetIdentityAttribute(*uom_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT UOMHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::DisplayName: uom_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(uom_->Description, StringOf(value)); break;
    // Goes into the same collection that the CustomProperties child fills, so the two sources take
    // effect in document order.
    case E::CustomMetaData: ParseCustomMetaData(TextOf(value), uom_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}

SAXSchemaElementHandler* UOMDisplayOrderHandler::For(COMQuantityType& quantityType)
{
    quantityType_ = &quantityType;
    return this;
}

HRESULT UOMDisplayOrderHandler::StartElement(std::int32_t)
{
    // A second order element replaces the first: "m", "km" followed by an element with only "ft"
    // leaves "ft". An element without names leaves the order empty.
    quantityType_->UOMDisplayOrder.RemoveAll();
    return S_OK;
}

HRESULT UOMDisplayOrderHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (elementId == E::UOMName) quantityType_->UOMDisplayOrder.Add(StringOf(value));
    return S_OK;
}

SAXSchemaElementHandler* UnitSetUOMHandler::For(COMQuantityType& quantityType)
{
    quantityType_ = &quantityType;
    return this;
}

HRESULT UnitSetUOMHandler::StartElement(std::int32_t)
{
    // One handler serves successive elements, so a name left from the last one would otherwise be
    // paired with an element that lacks that attribute.
    unitSet_.clear();
    uom_.clear();
    return S_OK;
}

HRESULT UnitSetUOMHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    // Kept as own strings until the element ends. TextOrEmpty is needed because a std::wstring
    // must not be assigned a null pointer.
    if (attributeId == A::UnitSet) unitSet_ = TextOrEmpty(value);
    if (attributeId == A::UOM) uom_ = TextOrEmpty(value);
    return S_OK;
}

HRESULT UnitSetUOMHandler::EndElement(std::int32_t)
{
    // Waits for the end because the attributes may come in either order. UnitSet "Metric" with UOM
    // "m" stores "m" under "Metric"; UnitSet alone stores an empty UOM name.
    if (!unitSet_.empty()) quantityType_->UnitSetUOMs.SetAt(unitSet_.c_str(), uom_.c_str());
    return S_OK;
}

HRESULT QuantityTypeHandler::StartElement(std::int32_t)
{
    quantityType_ = &context_.library.AddQuantityType();
    return S_OK;
}

HRESULT QuantityTypeHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    switch (elementId) {
    case E::UOM: *handler = uom_.For(*quantityType_); break;
    case E::UOMDisplayOrder: *handler = displayOrder_.For(*quantityType_); break;
    case E::UnitSetUOM: *handler = unitSetUOM_.For(*quantityType_); break;
    case E::CustomProperties: *handler = customProperties_.For(quantityType_->CustomProperties); break;
    default: *handler = nullptr; break;
    }
    return S_OK;
}

HRESULT QuantityTypeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    return SetIdentityAttribute(*quantityType_, attributeId, value, &context_.library).value_or(S_OK);
}

HRESULT QuantityTypeHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    // Only the name is stored, without a lookup, so the base type may be defined further on in the
    // file.
    case E::BaseTypeName: quantityType_->BaseTypeName = StringOf(value); break;
    case E::DisplayName: quantityType_->DisplayName = StringOf(value); break;
    case E::CategoryName: quantityType_->CategoryName = StringOf(value); break;
    case E::Description: AssignDescription(quantityType_->Description, StringOf(value)); break;
    case E::CustomMetaData: ParseCustomMetaData(TextOf(value), quantityType_->CustomProperties); break;
    default: break;
    }
    return S_OK;
}
