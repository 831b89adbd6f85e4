/*
 * Builds and reads the error texts that VXComException installs as error info, written as a chain
 * of VXError elements. SetError puts a new element in front of the text so far, after
 * NormalizeErrorInfo has turned a foreign text into elements. SetErrorWithSource starts a fresh
 * text that also names the source, file and line. Each of them ends in CreateErrorInfo, which sets
 * the record and the thread together.
 */
#include "globalinclude/errortext.h"

#include "globalinclude/developertrace.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxcomexception.h"
#include "platform/errorinfo.h"
#include "platform/filepath.h"
#include "platform/format.h"
#include "platform/hresultname.h"
#include "platform/nocase.h"
#include "platform/systemmessage.h"
#include "platform/utf8.h"

#include <optional>
#include <utility>

using vx::com::Bstr;

namespace {

// Recognition uses this form without the trailing blank; building uses the next one, since the
// first attribute follows directly.
constexpr std::wstring_view kElementOpening = L"<VXError";
constexpr std::wstring_view kElementStart = L"<VXError ";
constexpr std::wstring_view kElementEnd = L"/>";
constexpr std::wstring_view kLineBreak = L"\r\n";

std::wstring HexCode(HRESULT hr) { return vx::Format(L"0x%x", hr); }

// Level 3 lies above the trace threshold of 1, so the text reaches an installed sink.
void TraceErrorText(std::wstring_view text) { DeveloperTrace::Instance().Write(3, L'!', text); }

void TraceRaiseSite(const SourceLocation* location)
{
    if (location != nullptr) {
        DeveloperTrace::Instance().WriteAt(location->file, location->line, L"!!!! VXComException Error !!!!");
    }
}

// The system text of hr, set in the activity when the record has one.
std::wstring SystemDescription(HRESULT hr, const wchar_t* activity)
{
    const std::wstring system = vx::com::FormatSystemMessage(hr);
    if (activity == nullptr) return system;
    return vx::Format(L"Error while %ls (%ls)", activity, system);
}

// The folder and file name: the path after its second-last separator.
std::wstring FolderAndFileName(const char* file)
{
    const std::wstring path = vx::Utf8ToWide(file);
    // The scan runs from the end: in a/b/c.cpp it counts the separator before c.cpp, stops at the
    // one before b and returns b/c.cpp. A path with fewer than two separators comes back whole.
    int separatorsSeen = 0;
    for (std::size_t i = path.size(); i > 0; --i) {
        if (vx::IsPathSeparator(path[i - 1]) && ++separatorsSeen == 2) return path.substr(i);
    }
    return path;
}

vx::com::ComPtr<IErrorRecords> RecordsOf(vx::com::IErrorInfo* info)
{
    void* out = nullptr;
    if (info == nullptr || Failed(info->QueryInterface(IErrorRecords::kIID, &out)) || out == nullptr) return nullptr;
    // QueryInterface hands over a reference of its own, so the pointer adopts it without adding
    // another.
    return vx::com::ComPtr<IErrorRecords>::Adopt(static_cast<IErrorRecords*>(out));
}

std::wstring RecordElement(const IErrorRecords& records, std::uint32_t index)
{
    const IErrorRecords::BasicErrorInfo basic = records.GetBasicErrorInfo(index);
    const vx::com::ComPtr<vx::com::IErrorInfo> info = records.GetErrorInfo(index);
    const Bstr description = info ? info->GetDescription() : Bstr();
    const Bstr source = info ? info->GetSource() : Bstr();

    std::wstring element(kElementStart);
    if (!description.IsEmpty()) AppendErrorAttribute(element, L"Desc", description.View());
    if (!source.IsEmpty()) {
        AppendErrorAttribute(element, L"Src", source.View());
    } else {
        // Without a source, the interface id from the record is what tells where the error came
        // from.
        AppendErrorAttribute(element, L"Src", L"OLEDB Interface::" + vx::com::GuidToText(basic.iid));
    }
    AppendErrorAttribute(element, L"HR", HexCode(basic.hr));
    element += kElementEnd;
    return element;
}

// Folds an empty text into the null one, so the snapshot's fields have a single form for nothing
// there.
Bstr NullIfEmpty(Bstr text) { return text.IsEmpty() ? Bstr() : std::move(text); }

// Reads one name="value" pair of an element; false at "/>", at the end or at
// anything malformed.
bool NextAttribute(std::wstring_view text, std::size_t& pos, std::wstring_view& name, std::wstring_view& value)
{
    while (pos < text.size() && IsBlankNoReturn(text[pos])) ++pos;
    if (pos >= text.size() || text.substr(pos).starts_with(kElementEnd)) return false;
    const std::size_t equals = text.find(L'=', pos);
    if (equals == std::wstring_view::npos || equals + 1 >= text.size() || text[equals + 1] != L'"') return false;
    const std::size_t valueStart = equals + 2;
    // AppendErrorAttribute turns quotes inside a value into apostrophes, so the next quote is the
    // closing one. An element end inside a value is passed over here, as it is tested only between
    // attributes.
    const std::size_t closing = text.find(L'"', valueStart);
    if (closing == std::wstring_view::npos) return false;
    // Both results are views into the text and last no longer than it does.
    name = text.substr(pos, equals - pos);
    value = text.substr(valueStart, closing - valueStart);
    pos = closing + 1;
    return true;
}

} // namespace

