#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/vxxmlwriterimpl.h"
#include "platform/textfilewriter.h"
#include "platform/unknown.h"

#include <cstddef>
#include <cstdint>

// The XML writer on a file: UTF-8 with a byte-order mark, CR LF line ends and
// no line break after the last end tag. The file is replaced safely: what is
// written goes to a temporary file, and only a Close without any failure puts it
// in place of the old one. The first failure, of a write or of a misuse, sticks,
// so Close reports it and drops the new content; a writer released without Close
// leaves the old file as it was.
class VXXMLFileWriter final : public vx::com::RefCounted<VXXMLWriterImpl<ivxXMLFileWriter>> {
public:
    // A new writer (indenting, no file open) asked for iid: E_OUTOFMEMORY when it
    // cannot be made, the query's failure when it lacks the interface, and in
    // both cases a null out value.
    [[nodiscard]] static HRESULT CreateInstance(const vx::com::Guid& iid, void** out);

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;

    [[nodiscard]] HRESULT Open(const wchar_t* path, std::int32_t reserved) override;
    [[nodiscard]] HRESULT Close() override;

private:
    VXXMLFileWriter() = default;
    ~VXXMLFileWriter() override = default;

    [[nodiscard]] HRESULT PutChars(const wchar_t* chars, std::uint32_t count) override;
    // While the file is open, the text waits until there is enough of it to
    // encode and write in one go; a failure to write it still sticks, and is
    // reported by the call that hands it on or by Close.
    std::size_t HeldCharsLimit() const override;

    // Raises the file's failure with the message on top and the system's text
    // for the cause beneath it.
    template <class... Args>
    [[noreturn]] void RaiseFileError(VXComException& record, const wchar_t* format, const Args&... args);

    vx::TextFileWriter file_;
    std::int32_t reserved_ = 0;
};

// Makes a writer with the file at path open (Open's rules), handed out with the
// caller holding the only reference; each failure comes back with its own text.
[[nodiscard]] HRESULT CreateXMLFileWriter(const wchar_t* path, std::int32_t reserved, ivxXMLFileWriter** out);
