#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/libraryreadcontext.h"

class COMEnumeration;
class COMOption;

// "Option": an option of the enumeration; options have no GUIDs.
class OptionHandler final : public DefaultSAXSchemaElementHandler {
public:
    SAXSchemaElementHandler* For(COMEnumeration& enumeration);

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    COMEnumeration* enumeration_ = nullptr;
    COMOption* option_ = nullptr;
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
