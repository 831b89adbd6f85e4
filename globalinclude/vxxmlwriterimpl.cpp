#include "globalinclude/vxxmlwriterimpl.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/variantutil.h"
#include "globalinclude/xmlescape.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace {

std::wstring_view TextOrEmpty(const wchar_t* text)
{
    return text != nullptr ? std::wstring_view(text) : std::wstring_view();
}

std::wstring LongText(std::int32_t value) { return vx::Format(L"%d", value); }
std::wstring BoolText(bool value) { return value ? L"1" : L"0"; }

// A nameless tag cannot be read back.
void CheckElementName(VXComException& record, const wchar_t* name)
{
    if (IsEmptyText(name)) ThrowVXComException(record, E_INVALIDARG, L"An XML Element must have a name");
}

} // namespace

template <class Interface>
template <class Body>
HRESULT VXXMLWriterImpl<Interface>::Operation(Body&& body)
{
    VXComException record;
    return Frame(record, [&] { body(record); });
}

template <class Interface>
void VXXMLWriterImpl<Interface>::StartOver()
{
    sticky_.Clear();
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
    return Operation([&](VXComException& record) { Put(record, L"<?xml version=\"1.0\"?>"); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeVariant(const wchar_t* name, const vx::com::Variant& value)
{
    return Operation([&](VXComException& record) { PutAttributeVariant(record, name, value); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeDouble(const wchar_t* name, double value)
{
    return Operation([&](VXComException& record) { PutAttribute(record, name, vx::DoubleToText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeLong(const wchar_t* name, std::int32_t value)
{
    return Operation([&](VXComException& record) { PutAttribute(record, name, LongText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeBool(const wchar_t* name, bool value)
{
    return Operation([&](VXComException& record) { PutAttribute(record, name, BoolText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::AttributeString(const wchar_t* name, const wchar_t* value)
{
    return Operation([&](VXComException& record) { PutAttributeText(record, name, value); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::StartElement(const wchar_t* name)
{
    return Operation([&](VXComException& record) { PutStartElement(record, name); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::EndElement(const wchar_t* name)
{
    return Operation([&](VXComException& record) { PutEndElement(record, name); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::CloseStartTag()
{
    return Operation([&](VXComException& record) { PutCloseStartTag(record); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::WriteCDATA(const wchar_t* text)
{
    return Operation([&](VXComException& record) {
        PutCloseStartTag(record);
        if (IsEmptyText(text)) return;
        std::wstring section;
        AppendCDATA(section, text);
        Put(record, section);
    });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::WriteText(const wchar_t* text)
{
    return Operation([&](VXComException& record) { PutText(record, text); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementVariant(const wchar_t* name, const vx::com::Variant& value)
{
    return Operation([&](VXComException& record) { PutElementVariant(record, name, value); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementDouble(const wchar_t* name, double value)
{
    return Operation([&](VXComException& record) { PutValueElement(record, name, vx::DoubleToText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementLong(const wchar_t* name, std::int32_t value)
{
    return Operation([&](VXComException& record) { PutValueElement(record, name, LongText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementBool(const wchar_t* name, bool value)
{
    return Operation([&](VXComException& record) { PutValueElement(record, name, BoolText(value)); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::ElementString(const wchar_t* name, const wchar_t* text)
{
    return Operation([&](VXComException& record) { PutElementString(record, name, text); });
}

template <class Interface>
HRESULT VXXMLWriterImpl<Interface>::WriteChars(const wchar_t* chars, std::uint32_t count)
{
    return Operation([&](VXComException& record) {
        record.SetResult(PutChars(chars, count));
        if (Failed(record.hr)) Rethrow(record);
    });
}

template <class Interface>
void VXXMLWriterImpl<Interface>::Put(VXComException& record, std::wstring_view text)
{
    constexpr std::size_t kMaxChunk = std::numeric_limits<std::uint32_t>::max();
    while (!text.empty()) {
        const std::size_t count = std::min(text.size(), kMaxChunk);
        record.SetResult(PutChars(text.data(), static_cast<std::uint32_t>(count)));
        if (Failed(record.hr)) Rethrow(record);
        text.remove_prefix(count);
    }
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutNewLine(VXComException& record, std::int32_t depth)
{
    std::wstring line = L"\n";
    line.append(2 * static_cast<std::size_t>(depth), L' ');
    Put(record, line);
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutCloseStartTag(VXComException& record)
{
    if (!startTagOpen_) return;
    Put(record, L">");
    startTagOpen_ = false;
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutStartElement(VXComException& record, const wchar_t* name)
{
    CheckElementName(record, name);
    PutCloseStartTag(record);
    if (indent_) PutNewLine(record, depth_);
    Put(record, vx::Format(L"<%ls", name));
    ++depth_;
    lastWasEnd_ = false;
    startTagOpen_ = true;
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutEndElement(VXComException& record, const wchar_t* name)
{
    if (depth_ == 0) ThrowVXComException(record, E_FAIL, L"Cannot close more XML elements than are currently open");
    CheckElementName(record, name);
    const bool afterEnd = lastWasEnd_;
    --depth_;
    lastWasEnd_ = true;
    if (startTagOpen_) {
        startTagOpen_ = false;
        Put(record, L"/>");
        return;
    }
    if (afterEnd && indent_) PutNewLine(record, depth_);
    Put(record, vx::Format(L"</%ls>", name));
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutText(VXComException& record, const wchar_t* text)
{
    PutCloseStartTag(record);
    if (IsEmptyText(text)) return;
    std::wstring escaped;
    EscapeXMLText(escaped, text, XmlEscapeContext::Text);
    Put(record, escaped);
}

// value is written as it is: callers pass numbers or escaped text.
template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttribute(VXComException& record, const wchar_t* name, std::wstring_view value)
{
    if (!startTagOpen_) ThrowVXComException(record, E_FAIL, L"Cannot write attributes outside of an element start");
    if (IsEmptyText(name)) ThrowVXComException(record, E_FAIL, L"An XML Attribute must have a name and a value");
    Put(record, vx::Format(L" %ls=\"%ls\"", name, value));
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttributeText(VXComException& record, const wchar_t* name, const wchar_t* text)
{
    std::wstring escaped;
    EscapeXMLText(escaped, TextOrEmpty(text), XmlEscapeContext::Attribute);
    PutAttribute(record, name, escaped);
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutValueElement(VXComException& record, const wchar_t* name, std::wstring_view value)
{
    CheckElementName(record, name);
    PutCloseStartTag(record);
    if (indent_) PutNewLine(record, depth_);
    Put(record, value.empty() ? vx::Format(L"<%ls/>", name) : vx::Format(L"<%ls>%ls</%ls>", name, value, name));
    lastWasEnd_ = true;
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutElementString(VXComException& record, const wchar_t* name, const wchar_t* text)
{
    PutStartElement(record, name);
    if (!IsEmptyText(text)) PutText(record, text);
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
    default: record.SetResult(VariantToDouble(value, real, false)); break;
    }
    if (Failed(record.hr)) Rethrow(record);
    if (category == vx::com::VT_I4) return LongText(number);
    return category == vx::com::VT_BOOL ? BoolText(truth) : vx::DoubleToText(real);
}

vx::com::Bstr VariantText(VXComException& record, const vx::com::Variant& value)
{
    vx::com::Bstr text;
    record.SetResult(VariantToBSTR(value, text));
    if (Failed(record.hr)) Rethrow(record);
    return text;
}

bool IsScalarCategory(vx::com::VARTYPE category)
{
    return category == vx::com::VT_I4 || category == vx::com::VT_R8 || category == vx::com::VT_DATE ||
           category == vx::com::VT_BOOL;
}

} // namespace

template <class Interface>
void VXXMLWriterImpl<Interface>::PutAttributeVariant(VXComException& record, const wchar_t* name,
                                                      const vx::com::Variant& value)
{
    const vx::com::VARTYPE category = VariantCategory(value);
    if (category == vx::com::VT_NULL) return PutAttribute(record, name, L"");
    if (category == vx::com::VT_BSTR) return PutAttributeText(record, name, VariantText(record, value).Get());
    if (IsScalarCategory(category)) return PutAttribute(record, name, ScalarText(record, value, category));
    ThrowVXComException(record, E_FAIL, L"Could not convert attribute value to a string");
}

template <class Interface>
void VXXMLWriterImpl<Interface>::PutElementVariant(VXComException& record, const wchar_t* name,
                                                    const vx::com::Variant& value)
{
    const vx::com::VARTYPE category = VariantCategory(value);
    if (category == vx::com::VT_NULL) return PutElementString(record, name, nullptr);
    if (category == vx::com::VT_BSTR) return PutElementString(record, name, VariantText(record, value).Get());
    if (IsScalarCategory(category)) return PutValueElement(record, name, ScalarText(record, value, category));
    ThrowVXComException(record, E_FAIL, L"Could not convert element value to a string");
}

template class VXXMLWriterImpl<ivxXMLFileWriter>;
