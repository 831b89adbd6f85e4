/*
 * Turns the callbacks of a SAX parse into lines of text and lets a test steer the parse through
 * react. A callback formats its arguments and passes the line to Record, which stores it and then
 * returns what react answers; characters may extend the last line instead. The locator received at
 * the start is kept, so Position can be asked during a callback or after the parse. The object
 * counts its references and deletes itself at the last Release, so it has to be created on the
 * heap and held by a counting pointer.
 */
#pragma once

#include "platform/format.h"
#include "platform/saxinterfaces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vxtest {

// A content and error handler that writes every call as one line of text, so a
// test compares a whole parse with one list. Character data arriving in several
// pieces is joined into one "chars" line. `react` sees each line after it is
// recorded and decides the handler's result (it may also throw).
class SaxRecorder final : public vx::sax::ISAXContentHandler, public vx::sax::ISAXErrorHandler {
public:
    std::vector<std::wstring> events;
    std::function<HRESULT(const std::wstring&)> react;
    // Null until putDocumentLocator runs, in which case Position gives "-".
    vx::com::ComPtr<vx::sax::ISAXLocator> locator;

    HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        // With two interface bases, each id needs a cast to its own base, as the two pointers can
        // differ. IUnknown is answered with the content handler pointer each time, so identity
        // comparisons hold.
        if (iid == vx::sax::kIID_ISAXErrorHandler) *out = static_cast<vx::sax::ISAXErrorHandler*>(this);
        else if (iid == vx::sax::kIID_ISAXContentHandler || iid == vx::com::kIID_IUnknown)
            *out = static_cast<vx::sax::ISAXContentHandler*>(this);
        else return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override
    {
        const std::uint32_t left = --refs_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT putDocumentLocator(vx::sax::ISAXLocator* given) override
    {
        locator = vx::com::ComPtr<vx::sax::ISAXLocator>(given);
        return Record(L"putDocumentLocator");
    }
    HRESULT startDocument() override { return Record(L"startDocument"); }
    HRESULT endDocument() override { return Record(L"endDocument"); }
    HRESULT startPrefixMapping(const wchar_t* prefix, std::int32_t prefixLength, const wchar_t* uri,
                               std::int32_t uriLength) override
    {
        return Record(L"startPrefixMapping " + Text(prefix, prefixLength) + L"=" + Text(uri, uriLength));
    }
    HRESULT endPrefixMapping(const wchar_t* prefix, std::int32_t prefixLength) override
    {
        return Record(L"endPrefixMapping " + Text(prefix, prefixLength));
    }
    HRESULT startElement(const wchar_t* uri, std::int32_t uriLength, const wchar_t* localName,
                         std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength,
                         vx::sax::ISAXAttributes* attributes) override
    {
        std::wstring line = L"start " + Name(uri, uriLength, localName, localNameLength, qName, qNameLength);
        std::int32_t count = 0;
        EXPECT_EQ(attributes->getLength(&count), S_OK);
        // Attributes follow in the order the reader lists them, so expected lines depend on that
        // order.
        for (std::int32_t i = 0; i < count; ++i) line += L" " + Attribute(attributes, i);
        return Record(line);
    }
    HRESULT endElement(const wchar_t* uri, std::int32_t uriLength, const wchar_t* localName,
                       std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength) override
    {
        return Record(L"end " + Name(uri, uriLength, localName, localNameLength, qName, qNameLength));
    }
    HRESULT characters(const wchar_t* chars, std::int32_t length) override
    {
        const std::wstring text = Text(chars, length);
        // Joins a piece only if nothing else was recorded since the last one. The parser may split
        // text at line ends or references, and tests should not depend on where.
        if (!events.empty() && events.back().starts_with(L"chars ")) {
            events.back() += text;
            // The callback runs once per piece and sees the text joined so far: pieces "a" and "b"
            // give "chars a" and then "chars ab". A callback that counts lines must allow for
            // this.
            return React(events.back());
        }
        return Record(L"chars " + text);
    }
    HRESULT ignorableWhitespace(const wchar_t* chars, std::int32_t length) override
    {
        return Record(L"ignorableWhitespace " + Text(chars, length));
    }
    HRESULT processingInstruction(const wchar_t* target, std::int32_t targetLength, const wchar_t* data,
                                  std::int32_t dataLength) override
    {
        return Record(L"pi " + Text(target, targetLength) + L" " + Text(data, dataLength));
    }
    HRESULT skippedEntity(const wchar_t* name, std::int32_t nameLength) override
    {
        return Record(L"skippedEntity " + Text(name, nameLength));
    }

    HRESULT error(vx::sax::ISAXLocator* at, const wchar_t* message, HRESULT code) override
    {
        return Record(Problem(L"error", at, message, code));
    }
    HRESULT fatalError(vx::sax::ISAXLocator* at, const wchar_t* message, HRESULT code) override
    {
        return Record(Problem(L"fatalError", at, message, code));
    }
    HRESULT ignorableWarning(vx::sax::ISAXLocator* at, const wchar_t* message, HRESULT code) override
    {
        return Record(Problem(L"ignorableWarning", at, message, code));
    }

    // "line:column" of the document locator now.
    std::wstring Position() const { return Where(locator.Get()); }

private:
    static std::wstring Text(const wchar_t* chars, std::int32_t length)
    {
        // Goes by the given length and does not look for a terminator. The length must not be
        // negative, since the cast would turn it into a huge size.
        return std::wstring(chars, static_cast<std::size_t>(length));
    }
    static std::wstring Name(const wchar_t* uri, std::int32_t uriLength, const wchar_t* localName,
                             std::int32_t localNameLength, const wchar_t* qName, std::int32_t qNameLength)
    {
        // Gives "{urn:p}empty p:empty" with a namespace and "root root" without one, so an element
        // outside any namespace shows no braces.
        const std::wstring prefix = uriLength > 0 ? L"{" + Text(uri, uriLength) + L"}" : L"";
        return prefix + Text(localName, localNameLength) + L" " + Text(qName, qNameLength);
    }
    static std::wstring Attribute(vx::sax::ISAXAttributes* attributes, std::int32_t i)
    {
        const wchar_t* uri = nullptr;
        const wchar_t* local = nullptr;
        const wchar_t* qName = nullptr;
        const wchar_t* value = nullptr;
        std::int32_t uriLength = 0, localLength = 0, qNameLength = 0, valueLength = 0;
        EXPECT_EQ(attributes->getURI(i, &uri, &uriLength), S_OK);
        EXPECT_EQ(attributes->getLocalName(i, &local, &localLength), S_OK);
        EXPECT_EQ(attributes->getQName(i, &qName, &qNameLength), S_OK);
        EXPECT_EQ(attributes->getValue(i, &value, &valueLength), S_OK);
        return Name(uri, uriLength, local, localLength, qName, qNameLength) + L"=" + Text(value, valueLength);
    }
    static std::wstring Where(vx::sax::ISAXLocator* at)
    {
        // Errors raised before a document is open, such as a missing file, arrive without a
        // locator.
        if (at == nullptr) return L"-";
        std::int32_t line = 0, column = 0;
        EXPECT_EQ(at->getLineNumber(&line), S_OK);
        EXPECT_EQ(at->getColumnNumber(&column), S_OK);
        return vx::Format(L"%d:%d", line, column);
    }
    static std::wstring Problem(const wchar_t* kind, vx::sax::ISAXLocator* at, const wchar_t* message, HRESULT code)
    {
        return vx::Format(L"%ls %ls %08X %ls", kind, Where(at), code, message);
    }
    HRESULT Record(std::wstring line)
    {
        // Stored before the callback runs, so an event whose handler fails or throws is still the
        // last line in the list.
        events.push_back(std::move(line));
        return React(events.back());
    }
    // Takes the line by value, so a callback may change or clear events without invalidating its
    // argument. The test for an empty function is needed because calling one throws
    // std::bad_function_call.
    HRESULT React(std::wstring line) { return react ? react(line) : S_OK; }

    // Starts at zero, so the first holder must call AddRef. A Release before that would wrap the
    // unsigned count and never reach the delete.
    std::uint32_t refs_ = 0;
};

} // namespace vxtest
