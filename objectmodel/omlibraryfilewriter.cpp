/*
 * Saves a library by opening an XML file writer on the path and running the library's WriteXML
 * through it. A failure to open is returned as it came, while a failure during writing is raised
 * again with the path in its message.
 */
#include "objectmodel/omlibraryfilewriter.h"

#include "globalinclude/checkedxmlwriter.h"
#include "globalinclude/vxxmlfilewriter.h"
#include "objectmodel/libraryitemword.h"
#include "objectmodel/omlibrarywriter.h"
#include "platform/unknown.h"

#include <string>

namespace {

// A refused value names only its item; the message of a failed save names the
// file too.
HRESULT NameFileOnFailure(HRESULT written, std::wstring_view path)
{
    if (!Failed(written)) return written;
    VXComException record;
    return RunMethod(record, [&] {
        record.SetResult(written);
        Rethrow(record, L"Could not save the library file %ls", path);
    });
}

} // namespace

HRESULT OMLibraryFileWriter::WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path)
{
    vx::com::ComPtr<ivxXMLFileWriter> writer;
    // A string_view need not end with a null character, so the path is copied to get a terminated
    // one. The temporary string lives until the call returns.
    const HRESULT opened = CreateXMLFileWriter(std::wstring(path).c_str(), 0, writer.ReleaseAndGetAddressOf());
    if (Failed(opened)) return opened;
    return NameFileOnFailure(WriteLibraryDocument(library, *writer), path);
}

HRESULT WriteLibraryDocument(COMVXClassLibrary& library, ivxXMLFileWriter& writer)
{
    return WriteXMLDocument(writer, &LibraryItemWord, [&](CheckedXMLWriter& checked) { WriteXML(library, checked); });
}