bool IsVXErrorText(std::wstring_view text)
{
    // The opening has 8 characters, so a text must go on for at least one more to count.
    return text.size() >= 9 && vx::StartsWithNoCase(text, kElementOpening);
}

void AppendErrorAttribute(std::wstring& buffer, std::wstring_view name, std::wstring_view value)
{
    buffer += name;
    buffer += L"=\"";
    // NextAttribute ends a value at the first quote, so a quote kept here would cut the value
    // short and spoil the attributes after it.
    for (wchar_t c : value) buffer += (c == L'"') ? L'\'' : c;
    buffer += L"\" ";
}

void AppendErrorHRESULT(std::wstring& buffer, HRESULT hr)
{
    AppendErrorAttribute(buffer, L"HR", vx::com::HResultName(hr));
}

void AppendErrorRecords(const IErrorRecords& records, std::wstring& buffer)
{
    const std::uint32_t count = records.GetRecordCount();
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::wstring element = RecordElement(records, index);
        TraceErrorText(element);
        if (index > 0) buffer += kLineBreak;
        buffer += element;
    }
}

Bstr GetVXErrorDescription(const Bstr& text)
{
    // A text that does not start as an element is its own description and comes back unchanged.
    if (text.IsNull() || !vx::StartsWithNoCase(text.View(), kElementOpening)) return text;
    const std::wstring_view view = text.View();
    std::size_t pos = kElementOpening.size();
    std::wstring_view name;
    std::wstring_view value;
    while (NextAttribute(view, pos, name, value)) {
        // Reading stops at the end of the first element, so in a chain this is the description of
        // the newest error.
        if (vx::EqualNoCase(name, L"Desc")) return Bstr(value);
    }
    return Bstr(L"");
}

void ErrorInfoSnapshot::Capture(HRESULT result)
{
    // Cleared first, so that a success code or a thread without error info leaves nothing of an
    // earlier capture.
    Clear();
    hr = result;
    if (!Failed(hr)) return;
    // Fetching takes the error info off the thread, as in COM, so another fetch finds none until
    // one is set again.
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return;
    description = NullIfEmpty(info->GetDescription());
    guid = info->GetGUID();
    helpContext = info->GetHelpContext();
    helpFile = NullIfEmpty(info->GetHelpFile());
    source = NullIfEmpty(info->GetSource());
}

void ErrorInfoSnapshot::Clear()
{
    hr = S_OK;
    helpContext = 0;
    guid = vx::com::kNullGuid;
    description.Clear();
    source.Clear();
    helpFile.Clear();
}

// The record's text-building operations.

void VXComException::SetError(const SourceLocation* location, HRESULT result, const std::optional<std::wstring>& message)
{
    // A success code stands for the failure the record already holds; if it holds none either, no
    // element is added below.
    if (!Failed(result)) result = hr;
    Bstr previous = GetDescription();
    // NormalizeErrorInfo describes the earlier error from the record's own hr and error info, so
    // it must run before hr takes the new result at the end.
    if (previous.Length() > 8 && !IsVXErrorText(previous.View())) previous = NormalizeErrorInfo();

    std::wstring text;
    if (Failed(result)) {
        TraceRaiseSite(location);
        // The caller's message comes first, then the description of the error before it, then the
        // system text. A message that is given but empty still counts, and the element then has no
        // Desc.
        std::wstring description;
        if (message) {
            description = *message;
        } else if (const Bstr inner = GetVXErrorDescription(previous); !inner.IsEmpty()) {
            description = inner.View();
        } else {
            description = SystemDescription(result, activity);
        }
        text = kElementStart;
        if (!description.empty()) AppendErrorAttribute(text, L"Desc", description);
        if (activity != nullptr) AppendErrorAttribute(text, L"Activity", activity);
        AppendErrorHRESULT(text, result);
        text += kElementEnd;
        TraceErrorText(text);
        if (!previous.IsEmpty()) text += kLineBreak;
    }
    // The earlier chain follows the new element, which keeps the newest error in front.
    text += previous.View();
    if (!text.empty()) CreateErrorInfo(text, Bstr());
    if (Failed(result)) hr = result;
}

