#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"

class COMQuantityType;
class COMVXClassLibrary;

namespace VXUOMSchemaReaderImpl {

// Reads one "QuantityType" element of a UOM definitions file into the library:
// its "Name" finds the library's quantity type of that name or makes a new one,
// and the other children change that type. Children that come before any
// "Name" have no quantity type to change and are ignored.
class QTReader final : public DefaultSAXSchemaElementHandler {
public:
    explicit QTReader(COMVXClassLibrary& library) : library_(library) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    void SetName(const wchar_t* name);
    void AddDisplayUOM(const wchar_t* name);

    COMVXClassLibrary& library_;
    COMQuantityType* current_ = nullptr;
    // The current type was made by this element, so the element gives its base.
    bool madeHere_ = false;
    // The next "DisplayUOM" replaces the display order instead of extending it.
    bool firstDisplayUOM_ = true;
};

} // namespace VXUOMSchemaReaderImpl
