/*
 * Parses an XML file with the SAX reader and flattens its callbacks into a list of strings that a
 * test can compare with one expected vector. Read creates the handler, attaches it to a reader and
 * runs the parse; the element callbacks then append events in document order. Character data is
 * collected in text_ and becomes an event only at the next tag or after the parse. Callbacks that
 * carry nothing of interest return S_OK, so that the parse goes on.
 */
#pragma once

#include "platform/saxinterfaces.h"
#include "platform/saxxmlreader.h"
#include "platform/unknown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vxtest {

// Reads a written file back through the system's SAX reader and lists what a
// reader sees: "<name", one "@attr=value" per attribute, character data as
// "text" (pieces joined) and "</name>". Whitespace between elements is dropped,
// so indentation does not show.
class XmlReadBack final : public vx::com::RefCounted<vx::sax::ISAXContentHandler> {
public:
    // Without result a failed parse counts as a test failure. With it the caller judges the code,
    // and the list holds what was reported before the parse stopped.
    static std::vector<std::wstring> Read(const std::wstring& path, HRESULT* result = nullptr)
    {
        vx::com::ComPtr<vx::sax::ISAXXMLReader> reader;
        EXPECT_EQ(vx::sax::CreateSAXXMLReader(reader), S_OK);
        vx::com::ComPtr<XmlReadBack> handler = vx::com::MakeRef<XmlReadBack>();
        EXPECT_EQ(reader->putContentHandler(handler.Get()), S_OK);
        const HRESULT hr = reader->parseURL(path.c_str());
        if (result != nullptr) {
            *result = hr;
        } else {
            EXPECT_EQ(hr, S_OK) << "the file does not read back";
        }
        // Text collected after the last tag event has no later callback to flush it.
        handler->FlushText();
        return handler->events_;
    }

    HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        if (iid != vx::sax::kIID_ISAXContentHandler && iid != vx::com::kIID_IUnknown) return E_NOINTERFACE;
        *out = static_cast<vx::sax::ISAXContentHandler*>(this);
        // The pointer handed out carries a reference of its own, which the receiver must release.
        AddRef();
        return S_OK;
    }
    HRESULT putDocumentLocator(vx::sax::ISAXLocator*) override { return S_OK; }
    HRESULT startDocument() override { return S_OK; }
    HRESULT endDocument() override { return S_OK; }
    HRESULT startPrefixMapping(const wchar_t*, std::int32_t, const wchar_t*, std::int32_t) override { return S_OK; }
    HRESULT endPrefixMapping(const wchar_t*, std::int32_t) override { return S_OK; }
    HRESULT startElement(const wchar_t*, std::int32_t, const wchar_t* name, std::int32_t nameLength, const wchar_t*,
                         std::int32_t, vx::sax::ISAXAttributes* attributes) override
    {
        // Pending text precedes this tag in the document, so it has to enter the list first.
        FlushText();
        // SAX passes names with a length and does not promise a terminator. This is the local
        // name, without a prefix.
        events_.push_back(L"<" + std::wstring(name, nameLength));
        std::int32_t count = 0;
        EXPECT_EQ(attributes->getLength(&count), S_OK);
        for (std::int32_t i = 0; i < count; ++i) {
            const wchar_t* attrName = nullptr;
            const wchar_t* value = nullptr;
            std::int32_t attrLength = 0;
            std::int32_t valueLength = 0;
            EXPECT_EQ(attributes->getLocalName(i, &attrName, &attrLength), S_OK);
            EXPECT_EQ(attributes->getValue(i, &value, &valueLength), S_OK);
            events_.push_back(L"@" + std::wstring(attrName, attrLength) + L"=" + std::wstring(value, valueLength));
        }
        return S_OK;
    }
    HRESULT endElement(const wchar_t*, std::int32_t, const wchar_t* name, std::int32_t nameLength, const wchar_t*,
                       std::int32_t) override
    {
        FlushText();
        events_.push_back(L"</" + std::wstring(name, nameLength) + L">");
        return S_OK;
    }
    HRESULT characters(const wchar_t* chars, std::int32_t length) override
    {
        // A reader may deliver one run of text in several calls, so the pieces are joined here.
        text_.append(chars, length);
        return S_OK;
    }
    HRESULT ignorableWhitespace(const wchar_t*, std::int32_t) override { return S_OK; }
    HRESULT processingInstruction(const wchar_t*, std::int32_t, const wchar_t*, std::int32_t) override { return S_OK; }
    HRESULT skippedEntity(const wchar_t*, std::int32_t) override { return S_OK; }

private:
    void FlushText()
    {
        // Only blanks and line feeds count as layout. Text holding anything else, a lone tab
        // included, is kept whole with its surrounding whitespace: "x\n  " stays as it is.
        if (text_.find_first_not_of(L" \n") != std::wstring::npos) events_.push_back(text_);
        // Also cleared when nothing was pushed; otherwise dropped indentation would appear in
        // front of the next text.
        text_.clear();
    }

    std::vector<std::wstring> events_;
    std::wstring text_;
};

} // namespace vxtest
