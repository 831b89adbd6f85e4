#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/stickyerror.h"
#include "globalinclude/vxcomexception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The writing logic of the XML writer, over the derived class's PutChars:
// tags, attributes, escaped text, numbers in the same form in every locale and
// indentation of two blanks per enclosing element. It keeps no document, only
// where it stands in the one being written. The first failure of any call, a
// misuse as much as a failed write, sticks: every later call fails with it.
template <class Interface>
class VXXMLWriterImpl : public Interface {
public:
    [[nodiscard]] HRESULT GetIndent(bool* indent) override;
    [[nodiscard]] HRESULT SetIndent(bool indent) override;
    [[nodiscard]] HRESULT StartDocument() override;
    [[nodiscard]] HRESULT AttributeVariant(const wchar_t* name, const vx::com::Variant& value) override;
    [[nodiscard]] HRESULT AttributeDouble(const wchar_t* name, double value) override;
    [[nodiscard]] HRESULT AttributeLong(const wchar_t* name, std::int32_t value) override;
    [[nodiscard]] HRESULT AttributeBool(const wchar_t* name, bool value) override;
    [[nodiscard]] HRESULT AttributeString(const wchar_t* name, const wchar_t* value) override;
    [[nodiscard]] HRESULT StartElement(const wchar_t* name) override;
    [[nodiscard]] HRESULT EndElement(const wchar_t* name) override;
    [[nodiscard]] HRESULT CloseStartTag() override;
    [[nodiscard]] HRESULT WriteCDATA(const wchar_t* text) override;
    [[nodiscard]] HRESULT WriteText(const wchar_t* text) override;
    [[nodiscard]] HRESULT ElementVariant(const wchar_t* name, const vx::com::Variant& value) override;
    [[nodiscard]] HRESULT ElementDouble(const wchar_t* name, double value) override;
    [[nodiscard]] HRESULT ElementLong(const wchar_t* name, std::int32_t value) override;
    [[nodiscard]] HRESULT ElementBool(const wchar_t* name, bool value) override;
    [[nodiscard]] HRESULT ElementString(const wchar_t* name, const wchar_t* text) override;
    [[nodiscard]] HRESULT WriteChars(const wchar_t* chars, std::uint32_t count) final;

protected:
    VXXMLWriterImpl() = default;
    ~VXXMLWriterImpl() override = default;

    // Writes count characters to the destination as they are: the derived
    // class's part of WriteChars.
    [[nodiscard]] virtual HRESULT PutChars(const wchar_t* chars, std::uint32_t count) = 0;

    // Runs one call in its own method frame unless an earlier call failed; its
    // failure sticks.
    template <class Body>
    [[nodiscard]] HRESULT Frame(VXComException& record, Body&& body, SourceLocation loc = SourceLocation::Current())
    {
        return sticky_.Run(record, std::forward<Body>(body), loc);
    }
    // Makes a failure of a call run in a frame of its own stick.
    void KeepFailure(const VXComException& record) { sticky_.Keep(record); }
    // A new document: no failure, no open element.
    void StartOver();
    // An element still open leaves a document that cannot be read back.
    void CheckAllEnded(VXComException& record) const;

private:
    // A public call: body runs with the call's own record in a frame.
    template <class Body>
    [[nodiscard]] HRESULT Operation(Body&& body);

    // Writes through PutChars; its failure is raised again with its own text.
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
    StickyError sticky_;
};
