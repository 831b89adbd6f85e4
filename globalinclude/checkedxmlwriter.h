#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/writtenitemtrail.h"
#include "platform/hresult.h"

#include <cstdint>
#include <string_view>

// The XML writer as element writers use it: every call is checked, and a failed
// one leaves the element writer at once, raised with the writer's error text, so
// that no element writer goes on after a failure or drops one. The method frame
// that started the document turns it back into a result (WriteXMLDocument).
//
// A file must hold what its items hold: a text with a character that XML
// cannot hold, or a number that is not finite, fails the document with the
// item, the value's name and the offending value named, instead of being
// written as something else.
class CheckedXMLWriter {
public:
    explicit CheckedXMLWriter(ivxXMLWriter& writer, WrittenItemTrail::KindWord kindWord = nullptr)
        : writer_(writer), trail_(kindWord)
    {
    }

    // Names carry their length: a name given as a literal "..."sv is never
    // counted while writing.
    void StartDocument() { Check(writer_.StartDocument()); }
    void StartElement(std::wstring_view name);
    void EndElement(std::wstring_view name);
    void CloseStartTag() { Check(writer_.CloseStartTag()); }
    // A null text is written as an empty one.
    void AttributeString(std::wstring_view name, const wchar_t* value) { AttributeString(name, TextRef(value).view()); }
    void AttributeLong(std::wstring_view name, std::int32_t value) { Check(writer_.AttributeLong(name, value)); }
    void AttributeBool(std::wstring_view name, bool value) { Check(writer_.AttributeBool(name, value)); }
    void AttributeDouble(const wchar_t* name, double value);
    void ElementString(std::wstring_view name, const wchar_t* text) { ElementString(name, TextRef(text).view()); }
    // Texts that carry their length are written without counting them again.
    void AttributeString(std::wstring_view name, std::wstring_view value);
    void ElementString(std::wstring_view name, std::wstring_view text);

private:
    static void Check(HRESULT hr)
    {
        if (Failed(hr)) Raise(hr);
    }
    [[noreturn]] static void Raise(HRESULT hr);
    // A text ends at its first NUL, as the writer writes it.
    void CheckStorable(std::wstring_view name, std::wstring_view text) const;
    [[noreturn]] void Refuse(std::wstring_view name, std::wstring_view fault) const;

    ivxXMLWriter& writer_;
    WrittenItemTrail trail_;
};

// Writes a whole document through write, then makes it the file's content. The
// first failure is the result; the file is then not closed, so releasing the
// writer leaves the old file as it was. kindWord gives the words that name
// items in a refusal.
template <class Write>
[[nodiscard]] HRESULT WriteXMLDocument(ivxXMLFileWriter& writer, WrittenItemTrail::KindWord kindWord, Write&& write)
{
    VXComException record;
    const HRESULT written = RunMethod(record, [&] {
        CheckedXMLWriter checked(writer, kindWord);
        write(checked);
    });
    return Failed(written) ? written : writer.Close();
}
