/*
 * Builds XML text in memory and passes it to the derived writer's PutChars. The public methods do
 * their work inside Operation, which runs a body in a Frame and then delivers the waiting text
 * once it exceeds HeldCharsLimit. The Put functions append to out_ and share the depth, a flag for
 * a start tag still open and a flag for an element having just ended. A start tag stays open until
 * text, a child or an end tag comes, which is why attributes must follow StartElement directly.
 * Variants are sorted by VariantCategory and then written like typed values.
 */
#include "globalinclude/vxxmlwriterimpl.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/variantutil.h"
#include "globalinclude/xmlescape.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// A null pointer counts as empty text; building a view from it directly would read through null.
std::wstring_view TextOrEmpty(const wchar_t* text)
{
    return text != nullptr ? std::wstring_view(text) : std::wstring_view();
}

// "%d" in every locale, without the general formatter.
std::wstring_view LongText(std::int32_t value, std::array<wchar_t, 12>& buffer)
{
    // Twelve places suffice: the longest value, -2147483648, takes 11, so to_chars cannot run out
    // of room and its error code needs no check. The result is a view into buffer, which must
    // outlive it.
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const std::size_t length = static_cast<std::size_t>(end - digits.data());
    std::copy(digits.data(), end, buffer.data());
    return std::wstring_view(buffer.data(), length);
}

std::wstring_view BoolText(bool value) { return value ? L"1"sv : L"0"sv; }

// A nameless tag cannot be read back.
void CheckElementName(VXComException& record, std::wstring_view name)
{
    if (name.empty()) ThrowVXComException(record, E_INVALIDARG, L"An XML Element must have a name");
}

} // namespace

// Gives each operation a record of its own and hands text on afterwards. A body that throws skips
// the delivery, so what it appended stays in out_.
template <class Interface>
template <class Body>
HRESULT VXXMLWriterImpl<Interface>::Operation(Body&& body)
{
    VXComException record;
    return Frame(record, [&] {
        body(record);
        // With a limit of 16384 the text waits until 16385 characters are there; with 0 any text
        // goes at once.
        if (out_.size() > HeldCharsLimit()) Deliver(record);
    });
}

template <class Interface>
void VXXMLWriterImpl<Interface>::StartOver()
{
    // indent_ is not reset here, so a setting made before a new document holds for it.
    sticky_.Clear();
    out_.clear();
    startTagOpen_ = false;
    lastWasEnd_ = false;
    depth_ = 0;
}

