#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/stickyerror.h"
#include "globalinclude/vxcomexception.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The writing logic of the XML writer, over the derived class's PutChars:
// tags, attributes, escaped text, numbers in the same form in every locale and
// indentation of two blanks per enclosing element. It keeps no document, only
// where it stands in the one being written. Each call adds what it writes to
// one buffer, kept from call to call, which goes to PutChars once it holds more
// than the derived class lets wait (HeldCharsLimit): at once unless the derived
// class says otherwise, so that PutChars sees every call's text before the call
// returns. The first failure of any call, a misuse as much as a failed write,
// sticks: every later call fails with it, and nothing more is handed on.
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
    [[nodiscard]] HRESULT AttributeText(const wchar_t* name, std::wstring_view value) override;
    [[nodiscard]] HRESULT ElementText(const wchar_t* name, std::wstring_view text) override;
    [[nodiscard]] HRESULT AttributeText(std::wstring_view name, std::wstring_view value) override;
    [[nodiscard]] HRESULT ElementText(std::wstring_view name, std::wstring_view text) override;
    [[nodiscard]] HRESULT StartElement(std::wstring_view name) override;
    [[nodiscard]] HRESULT EndElement(std::wstring_view name) override;
    [[nodiscard]] HRESULT AttributeLong(std::wstring_view name, std::int32_t value) override;
    [[nodiscard]] HRESULT AttributeBool(std::wstring_view name, bool value) override;
    [[nodiscard]] HRESULT WriteChars(const wchar_t* chars, std::uint32_t count) final;

protected:
    VXXMLWriterImpl() = default;
    ~VXXMLWriterImpl() override = default;

    // Writes count characters to the destination as they are: the derived
    // class's part of WriteChars.
    [[nodiscard]] virtual HRESULT PutChars(const wchar_t* chars, std::uint32_t count) = 0;
    // How many characters may wait before they go to PutChars. None by default:
    // a destination that is written at the end, or that cannot take characters
    // now, must see each call's text, and its failure, in that call.
    virtual std::size_t HeldCharsLimit() const { return 0; }

    // Runs one call in its own method frame unless an earlier call failed; its
    // failure sticks.
    template <class Body>
    [[nodiscard]] HRESULT Frame(VXComException& record, Body&& body, SourceLocation loc = SourceLocation::Current())
    {
        return sticky_.Run(record, std::forward<Body>(body), loc);
    }
    // Makes a failure of a call run in a frame of its own stick.
    void KeepFailure(const VXComException& record) { sticky_.Keep(record); }
    // A new document: no failure, no open element, nothing waiting.
    void StartOver();
    // Hands what waits to PutChars; its failure is raised again with its own text.
    void Deliver(VXComException& record);
    // An element still open leaves a document that cannot be read back.
    void CheckAllEnded(VXComException& record) const;

private:
    // A public call: body adds to the call's buffer, which is written at the end.
    template <class Body>
    [[nodiscard]] HRESULT Operation(Body&& body);

    void PutNewLine(std::int32_t depth);
    void PutCloseStartTag();
    void PutStartElement(VXComException& record, std::wstring_view name);
    void PutEndElement(VXComException& record, std::wstring_view name);
    void PutText(std::wstring_view text);
    void PutAttributeStart(VXComException& record, std::wstring_view name);
    void PutAttribute(VXComException& record, std::wstring_view name, std::wstring_view value);
    void PutAttributeText(VXComException& record, std::wstring_view name, std::wstring_view text);
    void PutValueElement(VXComException& record, std::wstring_view name, std::wstring_view value);
    void PutElementText(VXComException& record, std::wstring_view name, std::wstring_view text);
    void PutAttributeVariant(VXComException& record, std::wstring_view name, const vx::com::Variant& value);
    void PutElementVariant(VXComException& record, std::wstring_view name, const vx::com::Variant& value);

    std::wstring out_;           // what waits for PutChars
    bool startTagOpen_ = false;  // the ">" of the last start tag is still due
    bool indent_ = true;
    bool lastWasEnd_ = false;    // the last thing written ended an element
    std::int32_t depth_ = 0;     // elements started and not yet ended
    StickyError sticky_;
};
