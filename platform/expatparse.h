#pragma once

#include "platform/expatattributes.h"
#include "platform/expatlocator.h"
#include "platform/expatnamecache.h"
#include "platform/saxinterfaces.h"

#include <expat.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace vx::sax {

// One run of the engine over one file. Everything a parse needs lives here, so a
// handler may start another parse from inside a callback.
//
// Two rules hold at the engine's C boundary: once a handler has failed (or
// thrown), no handler is called again, even for the events the engine still
// delivers after being stopped; and no exception passes through the engine's
// frames: it is kept and rethrown from Run once the engine has returned.
class ExpatParse {
public:
    // Either handler may be null.
    ExpatParse(ISAXContentHandler* content, ISAXErrorHandler* errors);
    ~ExpatParse();
    ExpatParse(const ExpatParse&) = delete;
    ExpatParse& operator=(const ExpatParse&) = delete;

    // The first failed handler result, the error of a malformed or unreadable
    // file, or S_OK.
    [[nodiscard]] HRESULT Run(std::wstring_view path);

private:
    [[nodiscard]] HRESULT Feed(std::FILE* file, std::wstring_view path);
    [[nodiscard]] HRESULT ReportFileFailure(int error, std::wstring_view path);
    [[nodiscard]] HRESULT ReportMalformed();
    [[nodiscard]] HRESULT Outcome() const;

    // Runs one handler call unless the parse has stopped; a failure or an
    // exception stops it.
    template <class Call>
    void Deliver(Call&& call) noexcept;
    void Stop(HRESULT hr);

    static void XMLCALL OnStartElement(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL OnEndElement(void* self, const XML_Char* name);
    static void XMLCALL OnCharacters(void* self, const XML_Char* chars, int length);
    static void XMLCALL OnProcessingInstruction(void* self, const XML_Char* target, const XML_Char* data);
    static void XMLCALL OnStartNamespace(void* self, const XML_Char* prefix, const XML_Char* uri);
    static void XMLCALL OnEndNamespace(void* self, const XML_Char* prefix);
    static void XMLCALL OnSkippedEntity(void* self, const XML_Char* name, int isParameterEntity);

    struct ParserFree {
        void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
    };

    void InstallContentCallbacks();

    ISAXContentHandler* content_;
    ISAXErrorHandler* errors_;
    std::unique_ptr<XML_ParserStruct, ParserFree> parser_;
    com::ComPtr<ExpatLocator> locator_;
    com::ComPtr<ExpatAttributes> attributes_;
    ExpatNameCache names_;
    // The character data being delivered, kept from event to event so that its
    // storage is reused; a handler sees it only during its call.
    std::wstring characters_;
    bool stopped_ = false;
    HRESULT stopResult_ = S_OK;
    std::exception_ptr exception_;
};

} // namespace vx::sax
