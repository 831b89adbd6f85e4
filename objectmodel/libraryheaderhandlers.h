#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "objectmodel/libraryreadcontext.h"

#include <cstdint>

class COMInclude;
class COMRevision;
class COMVXClassLibrary;

// Author, Company, Comments and Keywords, which the root element and "Header"
// both carry, into the library's header texts; false for any other element.
bool SetHeaderText(COMVXClassLibrary& library, std::int32_t elementId, const SchemaValue& value);

// "Version": the library's version numbers, 0 unless the element gives them.
class VersionHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit VersionHandler(LibraryReadContext& context) : context_(context) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
};

// "Revision": a revision record appended to the library's revisions.
class RevisionHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit RevisionHandler(LibraryReadContext& context) : context_(context) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    // Every Description part is appended and the whole trimmed at its end; the
    // note gathers "RevisionNote" and "Note" parts alike; "MappingFile" is the
    // mapping file, while the older "RevisionMapFile" is not read.
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    COMRevision* revision_ = nullptr;
};

// "Include": an include entry appended to the library's includes, with the file
// name of its Library text. At the end of the element the include loader loads
// that file, before anything after the element is read.
class IncludeHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit IncludeHandler(LibraryReadContext& context) : context_(context) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    COMInclude* include_ = nullptr;
};

// "Header": the header texts and the version, revision and include elements.
class LibraryHeaderHandler final : public DefaultSAXSchemaElementHandler {
public:
    LibraryHeaderHandler(LibraryReadContext& context, VersionHandler& version, RevisionHandler& revision,
                         IncludeHandler& include)
        : context_(context), version_(version), revision_(revision), include_(include)
    {
    }

    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;

private:
    LibraryReadContext& context_;
    VersionHandler& version_;
    RevisionHandler& revision_;
    IncludeHandler& include_;
};
