#include "objectmodel/omlibraryfilewriter.h"

#include "globalinclude/checkedxmlwriter.h"
#include "globalinclude/vxxmlfilewriter.h"
#include "objectmodel/omlibrarywriter.h"
#include "platform/unknown.h"

#include <string>

HRESULT OMLibraryFileWriter::WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path)
{
    vx::com::ComPtr<ivxXMLFileWriter> writer;
    const HRESULT opened = CreateXMLFileWriter(std::wstring(path).c_str(), 0, writer.ReleaseAndGetAddressOf());
    if (Failed(opened)) return opened;
    return WriteLibraryDocument(library, *writer);
}

HRESULT WriteLibraryDocument(COMVXClassLibrary& library, ivxXMLFileWriter& writer)
{
    return WriteXMLDocument(writer, [&](CheckedXMLWriter& checked) { WriteXML(library, checked); });
}
