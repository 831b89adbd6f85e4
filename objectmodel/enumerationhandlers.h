#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/libraryreadcontext.h"

#include <optional>
#include <string>

class COMEnumeration;
class COMOption;

// "Option": an option of the enumeration; options have no GUIDs. An
// IntegerValue beyond 32 bits keeps the nearest limit, with a warning in the log.
class OptionHandler final : public DefaultSAXSchemaElementHandler {
public:
    SAXSchemaElementHandler* For(COMEnumeration& enumeration);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    void SetIntegerValue(const SchemaValue& value);

    COMEnumeration* enumeration_ = nullptr;
    COMOption* option_ = nullptr;
    std::optional<std::wstring> clampedText_;  // the IntegerValue's text, when clamped
};

// "Enumeration": an enumeration of the library with its options. Its custom
// properties are not read (the writer does not write them either).
class EnumerationHandler final : public DefaultSAXSchemaElementHandler {
public:
    EnumerationHandler(LibraryReadContext& context, OptionHandler& option) : context_(context), option_(option) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    OptionHandler& option_;
    COMEnumeration* enumeration_ = nullptr;
};
