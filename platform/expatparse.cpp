/*
 * Runs one file through Expat and passes the events to SAX handlers. Run sends the locator and
 * startDocument, Feed pushes the file through in chunks, and the static callbacks convert each
 * event to wide text and call the handler through Deliver. The first handler failure or exception
 * stops the parse, and Outcome returns or rethrows it at the end. File and syntax failures go to
 * the error handler instead.
 */
#include "platform/expatparse.h"

#include "platform/errnohresult.h"
#include "platform/expatname.h"
#include "platform/filepath.h"
#include "platform/format.h"
#include "platform/saxxmlreader.h"
#include "platform/utf8.h"
#include "platform/windows1252.h"

#include <cerrno>
#include <new>
#include <string>

namespace vx::sax {

namespace {

constexpr int kChunkSize = 64 * 1024;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::int32_t Length(const std::wstring& text) { return static_cast<std::int32_t>(text.size()); }

// Expat passes null for an absent prefix or namespace URI, while the handlers get an empty text
// with length 0.
std::wstring WideOrEmpty(const XML_Char* text) { return text ? Utf8ToWide(text) : std::wstring(); }

// Throwing here means the constructor's later calls can rely on a parser that isn't null.
XML_Parser CreateParser()
{
    XML_Parser parser = XML_ParserCreateNS(nullptr, kExpatNameSeparator);
    if (parser == nullptr) throw std::bad_alloc();
    return parser;
}

} // namespace

ExpatParse::ExpatParse(ISAXContentHandler* content, ISAXErrorHandler* errors)
    : content_(content), errors_(errors), parser_(CreateParser())
{
    XML_Parser parser = parser_.get();
    locator_ = com::MakeRef<ExpatLocator>(parser);
    attributes_ = com::MakeRef<ExpatAttributes>();
    // Expat hands this pointer back as self in each callback, so the object must stay at one
    // address while it parses.
    XML_SetUserData(parser, this);
    // Prefixes are needed for the qualified names; xmlns attributes then vanish
    // from the attribute lists, as namespace mode requires.
    XML_SetReturnNSTriplet(parser, XML_TRUE);
    // Expat asks this handler about encodings it can't decode itself.
    XML_SetUnknownEncodingHandler(parser, SupplyUnknownEncoding, nullptr);
    // No external-entity handler is set and parameter-entity parsing stays off, so
    // neither external entities nor an external DTD subset are ever loaded.
    if (content_) InstallContentCallbacks();
}

// A handler may still hold the locator. The destructor's body runs before the members are
// destroyed, so Detach can still read the last position from a live parser.
ExpatParse::~ExpatParse() { locator_->Detach(); }

// Called only when there is a content handler, which is why the callbacks use content_ unchecked.
// Without one the file is still parsed, and malformed input is still reported.
void ExpatParse::InstallContentCallbacks()
{
    XML_Parser parser = parser_.get();
    XML_SetElementHandler(parser, OnStartElement, OnEndElement);
    XML_SetCharacterDataHandler(parser, OnCharacters);
    XML_SetProcessingInstructionHandler(parser, OnProcessingInstruction);
    XML_SetNamespaceDeclHandler(parser, OnStartNamespace, OnEndNamespace);
    XML_SetSkippedEntityHandler(parser, OnSkippedEntity);
}

HRESULT ExpatParse::Run(std::wstring_view path)
{
    const std::unique_ptr<std::FILE, FileClose> file(std::fopen(ToNativePath(path).c_str(), "rb"));
    if (!file) return ReportFileFailure(errno, path);
    if (content_) {
        Deliver([this] { return content_->putDocumentLocator(locator_.Get()); });
        Deliver([this] { return content_->startDocument(); });
    }
    // If the handler refused the locator or startDocument, nothing is read and Outcome returns its
    // result.
    if (!stopped_) {
        const HRESULT hr = Feed(file.get(), path);
        // A file or syntax failure leaves here, so endDocument isn't sent for a broken document.
        if (Failed(hr)) return hr;
    }
    if (content_) Deliver([this] { return content_->endDocument(); });
    return Outcome();
}

// Reads straight into Expat's own buffer, which saves a copy. S_OK also covers a stop by the
// handler; Run learns of that from Outcome.
HRESULT ExpatParse::Feed(std::FILE* file, std::wstring_view path)
{
    for (;;) {
        void* buffer = XML_GetBuffer(parser_.get(), kChunkSize);
        if (buffer == nullptr) return ReportMalformed();
        const std::size_t count = std::fread(buffer, 1, kChunkSize, file);
        // Tested before parsing, so a chunk cut short by a read error isn't mistaken for the end
        // of the document.
        if (std::ferror(file)) return ReportFileFailure(errno, path);
        // A file of exactly 65536 bytes takes two rounds: the first fills the chunk without
        // reaching end of file, and the second reads 0 bytes and passes them as the final piece.
        const bool last = std::feof(file) != 0;
        // Stopping the parser from a callback also makes this call fail, so stopped_ tells a
        // handler's stop from malformed input.
        if (XML_ParseBuffer(parser_.get(), static_cast<int>(count), last ? XML_TRUE : XML_FALSE) == XML_STATUS_ERROR)
            return stopped_ ? S_OK : ReportMalformed();
        if (stopped_ || last) return S_OK;
    }
}

HRESULT ExpatParse::Outcome() const
{
    // Comes first, because an exception also leaves E_FAIL in stopResult_. By now no Expat call is
    // on the stack, so it can be thrown on.
    if (exception_) std::rethrow_exception(exception_);
    return stopped_ ? stopResult_ : S_OK;
}

HRESULT ExpatParse::ReportFileFailure(int error, std::wstring_view path)
{
    const ErrnoFailure failure = DescribeErrno(error, path);
    // An errno of 0 maps to S_OK, and a failed file operation must not be returned as success.
    const HRESULT hr = Failed(failure.hr) ? failure.hr : E_FAIL;
    // The parse fails with hr whatever the handler answers.
    if (errors_) (void)errors_->fatalError(nullptr, Format(L"%ls: %ls", failure.text, path).c_str(), hr);
    return hr;
}

HRESULT ExpatParse::ReportMalformed()
{
    const XML_Error code = XML_GetErrorCode(parser_.get());
    // The result is the base plus Expat's error number, so each kind of syntax error keeps a code
    // of its own.
    const HRESULT hr = MakeHResult(static_cast<std::uint32_t>(kSAXMalformedBase) + static_cast<std::uint32_t>(code));
    const XML_LChar* message = XML_ErrorString(code);
    // The parse fails with hr whatever the handler answers.
    if (errors_) (void)errors_->fatalError(locator_.Get(), WideOrEmpty(message).c_str(), hr);
    return hr;
}

// The one path from callbacks to the content handler. Exceptions are caught and kept, since they
// must not unwind through Expat's C code.
template <class Call>
void ExpatParse::Deliver(Call&& call) noexcept
{
    // Expat may still make a few callbacks after being stopped; this keeps them from the handler.
    if (stopped_) return;
    try {
        const HRESULT hr = call();
        if (Failed(hr)) Stop(hr);
    } catch (...) {
        exception_ = std::current_exception();
        Stop(E_FAIL);
    }
}

// The flag matters beside the Expat call, because a failing startDocument or endDocument arrives
// while no data is being parsed. XML_FALSE makes the stop final, not resumable.
void ExpatParse::Stop(HRESULT hr)
{
    stopped_ = true;
    stopResult_ = hr;
    XML_StopParser(parser_.get(), XML_FALSE);
}

void XMLCALL ExpatParse::OnStartElement(void* self, const XML_Char* name, const XML_Char** attributes)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        // Assign may add names to the same cache, but this reference stays valid because
        // unordered_map doesn't move its elements when it grows.
        const ExpatName& element = parse.names_.Split(name);
        parse.attributes_->Assign(attributes, parse.names_);
        return parse.content_->startElement(element.uri.c_str(), Length(element.uri), element.localName.c_str(),
                                            Length(element.localName), element.QName().c_str(), Length(element.QName()),
                                            parse.attributes_.Get());
    });
}

