/*
 * Directs the top-level elements of a definitions file to their readers and records that at least
 * one was seen.
 */
#include "objectmodel/vxuomschemareader.h"

VXUOMSchemaReader::VXUOMSchemaReader(COMVXClassLibrary& library)
    : qtReader_(library), uomReader_(library), unitSetReader_(library)
{
}

HRESULT VXUOMSchemaReader::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    switch (elementId) {
    // Returning itself brings the children of the root back to this same switch.
    case UOMElement::UOMDefinitions:
        *handler = this;
        break;
    case UOMElement::QuantityType:
        *handler = &qtReader_;
        break;
    case UOMElement::UOM:
        *handler = &uomReader_;
        break;
    case UOMElement::UOMSet:
        *handler = &unitSetReader_;
        break;
    default:
        return S_OK;
    }
    // Not reached for other ids, since the default case has already returned.
    foundDefinitions_ = true;
    return S_OK;
}
