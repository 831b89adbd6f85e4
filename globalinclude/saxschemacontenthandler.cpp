/*
 * Drives an XML reader over a file and turns its callbacks into calls on schema element handlers.
 * A start tag is looked up in the schema, checked against the parent on top of stack_ and pushed
 * with its handler; the end tag pops it and tells the handler, then the parent. Inside a callback
 * failures travel as exceptions and leave it as HRESULTs, with the details kept in snapshot_ until
 * ParseURL resolves the result. A handler may stop the parse with E_SAXSCHEMA_ABORT, which ends
 * the open elements and counts as success.
 */
#include "globalinclude/saxschemacontenthandler.h"

#include "globalinclude/developertrace.h"
#include "globalinclude/saxparseresult.h"
#include "globalinclude/schematable.h"
#include "platform/errorinfo.h"
#include "platform/format.h"
#include "platform/saxxmlreader.h"

#include <new>
#include <string>

namespace SAXSchemaParserImpl {

namespace {

constexpr const wchar_t* kParseURLMethod = L"SAXSchemaParser::ParseURL";
constexpr const wchar_t* kStartElementMethod = L"SAXSchemaParser::startElement()";
constexpr const wchar_t* kEndElementMethod = L"SAXSchemaParser::endElement()";

// The reader hands over names as (pointer, length) that need not be terminated.
std::wstring_view Text(const wchar_t* chars, std::int32_t length)
{
    // A length of zero or less gives an empty view; cast to size_t, a negative one would become a
    // huge size.
    return chars != nullptr && length > 0 ? std::wstring_view(chars, static_cast<std::size_t>(length))
                                          : std::wstring_view();
}

// Removes both registrations on every way out of a run, so the reader never
// outlives the parse holding on to this handler. Our reader stores a handler
// and cannot refuse one, so the results say nothing.
class ReaderRegistration {
public:
    ReaderRegistration(vx::sax::ISAXXMLReader& reader, ContentHandler& handler) : reader_(reader)
    {
        (void)reader_.putContentHandler(&handler);
        (void)reader_.putErrorHandler(&handler);
    }
    ~ReaderRegistration()
    {
        (void)reader_.putContentHandler(nullptr);
        (void)reader_.putErrorHandler(nullptr);
    }
    ReaderRegistration(const ReaderRegistration&) = delete;
    ReaderRegistration& operator=(const ReaderRegistration&) = delete;

private:
    vx::sax::ISAXXMLReader& reader_;
};

std::wstring PositionText(vx::sax::ISAXLocator* locator)
{
    std::int32_t line = 0;
    std::int32_t column = 0;
    // A locator that knows no position leaves the zeros, which is what to show.
    (void)locator->getLineNumber(&line);
    (void)locator->getColumnNumber(&column);
    return vx::Format(L"(Ln %d, Col %d)", line, column);
}

} // namespace

HRESULT ContentHandler::CreateInstance(const SchemaEntry* schema, vx::com::ComPtr<ContentHandler>& handler)
{
    handler = nullptr;
    ContentHandler* made = new (std::nothrow) ContentHandler(schema);
    if (made == nullptr) return E_OUTOFMEMORY;
    handler = vx::com::ComPtr<ContentHandler>(made);
    return S_OK;
}

HRESULT ContentHandler::ParseURL(const wchar_t* path, SAXSchemaElementHandler* root)
{
    VXComException record;
    record.methodName = kParseURLMethod;
    (void)RunMethod(record, [&] { RunReader(record, path, root); });  // the record holds the result, resolved below
    // The snapshot is passed along because it holds the error details kept by the callbacks, which
    // take precedence over the code that the reader returned.
    return ResolveParseResult(record, snapshot_);
}

void ContentHandler::RunReader(VXComException& record, const wchar_t* path, SAXSchemaElementHandler* root)
{
    // What an earlier run left behind is dropped here, so one handler can parse several files in
    // turn.
    snapshot_.Clear();
    aborted_ = false;
    stack_.RemoveAll();
    vx::com::ComPtr<vx::sax::ISAXXMLReader> reader;
    record.SetResult(vx::sax::CreateSAXXMLReader(reader));
    if (Failed(record.hr))
        ThrowVXComExceptionAt(record, SourceLocation::Current(), L"Could not connect to MSXML6 parser");
    // Declared after the reader, so it is destroyed first and can still remove the handlers from a
    // live reader.
    const ReaderRegistration registration(*reader, *this);
    // The bottom entry acts as the parent of the document element: schema_ decides which elements
    // may come first, and root supplies their handlers.
    PushHandler({schema_, root});
    record.SetResult(reader->parseURL(path));
    try {
        CheckParseResult(record);
    } catch (const VXSAXAbortException&) {
        // The stop ends here as an exception, but record.hr keeps the code, which
        // ResolveParseResult turns into S_OK. Other failures go on to RunMethod.
        aborted_ = true;
    }
}

// Tolerant parsing skips unknown attributes and lets unexpected elements pass instead of failing.
// A changed ignoreCase takes effect at the next element, when FindElement rebuilds its index.
void ContentHandler::SetModes(bool ignoreCase, bool tolerant)
{
    ignoreCase_ = ignoreCase;
    tolerant_ = tolerant;
}

void ContentHandler::PushHandler(const HandlerStackEntry& entry) { stack_.Add(entry); }

HandlerStackEntry ContentHandler::PopHandler()
{
    const HandlerStackEntry top = Top();
    if (!stack_.empty()) stack_.RemoveAt(stack_.size() - 1);
    return top;
}

// Returns a copy, which stays valid when the stack grows or shrinks afterwards. An empty stack
// gives an empty entry, so callers need no test of their own.
HandlerStackEntry ContentHandler::Top() const { return stack_.empty() ? HandlerStackEntry() : stack_[stack_.size() - 1]; }

// Ends the open elements from the innermost outwards, so each handler gets its EndElement although
// the end tags are not read. With B open inside A, B ends and is reported to A before A itself
// ends.
HRESULT ContentHandler::AbortAll()
{
    aborted_ = true;
    snapshot_.Clear();
    // With the stop code in the snapshot, an error that the reader reports afterwards is not
    // recorded, as ReportReaderError finds a result already there.
    snapshot_.hr = E_SAXSCHEMA_ABORT;
    while (!stack_.empty()) {
        // Any other failure breaks off the loop and replaces the stop; the calling callback then
        // captures it as a real error.
        const HRESULT hr = EndPoppedElement(PopHandler());
        // A handler asking to stop again changes nothing: everything is ending.
        if (Failed(hr) && hr != E_SAXSCHEMA_ABORT) return hr;
    }
    return E_SAXSCHEMA_ABORT;
}

// The element's own handler finishes before the parent hears of it, so EndChildElement receives a
// completed child. A failure of the first call keeps the parent from being told.
HRESULT ContentHandler::EndPoppedElement(const HandlerStackEntry& popped)
{
    // Elements that the schema does not know were pushed without an entry and end silently.
    if (popped.entry == nullptr) return S_OK;
    if (popped.handler != nullptr) {
        const HRESULT hr = popped.handler->EndElement(popped.entry->id);
        if (Failed(hr)) return hr;
    }
    // The entry must already be off the stack, so that the top is now its parent.
    const HandlerStackEntry parent = Top();
    // Only complex elements are reported here; the handler for simple ones was given the parent in
    // ChooseHandler.
    if (popped.entry->kind != SchemaEntryKind::Complex || parent.handler == nullptr) return S_OK;
    return parent.handler->EndChildElement(popped.entry->id, popped.handler);
}

HRESULT ContentHandler::QueryInterface(const vx::com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // IUnknown is answered through the same base as the content handler, so the identity pointer
    // is the same at each query.
    if (iid == vx::sax::kIID_ISAXContentHandler || iid == vx::com::kIID_IUnknown) {
        *out = static_cast<vx::sax::ISAXContentHandler*>(this);
    } else if (iid == vx::sax::kIID_ISAXErrorHandler) {
        *out = static_cast<vx::sax::ISAXErrorHandler*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

std::uint32_t ContentHandler::AddRef() { return ++refCount_; }

std::uint32_t ContentHandler::Release()
{
    // The count is kept in a local because the member is gone after the delete.
    const std::uint32_t left = --refCount_;
    if (left == 0) delete this;
    return left;
}

HRESULT ContentHandler::putDocumentLocator(vx::sax::ISAXLocator* locator)
{
    // Kept so that a later failure can tell its line and column.
    locator_ = vx::com::ComPtr<vx::sax::ISAXLocator>(locator);
    return S_OK;
}

HRESULT ContentHandler::startDocument() { return S_OK; }

HRESULT ContentHandler::endDocument() { return S_OK; }

HRESULT ContentHandler::startPrefixMapping(const wchar_t*, std::int32_t, const wchar_t*, std::int32_t) { return S_OK; }

HRESULT ContentHandler::endPrefixMapping(const wchar_t*, std::int32_t) { return S_OK; }

HRESULT ContentHandler::startElement(const wchar_t*, std::int32_t, const wchar_t* localName,
                                     std::int32_t localNameLength, const wchar_t*, std::int32_t,
                                     vx::sax::ISAXAttributes* attributes)
{
    // Elements are matched by local name alone; the namespace and the qualified name are not
    // looked at.
    const std::wstring_view name = Text(localName, localNameLength);
    return RunElementCallback(kStartElementMethod, name,
                              [&](VXComException& record) { StartElementBody(record, name, attributes); });
}

void ContentHandler::StartElementBody(VXComException& record, std::wstring_view name,
                                      vx::sax::ISAXAttributes* attributes)
{
    const SchemaEntry* entry = FindElement(record, name);
    const HandlerStackEntry parent = Top();
    const bool allowed = entry != nullptr && IsAllowedChild(parent.entry, *entry);
    // In tolerant mode a known element in an unexpected place still goes on with its own entry; a
    // name missing from the schema gets ignoreHandler_.
    if (!allowed && !tolerant_) ThrowVXComException(record, E_FAIL, L"Unexpected element <%ls>", name);
    const HandlerStackEntry element = ChooseHandler(record, entry, parent);
    // Pushed before StartElement is called, so if that call asks to stop, AbortAll ends this
    // element too. A stop from ChooseHandler comes earlier, and the element is then not on the
    // stack.
    PushHandler(element);
    // Without an entry or a handler the attributes are skipped, but the pushed entry stays to be
    // popped by the end tag.
    if (element.entry == nullptr || element.handler == nullptr) return;
    record.SetResult(element.handler->StartElement(element.entry->id));
    CheckParseResult(record);
    SetAttributes(record, element, attributes);
}

// The index is made at the first element, so a parse that meets none reads
// nothing of the table, and made again when the mode has changed.
const SchemaEntry* ContentHandler::FindElement(VXComException& record, std::wstring_view name)
{
    if (!elements_ || elements_->IgnoreCase() != ignoreCase_) elements_.emplace(schema_, ignoreCase_);
    return elements_->Find(record, name);
}

HandlerStackEntry ContentHandler::ChooseHandler(VXComException& record, const SchemaEntry* entry,
                                                const HandlerStackEntry& parent)
{
    if (entry == nullptr) return {nullptr, &ignoreHandler_};
    if (IsSimpleElementKind(entry->kind)) {
        // One handler object serves the simple elements in turn, so it has to be prepared for this
        // parent, id and value type before StartElement reaches it.
        simpleHandler_.Prepare(parent.handler, entry->id, ElementValueType(entry->kind));
        return {entry, &simpleHandler_};
    }
    // Stays null when the parent has no handler or offers none; the element's text is then passed
    // over, and complex elements below it get no handler either.
    SAXSchemaElementHandler* handler = nullptr;
    if (parent.handler != nullptr) {
        record.SetResult(parent.handler->GetChildHandler(entry->id, &handler));
        CheckParseResult(record);
    }
    return {entry, handler};
}

// Needs an element with both an entry and a handler, which StartElementBody has checked.
void ContentHandler::SetAttributes(VXComException& record, const HandlerStackEntry& element,
                                   vx::sax::ISAXAttributes* attributes)
{
    if (attributes == nullptr) return;
    std::int32_t count = 0;
    record.SetResult(attributes->getLength(&count));
    CheckParseResult(record);
    for (std::int32_t index = 0; index < count; ++index) SetAttribute(record, element, attributes, index);
}

void ContentHandler::SetAttribute(VXComException& record, const HandlerStackEntry& element,
                                  vx::sax::ISAXAttributes* attributes, std::int32_t index)
{
    const wchar_t* localName = nullptr;
    std::int32_t localNameLength = 0;
    record.SetResult(attributes->getLocalName(index, &localName, &localNameLength));
    CheckParseResult(record);
    const std::wstring_view name = Text(localName, localNameLength);
    // The name is looked up among the attributes of this element's entry, so the same name can
    // mean another row elsewhere.
    const SchemaEntry* row = FindSchemaAttribute(record, element.entry, name, ignoreCase_);
    if (row == nullptr) {
        if (!tolerant_) ThrowVXComException(record, E_FAIL, L"Unexpected Attribute %ls", name);
        return;
    }
    const wchar_t* chars = nullptr;
    std::int32_t length = 0;
    record.SetResult(attributes->getValue(index, &chars, &length));
    CheckParseResult(record);
    // The reader's texts are zero-terminated, so the value is converted in place.
    const wchar_t* text = chars != nullptr && length > 0 ? chars : L"";
    SchemaValue value;
    record.SetResult(ConvertSchemaValue(AttributeValueType(row->kind), text, value));
    CheckParseResult(record);
    // Carries the reader's own count, with a negative length taken as 0.
    value.stringLength = static_cast<std::size_t>(length > 0 ? length : 0);
    // Lets the receiver share the characters of texts that repeat. The cache belongs to this
    // handler, so the pointer must not be used after the handler is gone.
    value.repeatedTexts = &texts_;
    record.SetResult(element.handler->SetAttribute(row->id, value));
    CheckParseResult(record);
}

HRESULT ContentHandler::endElement(const wchar_t*, std::int32_t, const wchar_t* localName,
                                   std::int32_t localNameLength, const wchar_t*, std::int32_t)
{
    return RunElementCallback(kEndElementMethod, Text(localName, localNameLength),
                              [&](VXComException& record) { EndElementBody(record); });
}

// End tags need no check against the stack: the reader pairs them.
void ContentHandler::EndElementBody(VXComException& record)
{
    record.SetResult(EndPoppedElement(PopHandler()));
    CheckParseResult(record);
}

// The common frame of both element callbacks: exceptions are turned into a result here, so none of
// the handled kinds passes through the reader.
template <class Body>
HRESULT ContentHandler::RunElementCallback(const wchar_t* methodName, std::wstring_view name, Body&& body)
{
    VXComException record;
    const SourceLocation here = SourceLocation::Current();
    try {
        body(record);
    } catch (const VXSAXAbortException&) {
        // AbortAll may itself return a real failure instead of the stop code, and the test below
        // then keeps it like any other.
        record.SetResult(AbortAll());
    } catch (VXComException& caught) {
        CatchVXComException(record, here, caught);
    } catch (const vx::com::ComError& error) {
        CatchComError(record, here, error);
    }
    if (Failed(record.hr) && record.hr != E_SAXSCHEMA_ABORT) KeepElementFailure(record, methodName, name);
    return record.hr;
}

void ContentHandler::KeepElementFailure(VXComException& record, const wchar_t* methodName, std::wstring_view name)
{
    std::wstring activity = vx::Format(L"Parsing element %ls", name);
    if (locator_) activity += PositionText(locator_.Get());
    record.methodName = methodName;
    record.activity = activity.c_str();
    DeveloperTrace::Instance().Write(0, L'>', methodName);
    DeveloperTrace::Instance().Write(0, L'.', activity);
    // Has to come before Capture, which is given just the code, so that the snapshot is taken with
    // the completed error in place.
    record.SetError(nullptr, record.hr, std::nullopt);
    // The pointer refers to the local string above and would dangle in the caller's record.
    record.activity = nullptr;
    snapshot_.Capture(record.hr);
}

HRESULT ContentHandler::characters(const wchar_t* chars, std::int32_t length)
{
    // Text goes to the innermost open element. A reader may deliver one text in several pieces,
    // and each is passed on as it comes.
    SAXSchemaElementHandler* handler = Top().handler;
    if (handler == nullptr) return S_OK;
    HRESULT hr = handler->Characters(chars, length);
    if (hr == E_SAXSCHEMA_ABORT) hr = AbortAll();
    // Tested again after AbortAll, whose result can be a failure other than the stop.
    if (Failed(hr) && hr != E_SAXSCHEMA_ABORT) snapshot_.Capture(hr);
    return hr;
}

HRESULT ContentHandler::ignorableWhitespace(const wchar_t*, std::int32_t) { return S_OK; }

HRESULT ContentHandler::processingInstruction(const wchar_t*, std::int32_t, const wchar_t*, std::int32_t)
{
    return S_OK;
}

HRESULT ContentHandler::skippedEntity(const wchar_t*, std::int32_t) { return S_OK; }

HRESULT ContentHandler::error(vx::sax::ISAXLocator* locator, const wchar_t* message, HRESULT code)
{
    return ReportReaderError(locator, L"MSXML Error: %ls", message, code);
}

HRESULT ContentHandler::fatalError(vx::sax::ISAXLocator* locator, const wchar_t* message, HRESULT code)
{
    return ReportReaderError(locator, L"MSXML Fatal error: %ls", message, code);
}

HRESULT ContentHandler::ignorableWarning(vx::sax::ISAXLocator*, const wchar_t*, HRESULT) { return S_OK; }

// Only the first error of a parse is kept. The reader's error has no inner
// error: anything left on the thread belongs to someone else and is not chained.
HRESULT ContentHandler::ReportReaderError(vx::sax::ISAXLocator* locator, const wchar_t* format,
                                          const wchar_t* message, HRESULT code)
{
    // A callback that failed has already filled the snapshot with its details, and the reader's
    // report of the same breakdown must not replace them.
    if (Failed(snapshot_.hr)) return code;
    // A stop is noted by its code alone, without an error text, so that it still resolves to
    // success.
    if (code == E_SAXSCHEMA_ABORT) {
        snapshot_.Clear();
        snapshot_.hr = code;
        return code;
    }
    const std::wstring activity = locator ? L"Parsing XML " + PositionText(locator) : std::wstring();
    VXComException record;
    // The record borrows this pointer; the string is declared before the record and therefore
    // outlives it.
    if (locator) record.activity = activity.c_str();
    vx::com::SetErrorInfo(nullptr);
    record.SetErrorFormat(code, format, message ? message : L"");
    snapshot_.Capture(code);
    return code;
}

} // namespace SAXSchemaParserImpl
