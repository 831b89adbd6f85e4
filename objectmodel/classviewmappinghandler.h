#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/ownedstring.h"
#include "objectmodel/omclassviewmapping.h"

#include <memory>
#include <vector>

// Keeps the From and To of one "ClassViewMapping" element; the binding or
// Implements record that holds it applies them when the element ends.
class ClassViewMappingHandler final : public DefaultSAXSchemaElementHandler {
public:
    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

    const OwnedString& From() const { return from_; }
    const OwnedString& To() const { return to_; }

private:
    OwnedString from_;
    OwnedString to_;
};

using ClassViewMappings = std::vector<std::unique_ptr<COMClassViewMapping>>;

// A binding's mapping: with a From, the first mapping of that From (without
// regard to case) takes the To, even an empty one; without such a mapping a new
// one is appended.
void ApplyBindingMapping(ClassViewMappings& mappings, const ClassViewMappingHandler& mapping);

// A legacy Implements record's mapping: as a binding's, but only when both From
// and To are given.
void ApplyImplementsMapping(ClassViewMappings& mappings, const ClassViewMappingHandler& mapping);
