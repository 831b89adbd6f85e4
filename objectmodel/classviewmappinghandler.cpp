/*
 * Collects the From and To of a mapping element and merges the pair into a list of mappings. The
 * handler only stores the two values; the parent's handler calls an apply function afterwards,
 * which reads them through the accessors.
 */
#include "objectmodel/classviewmappinghandler.h"

#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"
#include "platform/nocase.h"

HRESULT ClassViewMappingHandler::StartElement(std::int32_t)
{
    // The handler is reused, so without this an element lacking a To would take over the To of the
    // element before it.
    from_ = OwnedString();
    to_ = OwnedString();
    return S_OK;
}

HRESULT ClassViewMappingHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId == LibraryAttribute::From) from_ = StringOf(value);
    if (attributeId == LibraryAttribute::To) to_ = StringOf(value);
    return S_OK;
}

void ApplyBindingMapping(ClassViewMappings& mappings, const ClassViewMappingHandler& mapping)
{
    if (mapping.From().IsEmpty()) return;
    for (const auto& existing : mappings) {
        // Only the To is replaced, and the stored From keeps its spelling: with "Pump" to "A" in
        // the list, a mapping of "PUMP" to "B" leaves the single entry "Pump" to "B".
        if (vx::EqualNoCase(existing->From.view(), mapping.From().view())) {
            existing->To = mapping.To();
            return;
        }
    }
    mappings.push_back(std::make_unique<COMClassViewMapping>(mapping.From().c_str(), mapping.To().c_str()));
}

void ApplyImplementsMapping(ClassViewMappings& mappings, const ClassViewMappingHandler& mapping)
{
    // Only To is tested here, because ApplyBindingMapping already turns away an empty From.
    if (mapping.To().IsEmpty()) return;
    ApplyBindingMapping(mappings, mapping);
}