void VXComException::SetErrorWithSource(const SourceLocation* location, HRESULT result,
                                        const std::optional<std::wstring>& message)
{
    // Unlike SetError, a success code leaves the record as it is and does not fall back on its hr.
    if (!Failed(result)) return;
    TraceRaiseSite(location);
    const std::wstring description = message ? *message : SystemDescription(result, activity);
    std::wstring text(kElementStart);
    if (!description.empty()) AppendErrorAttribute(text, L"Desc", description);
    if (methodName != nullptr) AppendErrorAttribute(text, L"Src", methodName);
    if (activity != nullptr) AppendErrorAttribute(text, L"Activity", activity);
    AppendErrorHRESULT(text, result);
    if (location != nullptr && location->file != nullptr) {
        AppendErrorAttribute(text, L"File", FolderAndFileName(location->file));
        AppendErrorAttribute(text, L"Line", vx::Format(L"%d", location->line));
    }
    text += kElementEnd;
    TraceErrorText(text);
    // The earlier text is replaced, not chained behind this element.
    CreateErrorInfo(text, Bstr());
    hr = result;
}

Bstr VXComException::NormalizeErrorInfo()
{
    if (!Failed(hr)) return Bstr();
    const Bstr source = errorInfo ? errorInfo->GetSource() : Bstr();
    std::wstring text;
    const vx::com::ComPtr<IErrorRecords> records = RecordsOf(errorInfo.Get());
    // An object that offers records but has none is treated like a plain error info, by its
    // description.
    if (records && records->GetRecordCount() > 0) {
        AppendErrorRecords(*records, text);
    } else {
        const Bstr description = errorInfo ? errorInfo->GetDescription() : Bstr();
        if (IsVXErrorText(description.View())) return Bstr();
        text = kElementStart;
        AppendErrorAttribute(text, L"Desc",
                             description.IsEmpty() ? vx::com::FormatSystemMessage(hr) : std::wstring(description.View()));
        if (!source.IsEmpty()) AppendErrorAttribute(text, L"Src", source.View());
        AppendErrorHRESULT(text, hr);
        text += kElementEnd;
    }
    TraceErrorText(text);
    Bstr normalized;
    // The original source is passed along, because CreateErrorInfo would otherwise prefer the
    // method name over it.
    CreateErrorInfo(text, source, &normalized);
    return normalized;
}

void VXComException::CreateErrorInfo(std::wstring_view text, const Bstr& source, Bstr* description)
{
    vx::com::ErrorInfoFields fields;
    if (!source.IsEmpty()) {
        fields.source = source;
    } else if (methodName != nullptr) {
        fields.source = Bstr(methodName);
    } else if (errorInfo) {
        // This reads the error info that is replaced further down, so the source has to be settled
        // first.
        fields.source = errorInfo->GetSource();
    }
    // For an empty text the new error info gets no description and the caller's output stays
    // untouched.
    if (!text.empty()) {
        fields.description = Bstr(text);
        if (description != nullptr) *description = fields.description;
    }
    errorInfo = vx::com::CreateErrorInfo(std::move(fields));
    // The thread gets the same object as the record, so whoever fetches the error next sees the
    // text just built.
    vx::com::SetErrorInfo(errorInfo);
}

Bstr VXComException::GetDescription()
{
    Bstr description;
    if (errorInfo) {
        // The thread is asked only when the record has no error info; one with an empty
        // description goes straight to the system text of hr.
        description = errorInfo->GetDescription();
    } else if (const vx::com::ComPtr<vx::com::IErrorInfo> thread = vx::com::GetErrorInfo()) {
        description = thread->GetDescription();
    }
    if (description.IsEmpty() && Failed(hr)) description = Bstr(vx::com::FormatSystemMessage(hr));
    return description;
}
