#pragma once

#include "objectmodel/uomqtreader.h"
#include "objectmodel/uomunitreader.h"
#include "objectmodel/uomunitsetreader.h"
#include "objectmodel/vxuomschema.h"

class COMVXClassLibrary;

// Reads a UOM definitions file into a library: the parser and the handler of
// the "UOMDefinitions" element at once. "QuantityType", "UOM" and "UOMSet" are
// read at the top of the file as well as inside "UOMDefinitions"; everything
// else is skipped with its content. Names are compared with regard to case.
class VXUOMSchemaReader final : public VXUOMSchema {
public:
    explicit VXUOMSchemaReader(COMVXClassLibrary& library);

    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;

    // The file held one of the elements above. A document without any is not a
    // UOM definitions file, although it parses.
    bool FoundDefinitions() const { return foundDefinitions_; }

private:
    VXUOMSchemaReaderImpl::QTReader qtReader_;
    VXUOMSchemaReaderImpl::UOMReader uomReader_;
    VXUOMSchemaReaderImpl::UnitSetReader unitSetReader_;
    bool foundDefinitions_ = false;
};
