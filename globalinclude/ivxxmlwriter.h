#pragma once

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <cstdint>
#include <string_view>

// The internal interfaces of the streaming XML writer. Every operation runs in a
// method frame: it returns an HRESULT and leaves its error text as the thread's
// error info. The first failure of any kind, a misuse as much as a failed
// write, sticks: every later call returns it and puts its text back. Texts are
// wide; a null text counts as empty where an operation takes "text or null".

constexpr vx::com::Guid IID_ivxXMLWriter{0x8B027601, 0x2428, 0x11D5, {0xA6, 0xBE, 0x00, 0xA0, 0x24, 0x4B, 0xC6, 0xAA}};
constexpr vx::com::Guid IID_ivxXMLFileWriter{0x8B027602, 0x2428, 0x11D5, {0xA6, 0xBE, 0x00, 0xA0, 0x24, 0x4B, 0xC6, 0xAA}};

class ivxXMLWriter : public vx::com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT GetIndent(bool* indent) = 0;
    [[nodiscard]] virtual HRESULT SetIndent(bool indent) = 0;
    [[nodiscard]] virtual HRESULT StartDocument() = 0;
    [[nodiscard]] virtual HRESULT AttributeVariant(const wchar_t* name, const vx::com::Variant& value) = 0;
    [[nodiscard]] virtual HRESULT AttributeDouble(const wchar_t* name, double value) = 0;
    [[nodiscard]] virtual HRESULT AttributeLong(const wchar_t* name, std::int32_t value) = 0;
    [[nodiscard]] virtual HRESULT AttributeBool(const wchar_t* name, bool value) = 0;
    [[nodiscard]] virtual HRESULT AttributeString(const wchar_t* name, const wchar_t* value) = 0;
    [[nodiscard]] virtual HRESULT StartElement(const wchar_t* name) = 0;
    [[nodiscard]] virtual HRESULT EndElement(const wchar_t* name) = 0;
    [[nodiscard]] virtual HRESULT CloseStartTag() = 0;
    [[nodiscard]] virtual HRESULT WriteCDATA(const wchar_t* text) = 0;
    [[nodiscard]] virtual HRESULT WriteText(const wchar_t* text) = 0;
    [[nodiscard]] virtual HRESULT ElementVariant(const wchar_t* name, const vx::com::Variant& value) = 0;
    [[nodiscard]] virtual HRESULT ElementDouble(const wchar_t* name, double value) = 0;
    [[nodiscard]] virtual HRESULT ElementLong(const wchar_t* name, std::int32_t value) = 0;
    [[nodiscard]] virtual HRESULT ElementBool(const wchar_t* name, bool value) = 0;
    [[nodiscard]] virtual HRESULT ElementString(const wchar_t* name, const wchar_t* text) = 0;
    // AttributeString and ElementString for texts that carry their length. A
    // text ends at its first NUL, as the C-string form of the text would.
    [[nodiscard]] virtual HRESULT AttributeText(const wchar_t* name, std::wstring_view value) = 0;
    [[nodiscard]] virtual HRESULT ElementText(const wchar_t* name, std::wstring_view text) = 0;
    // The calls that the writers of whole files make most, for names that carry
    // their length too, so that no name is counted again.
    [[nodiscard]] virtual HRESULT AttributeText(std::wstring_view name, std::wstring_view value) = 0;
    [[nodiscard]] virtual HRESULT ElementText(std::wstring_view name, std::wstring_view text) = 0;
    [[nodiscard]] virtual HRESULT StartElement(std::wstring_view name) = 0;
    [[nodiscard]] virtual HRESULT EndElement(std::wstring_view name) = 0;
    [[nodiscard]] virtual HRESULT AttributeLong(std::wstring_view name, std::int32_t value) = 0;
    [[nodiscard]] virtual HRESULT AttributeBool(std::wstring_view name, bool value) = 0;
    // Writes count characters as they are: the caller has escaped them.
    [[nodiscard]] virtual HRESULT WriteChars(const wchar_t* chars, std::uint32_t count) = 0;
};

class ivxXMLFileWriter : public ivxXMLWriter {
public:
    // Starts a new content for the file at path; the file is replaced only by a
    // successful Close. The reserved value is kept without effect.
    [[nodiscard]] virtual HRESULT Open(const wchar_t* path, std::int32_t reserved) = 0;
    // Makes what was written the file's content. Fails, leaving the previous file
    // as it was, with the pending failure when any call failed, when an element
    // is still open, or when the file cannot be completed. A new Open clears
    // the failure.
    [[nodiscard]] virtual HRESULT Close() = 0;
};
