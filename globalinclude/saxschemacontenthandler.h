#pragma once

#include "globalinclude/countedarray.h"
#include "globalinclude/errortext.h"
#include "globalinclude/ignoreelementhandler.h"
#include "globalinclude/repeatedtextcache.h"
#include "globalinclude/saxschemaelementhandler.h"
#include "globalinclude/schemaentry.h"
#include "globalinclude/schematable.h"
#include "globalinclude/simpleelementhandler.h"
#include "globalinclude/vxcomexception.h"
#include "platform/saxinterfaces.h"
#include "platform/unknown.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

// One open element of a schema-driven parse: its schema row (null when the
// schema does not know it) and its handler (not owned; null when it has none).
struct HandlerStackEntry {
    const SchemaEntry* entry = nullptr;
    SAXSchemaElementHandler* handler = nullptr;
};

namespace SAXSchemaParserImpl {

// The object the SAX reader reports to: it keeps a stack of open elements with
// their handlers, turns the reader's events into handler calls with typed
// values, and keeps the first error of a parse in its own snapshot, so that a
// parse started from inside a handler cannot disturb it.
class ContentHandler final : public vx::sax::ISAXContentHandler, public vx::sax::ISAXErrorHandler {
public:
    // E_OUTOFMEMORY when it cannot be made.
    [[nodiscard]] static HRESULT CreateInstance(const SchemaEntry* schema, vx::com::ComPtr<ContentHandler>& handler);

    // One run of the reader over the file with root as the handler of the
    // document element's parent.
    [[nodiscard]] HRESULT ParseURL(const wchar_t* path, SAXSchemaElementHandler* root);

    void SetModes(bool ignoreCase, bool tolerant);
    bool Aborted() const { return aborted_; }

    void PushHandler(const HandlerStackEntry& entry);
    HandlerStackEntry PopHandler();
    // Ends every open element after a handler asked to stop, innermost first;
    // the first failure ends the loop and is the result, else E_SAXSCHEMA_ABORT.
    [[nodiscard]] HRESULT AbortAll();

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    [[nodiscard]] HRESULT putDocumentLocator(vx::sax::ISAXLocator* locator) override;
    [[nodiscard]] HRESULT startDocument() override;
    [[nodiscard]] HRESULT endDocument() override;
    [[nodiscard]] HRESULT startPrefixMapping(const wchar_t* prefix, std::int32_t prefixLength, const wchar_t* uri,
                               std::int32_t uriLength) override;
    [[nodiscard]] HRESULT endPrefixMapping(const wchar_t* prefix, std::int32_t prefixLength) override;
    [[nodiscard]] HRESULT startElement(const wchar_t* namespaceUri, std::int32_t namespaceUriLength, const wchar_t* localName,
                         std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength,
                         vx::sax::ISAXAttributes* attributes) override;
    [[nodiscard]] HRESULT endElement(const wchar_t* namespaceUri, std::int32_t namespaceUriLength, const wchar_t* localName,
                       std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength) override;
    [[nodiscard]] HRESULT characters(const wchar_t* chars, std::int32_t length) override;
    [[nodiscard]] HRESULT ignorableWhitespace(const wchar_t* chars, std::int32_t length) override;
    [[nodiscard]] HRESULT processingInstruction(const wchar_t* target, std::int32_t targetLength, const wchar_t* data,
                                  std::int32_t dataLength) override;
    [[nodiscard]] HRESULT skippedEntity(const wchar_t* name, std::int32_t nameLength) override;

    [[nodiscard]] HRESULT error(vx::sax::ISAXLocator* locator, const wchar_t* message, HRESULT code) override;
    [[nodiscard]] HRESULT fatalError(vx::sax::ISAXLocator* locator, const wchar_t* message, HRESULT code) override;
    [[nodiscard]] HRESULT ignorableWarning(vx::sax::ISAXLocator* locator, const wchar_t* message, HRESULT code) override;

private:
    explicit ContentHandler(const SchemaEntry* schema) : schema_(schema) {}
    ~ContentHandler() override = default;

    // The top of the stack; an empty entry when the stack is empty.
    HandlerStackEntry Top() const;
    void RunReader(VXComException& record, const wchar_t* path, SAXSchemaElementHandler* root);
    void StartElementBody(VXComException& record, std::wstring_view name, vx::sax::ISAXAttributes* attributes);
    // FindSchemaElement in the table with the current mode.
    const SchemaEntry* FindElement(VXComException& record, std::wstring_view name);
    HandlerStackEntry ChooseHandler(VXComException& record, const SchemaEntry* entry, const HandlerStackEntry& parent);
    void SetAttributes(VXComException& record, const HandlerStackEntry& element, vx::sax::ISAXAttributes* attributes);
    void SetAttribute(VXComException& record, const HandlerStackEntry& element, vx::sax::ISAXAttributes* attributes,
                      std::int32_t index);
    void EndElementBody(VXComException& record);
    // The handler calls that end one popped element; the first failure is returned.
    [[nodiscard]] HRESULT EndPoppedElement(const HandlerStackEntry& popped);
    // Turns what an element callback threw into its record and keeps a failure.
    template <class Body>
    [[nodiscard]] HRESULT RunElementCallback(const wchar_t* methodName, std::wstring_view name, Body&& body);
    void KeepElementFailure(VXComException& record, const wchar_t* methodName, std::wstring_view name);
    [[nodiscard]] HRESULT ReportReaderError(vx::sax::ISAXLocator* locator, const wchar_t* format, const wchar_t* message,
                              HRESULT code);

    vx::com::ComPtr<vx::sax::ISAXLocator> locator_;
    bool ignoreCase_ = false;
    bool tolerant_ = true;
    bool aborted_ = false;
    ErrorInfoSnapshot snapshot_;
    RepeatedTextCache texts_;
    SimpleElementHandler simpleHandler_{texts_};
    IgnoreElementHandler ignoreHandler_;
    std::atomic<std::uint32_t> refCount_{0};
    CountedArray<HandlerStackEntry> stack_;
    const SchemaEntry* schema_;
    std::optional<SchemaElementIndex> elements_;
};

} // namespace SAXSchemaParserImpl
