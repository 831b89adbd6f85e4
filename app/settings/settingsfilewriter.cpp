/*
 * Writes a settings tree as XML, depth first, in the layout the reader accepts. An HRESULT passes
 * through the steps: once one fails, the remaining calls are skipped and that first failure is
 * returned, so Close is reached only after a complete tree.
 */
#include "app/settings/settingsfile.h"

#include "globalinclude/vxxmlfilewriter.h"
#include "platform/unknown.h"

namespace {

// Each step stops at the first failure; the writer keeps its text on the thread.
[[nodiscard]] HRESULT WriteValue(ivxXMLWriter& writer, const std::wstring& name, const std::wstring& text)
{
    HRESULT hr = writer.StartElement(L"Value");
    if (Succeeded(hr)) hr = writer.AttributeString(L"Name", name.c_str());
    // An empty text still leaves an element with its Name, which reads back as "" and not as a
    // missing value.
    if (Succeeded(hr) && !text.empty()) hr = writer.WriteText(text.c_str());
    if (Succeeded(hr)) hr = writer.EndElement(L"Value");
    return hr;
}

[[nodiscard]] HRESULT WriteNodeContent(ivxXMLWriter& writer, const SettingsNode& node)
{
    // Values come before child nodes, whatever their mix in the file that was read.
    for (const auto& [name, text] : node.Values()) {
        const HRESULT hr = WriteValue(writer, name, text);
        if (Failed(hr)) return hr;
    }
    for (const auto& child : node.Children()) {
        HRESULT hr = writer.StartElement(L"Node");
        if (Succeeded(hr)) hr = writer.AttributeString(L"Name", child->Name().c_str());
        if (Succeeded(hr)) hr = WriteNodeContent(writer, *child);
        if (Succeeded(hr)) hr = writer.EndElement(L"Node");
        if (Failed(hr)) return hr;
    }
    return S_OK;
}

} // namespace

HRESULT WriteSettingsFile(const std::wstring& path, const SettingsNode& top)
{
    vx::com::ComPtr<ivxXMLFileWriter> writer;
    HRESULT hr = CreateXMLFileWriter(path.c_str(), 0, writer.ReleaseAndGetAddressOf());
    if (Succeeded(hr)) hr = writer->StartDocument();
    if (Succeeded(hr)) hr = writer->StartElement(L"Settings");
    if (Succeeded(hr)) hr = WriteNodeContent(*writer, top);
    if (Succeeded(hr)) hr = writer->EndElement(L"Settings");
    if (Succeeded(hr)) hr = writer->Close();
    return hr;
}
