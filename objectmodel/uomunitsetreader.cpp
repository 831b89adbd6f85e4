/*
 * Builds a unit set apart from the library and appends it once its element ends. Nested QTInSet
 * elements go to a child reader that works on the same set.
 */
#include "objectmodel/uomunitsetreader.h"

#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/vxuomschema.h"

#include <utility>

namespace VXUOMSchemaReaderImpl {

HRESULT UnitSetReader::StartElement(std::int32_t /*elementId*/)
{
    unitSet_ = std::make_unique<COMUnitSet>(&library_);
    return S_OK;
}

HRESULT UnitSetReader::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    if (elementId == UOMElement::QTInSet && unitSet_ != nullptr) {
        // The child reader must know the current set before it is handed out, as the same reader
        // serves every set.
        qtInSetReader_.SetUnitSet(unitSet_.get());
        *handler = &qtInSetReader_;
    }
    return S_OK;
}

HRESULT UnitSetReader::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (value.type != SchemaValueType::String || unitSet_ == nullptr) return S_OK;
    if (elementId == UOMElement::Name) unitSet_->Name = OwnedString(value.value.stringValue);
    if (elementId == UOMElement::Description) unitSet_->Description = OwnedString(value.value.stringValue);
    return S_OK;
}

HRESULT UnitSetReader::EndElement(std::int32_t /*elementId*/)
{
    // The move leaves unitSet_ null, so the guards in the other methods ignore anything that
    // arrives before the next StartElement.
    if (unitSet_ != nullptr) library_.UnitSets.push_back(std::move(unitSet_));
    return S_OK;
}

} // namespace VXUOMSchemaReaderImpl
