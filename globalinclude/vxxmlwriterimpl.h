#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/vxcomexception.h"

#include <cstdint>
#include <string>
#include <string_view>

// The writing logic of the XML writer, over the derived class's WriteChars:
// tags, attributes, escaped text, numbers in the same form in every locale and
// indentation of two blanks per enclosing element. It keeps no document, only
// where it stands in the one being written.
template <class Interface>
class VXXMLWriterImpl : public Interface {
public:
    HRESULT GetIndent(bool* indent) override;
    HRESULT SetIndent(bool indent) override;
    HRESULT StartDocument() override;
    HRESULT AttributeVariant(const wchar_t* name, const vx::com::Variant& value) override;
    HRESULT AttributeDouble(const wchar_t* name, double value) override;
    HRESULT AttributeLong(const wchar_t* name, std::int32_t value) override;
    HRESULT AttributeBool(const wchar_t* name, bool value) override;
    HRESULT AttributeString(const wchar_t* name, const wchar_t* value) override;
    HRESULT StartElement(const wchar_t* name) override;
    HRESULT EndElement(const wchar_t* name) override;
    HRESULT CloseStartTag() override;
    HRESULT WriteCDATA(const wchar_t* text) override;
    HRESULT WriteText(const wchar_t* text) override;
    HRESULT ElementVariant(const wchar_t* name, const vx::com::Variant& value) override;
    HRESULT ElementDouble(const wchar_t* name, double value) override;
    HRESULT ElementLong(const wchar_t* name, std::int32_t value) override;
    HRESULT ElementBool(const wchar_t* name, bool value) override;
    HRESULT ElementString(const wchar_t* name, const wchar_t* text) override;

protected:
    VXXMLWriterImpl() = default;
    ~VXXMLWriterImpl() override = default;

private:
    // Writes through WriteChars; its failure is raised again with its own text.
    void Put(VXComException& record, std::wstring_view text);
    void PutNewLine(VXComException& record, std::int32_t depth);
    void PutCloseStartTag(VXComException& record);
    void PutStartElement(VXComException& record, const wchar_t* name);
    void PutEndElement(VXComException& record, const wchar_t* name);
    void PutText(VXComException& record, const wchar_t* text);
    void PutAttribute(VXComException& record, const wchar_t* name, std::wstring_view value);
    void PutAttributeText(VXComException& record, const wchar_t* name, const wchar_t* text);
    void PutValueElement(VXComException& record, const wchar_t* name, std::wstring_view value);
    void PutElementString(VXComException& record, const wchar_t* name, const wchar_t* text);
    void PutAttributeVariant(VXComException& record, const wchar_t* name, const vx::com::Variant& value);
    void PutElementVariant(VXComException& record, const wchar_t* name, const vx::com::Variant& value);

    bool startTagOpen_ = false;  // the ">" of the last start tag is still due
    bool indent_ = true;
    bool lastWasEnd_ = false;    // the last thing written ended an element
    std::int32_t depth_ = 0;     // elements started and not yet ended
};
