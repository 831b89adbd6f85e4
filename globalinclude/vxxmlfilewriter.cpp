/*
 * Writes XML to a file that takes the old one's place only on success. Open settles any file still
 * open, resets the writer and opens the new file; the inherited methods then collect text and hand
 * it to PutChars. Close checks that the elements are ended, delivers the waiting text and commits,
 * or discards the file on failure. File failures go through RaiseFileError, which joins the
 * system's text with a message.
 */
#include "globalinclude/vxxmlfilewriter.h"

#include "globalinclude/stringhelpers.h"
#include "platform/errorinfo.h"

#include <new>
#include <string_view>

// The cause goes onto the thread first, because SetResult picks the error info up from there when
// file_.Error() is a failure; Rethrow then puts the message on top.
template <class... Args>
void VXXMLFileWriter::RaiseFileError(VXComException& record, const wchar_t* format, const Args&... args)
{
    vx::com::ErrorInfoFields cause;
    cause.description = vx::com::Bstr(file_.ErrorText());
    vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(cause)));
    record.SetResult(file_.Error());
    Rethrow(record, format, args...);
}

HRESULT VXXMLFileWriter::CreateInstance(const vx::com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    VXXMLFileWriter* writer = new (std::nothrow) VXXMLFileWriter();
    if (writer == nullptr) return E_OUTOFMEMORY;
    // Keeps the writer alive during the query. On success the caller's reference from
    // QueryInterface outlasts the Release below; on failure the writer goes with it.
    writer->AddRef();
    const HRESULT hr = writer->QueryInterface(iid, out);
    writer->Release();
    return hr;
}

HRESULT VXXMLFileWriter::QueryInterface(const vx::com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    if (iid == IID_ivxXMLFileWriter || iid == IID_ivxXMLWriter || iid == vx::com::kIID_IUnknown) {
        *out = static_cast<ivxXMLFileWriter*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT VXXMLFileWriter::PutChars(const wchar_t* chars, std::uint32_t count)
{
    VXComException record;
    return RunMethod(record, [&] {
        // Comes before the other checks, so writing nothing succeeds even with no file open or a
        // null pointer.
        if (count == 0) return;
        if (!file_.IsOpen()) ThrowVXComException(record, E_FAIL, L"File not opened");
        if (chars == nullptr) ThrowVXComException(record, E_POINTER, nullptr);
        if (Failed(file_.Write(std::wstring_view(chars, count)))) RaiseFileError(record, L"Can't write to file");
    });
}

// Large enough that the cost of handing text on is nothing beside encoding it,
// small enough to stay in the cache while it is encoded.
std::size_t VXXMLFileWriter::HeldCharsLimit() const
{
    constexpr std::size_t kHeldChars = 16 * 1024;
    // Without a file the limit is 0, so text goes to PutChars within the same call and that call
    // reports the missing file.
    return file_.IsOpen() ? kHeldChars : 0;
}

// Closing a file still open may fail; that failure stays the writer's. Once
// the old file is settled, the new content starts without any failure.
HRESULT VXXMLFileWriter::Open(const wchar_t* path, std::int32_t reserved)
{
    VXComException record;
    record.methodName = L"VXXMLFileWriter::Open";
    record.traceLevel = 0;
    const HRESULT hr = RunMethod(record, [&] {
        if (file_.IsOpen()) {
            record.SetResult(Close());
            if (Failed(record.hr)) Rethrow(record);
        }
        // Only after Close, since this drops the waiting text and forgets the pending failure.
        StartOver();
        reserved_ = reserved;
        if (IsEmptyText(path)) ThrowVXComException(record, E_INVALIDARG, L"No filename provided");
        if (Failed(file_.Open(path))) RaiseFileError(record, L"Open failed for %s", path);
    });
    KeepFailure(record);
    return hr;
}

// With a failure pending the new content is dropped, and the old file stays.
HRESULT VXXMLFileWriter::Close()
{
    VXComException record;
    const HRESULT hr = Frame(record, [&] {
        CheckAllEnded(record);
        Deliver(record);
        if (file_.IsOpen() && Failed(file_.Commit())) RaiseFileError(record, L"Can't write to file");
    });
    if (Failed(hr)) file_.Discard();
    return hr;
}

HRESULT CreateXMLFileWriter(const wchar_t* path, std::int32_t reserved, ivxXMLFileWriter** out)
{
    VXComException record;
    return RunMethod(record, [&] {
        CheckOutPointer(record, out);
        *out = nullptr;
        // Owns the writer until Detach, so a failed Open releases it and out stays null.
        vx::com::ComPtr<ivxXMLFileWriter> writer;
        record.SetResult(VXXMLFileWriter::CreateInstance(IID_ivxXMLFileWriter, reinterpret_cast<void**>(writer.ReleaseAndGetAddressOf())));
        if (Failed(record.hr)) Rethrow(record);
        record.SetResult(writer->Open(path, reserved));
        if (Failed(record.hr)) Rethrow(record);
        *out = writer.Detach();
    });
}
