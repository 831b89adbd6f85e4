#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"

#include <cstdint>
#include <string_view>

// The XML writer as element writers use it: every call is checked, and a failed
// one leaves the element writer at once, raised with the writer's error text, so
// that no element writer goes on after a failure or drops one. The method frame
// that started the document turns it back into a result (WriteXMLDocument).
class CheckedXMLWriter {
public:
    explicit CheckedXMLWriter(ivxXMLWriter& writer) : writer_(writer) {}

    // Names carry their length: a name given as a literal "..."sv is never
    // counted while writing.
    void StartDocument() { Check(writer_.StartDocument()); }
    void StartElement(std::wstring_view name) { Check(writer_.StartElement(name)); }
    void EndElement(std::wstring_view name) { Check(writer_.EndElement(name)); }
    void CloseStartTag() { Check(writer_.CloseStartTag()); }
    // A null text is written as an empty one.
    void AttributeString(std::wstring_view name, const wchar_t* value) { AttributeString(name, TextRef(value).view()); }
    void AttributeLong(std::wstring_view name, std::int32_t value) { Check(writer_.AttributeLong(name, value)); }
    void AttributeBool(std::wstring_view name, bool value) { Check(writer_.AttributeBool(name, value)); }
    void AttributeDouble(const wchar_t* name, double value) { Check(writer_.AttributeDouble(name, value)); }
    void ElementString(std::wstring_view name, const wchar_t* text) { ElementString(name, TextRef(text).view()); }
    // Texts that carry their length are written without counting them again.
    void AttributeString(std::wstring_view name, std::wstring_view value) { Check(writer_.AttributeText(name, value)); }
    void ElementString(std::wstring_view name, std::wstring_view text) { Check(writer_.ElementText(name, text)); }

private:
    static void Check(HRESULT hr)
    {
        if (Failed(hr)) Raise(hr);
    }
    [[noreturn]] static void Raise(HRESULT hr);

    ivxXMLWriter& writer_;
};

// Writes a whole document through write, then makes it the file's content. The
// first failure is the result; the file is then not closed, so releasing the
// writer leaves the old file as it was.
template <class Write>
[[nodiscard]] HRESULT WriteXMLDocument(ivxXMLFileWriter& writer, Write&& write)
{
    VXComException record;
    const HRESULT written = RunMethod(record, [&] {
        CheckedXMLWriter checked(writer);
        write(checked);
    });
    return Failed(written) ? written : writer.Close();
}
