#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/schemaentry.h"
#include "platform/unknown.h"

class VXComException;

namespace SAXSchemaParserImpl {
class ContentHandler;
}

// The root handler of a schema-driven parse. A reader of one file format derives
// a schema class from it, whose GetSchema returns the format's table, and its
// parser class from that; the parser's handler tree builds the object model.
// A parser is made for one file, parses once and is destroyed.
class SAXSchemaParser : public DefaultSAXSchemaElementHandler {
public:
    SAXSchemaParser();
    ~SAXSchemaParser() override;
    SAXSchemaParser(const SAXSchemaParser&) = delete;
    SAXSchemaParser& operator=(const SAXSchemaParser&) = delete;

    virtual const SchemaEntry* GetSchema() = 0;

    // Parses the file (a local path or file:// URL) with this parser as the
    // root handler. A stop requested by a handler is S_OK with `aborted` set;
    // any other failure returns its HRESULT with the error text on the thread.
    [[nodiscard]] HRESULT Parse(const wchar_t* path);

    // Names are compared with regard to case unless set.
    bool ignoreCase = false;
    // Unknown elements (with all they hold) and unknown attributes are skipped;
    // when clear they fail the parse, as do elements not listed under their parent.
    bool tolerant = true;
    // The last parse was stopped by a handler.
    bool aborted = false;

private:
    void RunParse(VXComException& record, const wchar_t* path);

    vx::com::ComPtr<SAXSchemaParserImpl::ContentHandler> contentHandler_;
};