template <class Interface>
void VXXMLWriterImpl<Interface>::CheckAllEnded(VXComException& record) const
{
    if (depth_ != 0) ThrowVXComException(record, E_FAIL, L"Cannot close the file while XML elements are still open");
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::GetIndent(bool* indent)
{
    return Operation([&](VXComException& record) {
        CheckOutPointer(record, indent);
        *indent = indent_;
    });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::SetIndent(bool indent)
{
    return Operation([&](VXComException&) { indent_ = indent; });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::StartDocument()
{
    // No line break here: with indenting on, PutStartElement writes one before the root element.
    return Operation([&](VXComException&) { out_ += L"<?xml version=\"1.0\"?>"sv; });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeVariant(const wchar_t* name, const vx::com::Variant& value)
{
    return Operation([&](VXComException& record) { PutAttributeVariant(record, TextOrEmpty(name), value); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeDouble(const wchar_t* name, double value)
{
    return Operation([&](VXComException& record) { PutAttribute(record, TextOrEmpty(name), vx::DoubleToText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeLong(const wchar_t* name, std::int32_t value)
{
    return AttributeLong(TextOrEmpty(name), value);
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeBool(const wchar_t* name, bool value)
{
    return AttributeBool(TextOrEmpty(name), value);
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeString(const wchar_t* name, const wchar_t* value)
{
    return AttributeText(TextOrEmpty(name), TextOrEmpty(value));
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeText(const wchar_t* name, std::wstring_view value)
{
    return AttributeText(TextOrEmpty(name), value);
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeText(std::wstring_view name, std::wstring_view value)
{
    return Operation([&](VXComException& record) { PutAttributeText(record, name, value); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeLong(std::wstring_view name, std::int32_t value)
{
    return Operation([&](VXComException& record) {
        std::array<wchar_t, 12> buffer;
        PutAttribute(record, name, LongText(value, buffer));
    });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeBool(std::wstring_view name, bool value)
{
    return Operation([&](VXComException& record) { PutAttribute(record, name, BoolText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::StartElement(const wchar_t* name)
{
    return StartElement(TextOrEmpty(name));
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::StartElement(std::wstring_view name)
{
    return Operation([&](VXComException& record) { PutStartElement(record, name); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::EndElement(const wchar_t* name)
{
    return EndElement(TextOrEmpty(name));
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::EndElement(std::wstring_view name)
{
    return Operation([&](VXComException& record) { PutEndElement(record, name); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::CloseStartTag()
{
    return Operation([&](VXComException&) { PutCloseStartTag(); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::WriteCDATA(const wchar_t* text)
{
    return Operation([&](VXComException&) {
        // Done even for an empty text, so the element then ends as "</name>" and not as "/>".
        PutCloseStartTag();
        if (!IsEmptyText(text)) AppendCDATA(out_, text);
    });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::WriteText(const wchar_t* text)
{
    return Operation([&](VXComException&) { PutText(TextOrEmpty(text)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementVariant(const wchar_t* name, const vx::com::Variant& value)
{
    return Operation([&](VXComException& record) { PutElementVariant(record, TextOrEmpty(name), value); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementDouble(const wchar_t* name, double value)
{
    return Operation([&](VXComException& record) { PutValueElement(record, TextOrEmpty(name), vx::DoubleToText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementLong(const wchar_t* name, std::int32_t value)
{
    return Operation([&](VXComException& record) {
        std::array<wchar_t, 12> buffer;
        PutValueElement(record, TextOrEmpty(name), LongText(value, buffer));
    });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementBool(const wchar_t* name, bool value)
{
    return Operation([&](VXComException& record) { PutValueElement(record, TextOrEmpty(name), BoolText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementString(const wchar_t* name, const wchar_t* text)
{
    return ElementText(TextOrEmpty(name), TextOrEmpty(text));
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementText(const wchar_t* name, std::wstring_view text)
{
    return ElementText(TextOrEmpty(name), text);
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementText(std::wstring_view name, std::wstring_view text)
{
    return Operation([&](VXComException& record) { PutElementText(record, name, text); });
}

// Passes the characters on as they are, without escaping them and without closing an open start
// tag.
template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::WriteChars(const wchar_t* chars, std::uint32_t count)
{
    return Operation([&](VXComException& record) {
        // Waiting text goes first, or these characters would overtake it.
        Deliver(record);
        record.SetResult(PutChars(chars, count));
        if (Failed(record.hr)) Rethrow(record);
    });
}

// What waits may go in several pieces; once all are taken, nothing waits.
template <class Interface>
void VXXMLWriterImpl<Interface>::Deliver(VXComException& record)
{
    // PutChars counts in 32 bits, while the size of out_ may need more, so longer text goes in
    // pieces.
    constexpr std::size_t kMaxChunk = std::numeric_limits<std::uint32_t>::max();
    std::wstring_view text = out_;
    while (!text.empty()) {
        const std::size_t count = std::min(text.size(), kMaxChunk);
        record.SetResult(PutChars(text.data(), static_cast<std::uint32_t>(count)));
        if (Failed(record.hr)) Rethrow(record);
        text.remove_prefix(count);
    }
    out_.clear();
}

// Two spaces for each level: depth 3 gives a line break and six spaces.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutNewLine(std::int32_t depth)
{
    out_ += L'\n';
    out_.append(2 * static_cast<std::size_t>(depth), L' ');
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutCloseStartTag()
{
    if (!startTagOpen_) return;
    out_ += L'>';
    startTagOpen_ = false;
}

// The name is checked before anything is appended, so a refused name leaves the text and the state
// alone. The line break uses the depth before it grows: the root starts at the margin, its child
// after two spaces.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutStartElement(VXComException& record, std::wstring_view name)
{
    CheckElementName(record, name);
    PutCloseStartTag();
    if (indent_) PutNewLine(depth_);
    out_ += L'<';
    out_ += name;
    ++depth_;
    lastWasEnd_ = false;
    startTagOpen_ = true;
}

// Only the depth is tracked, not the names, so the caller must pass the name it started with. The
// depth test comes first because a negative depth could turn into a huge count of spaces in
// PutNewLine.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutEndElement(VXComException& record, std::wstring_view name)
{
    if (depth_ == 0) ThrowVXComException(record, E_FAIL, L"Cannot close more XML elements than are currently open");
    CheckElementName(record, name);
    // Saved because the flag is overwritten below.
    const bool afterEnd = lastWasEnd_;
    --depth_;
    lastWasEnd_ = true;
    // Nothing has come since the start tag, so "<a" simply becomes "<a/>".
    if (startTagOpen_) {
        startTagOpen_ = false;
        out_ += L"/>"sv;
        return;
    }
    // The end tag gets a line of its own only after a child's end: "<a>text</a>" stays on one
    // line, while after a "<b/>" the "</a>" stands under its "<a>".
    if (afterEnd && indent_) PutNewLine(depth_);
    out_ += L"</"sv;
    out_ += name;
    out_ += L'>';
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutText(std::wstring_view text)
{
    PutCloseStartTag();
    EscapeXMLText(out_, text, XmlEscapeContext::Text);
}

// Up to the opening quote of the value.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttributeStart(VXComException& record, std::wstring_view name)
{
    // An attribute is only possible while "<name" still waits for its ">", so it cannot follow
    // text or a child.
    if (!startTagOpen_) ThrowVXComException(record, E_FAIL, L"Cannot write attributes outside of an element start");
    if (name.empty()) ThrowVXComException(record, E_FAIL, L"An XML Attribute must have a name and a value");
    out_ += L' ';
    out_ += name;
    out_ += L"=\""sv;
}

// value is written as it is: callers pass numbers.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttribute(VXComException& record, std::wstring_view name, std::wstring_view value)
{
    PutAttributeStart(record, name);
    out_ += value;
    out_ += L'"';
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttributeText(VXComException& record, std::wstring_view name, std::wstring_view text)
{
    PutAttributeStart(record, name);
    EscapeXMLCText(out_, text, XmlEscapeContext::Attribute);
    out_ += L'"';
}

// Writes the element in one go for a value that needs no escaping. It opens and ends here, so
// depth_ stays as it is. At depth 1 with indenting, the value 42 gives a line break, two spaces
// and "<n>42</n>".
template <class Interface>
void VXXMLWriterImpl<Interface>::PutValueElement(VXComException& record, std::wstring_view name, std::wstring_view value)
{
    CheckElementName(record, name);
    PutCloseStartTag();
    if (indent_) PutNewLine(depth_);
    out_ += L'<';
    out_ += name;
    if (value.empty()) {
        out_ += L"/>"sv;
    } else {
        out_ += L'>';
        out_ += value;
        out_ += L"</"sv;
        out_ += name;
        out_ += L'>';
    }
    lastWasEnd_ = true;
}

// An empty text leaves the start tag open, so the element ends as "<name/>".
template <class Interface>
void VXXMLWriterImpl<Interface>::PutElementText(VXComException& record, std::wstring_view name, std::wstring_view text)
{
    PutStartElement(record, name);
    // Remembers where the ">" goes so that it can be taken back. For an empty text "<n>" is cut to
    // "<n" again, and PutEndElement, finding the start tag open, adds "/>".
    const std::size_t tagEnd = out_.size();
    out_ += L'>';
    if (EscapeXMLCText(out_, text, XmlEscapeContext::Text)) {
        // Otherwise PutEndElement would append "/>" after the text instead of an end tag.
        startTagOpen_ = false;
    } else {
        out_.resize(tagEnd);
    }
    PutEndElement(record, name);
}

namespace {

// The number or truth value of a variant of one of those categories, as text.
// No conversion between categories: the category has decided the type.
std::wstring ScalarText(VXComException& record, const vx::com::Variant& value, vx::com::VARTYPE category)
{
    std::int32_t number = 0;
    double real = 0.0;
    bool truth = false;
    switch (category) {
    case vx::com::VT_I4: record.SetResult(VariantToLong(value, number, false)); break;
    case vx::com::VT_BOOL: record.SetResult(VariantToBool(value, truth, false)); break;
    // Serves both VT_R8 and VT_DATE, so a date is written as its day number.
    default: record.SetResult(VariantToDouble(value, real, false)); break;
    }
    if (Failed(record.hr)) Rethrow(record);
    std::array<wchar_t, 12> buffer;
    if (category == vx::com::VT_I4) return std::wstring(LongText(number, buffer));
    return category == vx::com::VT_BOOL ? std::wstring(BoolText(truth)) : vx::DoubleToText(real);
}

vx::com::Bstr VariantText(VXComException& record, const vx::com::Variant& value)
{
    vx::com::Bstr text;
    record.SetResult(VariantToBSTR(value, text));
    if (Failed(record.hr)) Rethrow(record);
    return text;
}

// Must agree with ScalarText: a category added here without a case there would land in its default
// and be read as a double.
bool IsScalarCategory(vx::com::VARTYPE category)
{
    return category == vx::com::VT_I4 || category == vx::com::VT_R8 || category == vx::com::VT_DATE ||
           category == vx::com::VT_BOOL;
}

} // namespace

// The category is settled and the value turned into text before anything is written, so a value
// that cannot be converted raises with out_ untouched.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttributeVariant(VXComException& record, std::wstring_view name,
                                                      const vx::com::Variant& value)
{
    const vx::com::VARTYPE category = VariantCategory(value);
    // No value still writes the attribute, with nothing between its quotes.
    if (category == vx::com::VT_NULL) return PutAttribute(record, name, L"");
    // The temporary Bstr lives until the end of the full expression, so the view into it holds
    // throughout the call. A null text becomes an empty one.
    if (category == vx::com::VT_BSTR) return PutAttributeText(record, name, TextOrEmpty(VariantText(record, value).Get()));
    if (IsScalarCategory(category)) return PutAttribute(record, name, ScalarText(record, value, category));
    ThrowVXComException(record, E_FAIL, L"Could not convert attribute value to a string");
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutElementVariant(VXComException& record, std::wstring_view name,
                                                    const vx::com::Variant& value)
{
    const vx::com::VARTYPE category = VariantCategory(value);
    // No value and an empty text look alike: both give "<name/>".
    if (category == vx::com::VT_NULL) return PutElementText(record, name, {});
    if (category == vx::com::VT_BSTR) return PutElementText(record, name, TextOrEmpty(VariantText(record, value).Get()));
    if (IsScalarCategory(category)) return PutValueElement(record, name, ScalarText(record, value, category));
    ThrowVXComException(record, E_FAIL, L"Could not convert element value to a string");
}

// The template bodies live in this source file, so an interface that uses them needs its
// instantiation here; without it the link fails.
template class VXXMLWriterImpl<ivxXMLFileWriter>;
