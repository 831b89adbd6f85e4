/*
 * Runs one schema-driven parse: the content handler is made from the derived class's table, given
 * the current modes and run over the path with this object as root handler, and failures come back
 * as an HRESULT.
 */
#include "globalinclude/saxschemaparser.h"

#include "globalinclude/saxschemacontenthandler.h"
#include "globalinclude/vxcomexception.h"

SAXSchemaParser::SAXSchemaParser() = default;

SAXSchemaParser::~SAXSchemaParser() = default;

HRESULT SAXSchemaParser::Parse(const wchar_t* path)
{
    VXComException record;
    return RunMethod(record, [&] { RunParse(record, path); });
}

void SAXSchemaParser::RunParse(VXComException& record, const wchar_t* path)
{
    if (!contentHandler_) {
        record.SetResult(SAXSchemaParserImpl::ContentHandler::CreateInstance(GetSchema(), contentHandler_));
        if (Failed(record.hr))
            ThrowVXComExceptionAt(record, SourceLocation::Current(), L"Failed to instance SAXSchemaParser");
    }
    contentHandler_->SetModes(ignoreCase, tolerant);
    // Cleared before the run, so a parse that fails leaves it false.
    aborted = false;
    record.SetResult(contentHandler_->ParseURL(path, this));
    if (Failed(record.hr)) Rethrow(record);
    aborted = contentHandler_->Aborted();
}
