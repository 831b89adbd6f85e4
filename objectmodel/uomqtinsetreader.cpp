/*
 * Gathers the two names while the element is read and stores them at its end, so they may come in
 * either order.
 */
#include "objectmodel/uomqtinsetreader.h"

#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/vxuomschema.h"

namespace VXUOMSchemaReaderImpl {

HRESULT QTInSetReader::StartElement(std::int32_t /*elementId*/)
{
    // The reader can be used for several elements; without this reset, one lacking a name would
    // take over the previous one's.
    quantityType_ = OwnedString();
    displayUOM_ = OwnedString();
    return S_OK;
}

HRESULT QTInSetReader::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (value.type != SchemaValueType::String) return S_OK;
    if (elementId == UOMElement::QTName) quantityType_ = OwnedString(value.value.stringValue);
    if (elementId == UOMElement::DisplayUOM) displayUOM_ = OwnedString(value.value.stringValue);
    return S_OK;
}

HRESULT QTInSetReader::EndElement(std::int32_t /*elementId*/)
{
    COMQuantityType* quantityType = library_.FindQuantityType(quantityType_.c_str());
    // A quantity type that the library lacks is skipped without failing the read.
    if (quantityType != nullptr && unitSet_ != nullptr) {
        quantityType->UnitSetUOMs.SetAt(unitSet_->Name.c_str(), displayUOM_.c_str());
    }
    return S_OK;
}

} // namespace VXUOMSchemaReaderImpl
