#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/omunitset.h"
#include "objectmodel/uomqtinsetreader.h"

#include <memory>

class COMVXClassLibrary;

namespace VXUOMSchemaReaderImpl {

// Reads one "UOMSet" element into a new unit set, which joins the library's
// unit sets when the element ends, also when one of that name is there already.
// The unit set gets no GUID.
class UnitSetReader final : public DefaultSAXSchemaElementHandler {
public:
    explicit UnitSetReader(COMVXClassLibrary& library) : library_(library), qtInSetReader_(library) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMVXClassLibrary& library_;
    // Owned until the element ends; one left by an element that never ended is
    // dropped when the next one starts.
    std::unique_ptr<COMUnitSet> unitSet_;
    QTInSetReader qtInSetReader_;
};

} // namespace VXUOMSchemaReaderImpl