void XMLCALL ExpatParse::OnEndElement(void* self, const XML_Char* name)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        const ExpatName& element = parse.names_.Split(name);
        return parse.content_->endElement(element.uri.c_str(), Length(element.uri), element.localName.c_str(),
                                          Length(element.localName), element.QName().c_str(), Length(element.QName()));
    });
}

// The input has a length and no closing zero. Expat may split one run of text over several calls,
// so a handler has to join the pieces. The buffer is reused, so its text holds only during the
// call.
void XMLCALL ExpatParse::OnCharacters(void* self, const XML_Char* chars, int length)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        std::wstring& text = parse.characters_;
        Utf8ToWideInto(std::string_view(chars, static_cast<std::size_t>(length)), text);
        return parse.content_->characters(text.c_str(), Length(text));
    });
}

void XMLCALL ExpatParse::OnProcessingInstruction(void* self, const XML_Char* target, const XML_Char* data)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        // These strings end with the call, so a handler must copy what it wants to keep.
        const std::wstring wideTarget = WideOrEmpty(target);
        const std::wstring wideData = WideOrEmpty(data);
        return parse.content_->processingInstruction(wideTarget.c_str(), Length(wideTarget), wideData.c_str(),
                                                     Length(wideData));
    });
}

// A default namespace declaration has no prefix and arrives with an empty one; xmlns="" gives an
// empty URI as well.
void XMLCALL ExpatParse::OnStartNamespace(void* self, const XML_Char* prefix, const XML_Char* uri)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        const std::wstring widePrefix = WideOrEmpty(prefix);
        const std::wstring wideUri = WideOrEmpty(uri);
        return parse.content_->startPrefixMapping(widePrefix.c_str(), Length(widePrefix), wideUri.c_str(),
                                                  Length(wideUri));
    });
}

void XMLCALL ExpatParse::OnEndNamespace(void* self, const XML_Char* prefix)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        // Closing a default namespace likewise gives an empty prefix, matching its start event.
        const std::wstring widePrefix = WideOrEmpty(prefix);
        return parse.content_->endPrefixMapping(widePrefix.c_str(), Length(widePrefix));
    });
}

// SAX2 names a skipped parameter entity with its '%'.
void XMLCALL ExpatParse::OnSkippedEntity(void* self, const XML_Char* name, int isParameterEntity)
{
    ExpatParse& parse = *static_cast<ExpatParse*>(self);
    parse.Deliver([&] {
        const std::wstring wideName = (isParameterEntity ? L"%" : L"") + WideOrEmpty(name);
        return parse.content_->skippedEntity(wideName.c_str(), Length(wideName));
    });
}

} // namespace vx::sax
