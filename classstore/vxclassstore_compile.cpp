/*
 * Writes the combined store as one XML document: a header with version, revisions, includes and
 * source libraries, then the items kind by kind. CVXClassStore::CompileXML opens the file writer
 * and hands it to CompileClassStore, which runs WriteClassStore on a checked writer. Elements nest
 * by hand, so each StartElement needs its EndElement with the same name, in reverse order. The
 * store itself is only read.
 */
#include "classstore/vxclassstore.h"

#include "classstore/allitemkinds.h"
#include "classstore/compileclassstore.h"
#include "classstore/compileform.h"
#include "classstore/searchpath.h"
#include "globalinclude/vxxmlfilewriter.h"
#include "objectmodel/libraryitemword.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"

#include <string_view>
#include <vector>

namespace {

// The precedence list's source libraries, the root first.
std::vector<const COMVXClassLibrary*> SourceLibraries(const CVXClassStore& store)
{
    std::vector<const COMVXClassLibrary*> sources;
    for (const COMVXClassLibrary* library : store.GetPrecedenceList()) {
        if (IsSourceLibrary(library)) sources.push_back(library);
    }
    return sources;
}

// The class store files that the source libraries include, each once whatever
// the case of its name, in the order met.
std::vector<std::wstring_view> CollectIncludes(const std::vector<const COMVXClassLibrary*>& sources)
{
    // The views point into the FileName strings of the includes, so the libraries must not change
    // while the list is in use.
    std::vector<std::wstring_view> taken;
    for (const COMVXClassLibrary* library : sources) {
        for (const auto& include : library->Includes) {
            const std::wstring_view name = include->FileName.view();
            if (!IsCompiledStoreName(name)) continue;
            bool seen = false;
            // The first spelling wins: if the root includes Base.vxcs and a later library
            // BASE.VXCS, only Base.vxcs is written.
            for (std::wstring_view other : taken) seen = seen || vx::EqualNoCase(other, name);
            if (!seen) taken.push_back(name);
        }
    }
    return taken;
}

// The version and the revisions come from the root alone, while the includes are gathered from all
// source libraries, since the compiled file stands for them together.
void WriteHeader(const COMVXClassLibrary& root, const std::vector<const COMVXClassLibrary*>& sources,
                 CheckedXMLWriter& writer)
{
    writer.StartElement(L"Header");
    writer.StartElement(L"Version");
    writer.AttributeLong(L"Major", root.Major);
    writer.AttributeLong(L"Minor", root.Minor);
    writer.EndElement(L"Version");
    for (const auto& revision : root.Revisions) WriteXML(*revision, writer);
    for (std::wstring_view include : CollectIncludes(sources)) {
        writer.StartElement(L"Include");
        writer.AttributeString(L"Library", include);
        writer.EndElement(L"Include");
    }
    for (const COMVXClassLibrary* library : sources) {
        // The root is told apart by address, not by name. Its name is already on the document
        // element, so only the other libraries are listed as sources.
        if (library == &root) continue;
        writer.StartElement(L"SourceLibrary");
        writer.AttributeString(L"Name", library->Name.view());
        writer.AttributeString(L"File", library->GetFileName().view());
        writer.EndElement(L"SourceLibrary");
    }
    writer.EndElement(L"Header");
}

// Entries without an item are passed over, which lets the callbacks take a reference. The file
// order within a kind is the order of the index.
template <class T, class Write>
void WriteEach(const NameIndex<T>& index, Write write)
{
    for (const auto& entry : index) {
        if (entry.item != nullptr) write(*entry.item);
    }
}

// Serves the kinds that need a single pass. For classes the compiler prefers the overload below,
// which is not a template.
template <class T>
void WriteSection(const NameIndex<T>& index, CheckedXMLWriter& writer)
{
    WriteEach(index, [&](T& item) { item.CompileXML(writer); });
}

// Every class first, then the attributes of each class in the same order.
void WriteSection(const NameIndex<CCSClass>& index, CheckedXMLWriter& writer)
{
    WriteEach(index, [&](CCSClass& item) { item.CompileXML(writer); });
    WriteEach(index, [&](CCSClass& item) { item.CompileAttributesXML(writer); });
}

// The order of ItemKinds decides the order of the sections in the file, so reordering that list
// changes the output.
void WriteItems(const CVXClassStore& store, CheckedXMLWriter& writer)
{
    ForEachKind(ItemKinds{}, [&]<class T>(KindTag<T>) { WriteSection(store.Index<T>(), writer); });
}

void WriteClassStore(const CVXClassStore& store, CheckedXMLWriter& writer)
{
    // The store must have a root library by now; its name, format and version become those of the
    // document.
    const COMVXClassLibrary& root = *store.GetRootLibrary();
    writer.StartDocument();
    writer.StartElement(L"VXClassStore");
    writer.AttributeString(L"Name", root.Name.view());
    writer.AttributeLong(L"Format", root.Format);
    WriteHeader(root, SourceLibraries(store), writer);
    WriteItems(store, writer);
    writer.EndElement(L"VXClassStore");
}

} // namespace

HRESULT CompileClassStore(const CVXClassStore& store, ivxXMLFileWriter& writer)
{
    return WriteXMLDocument(writer, &LibraryItemWord,
                            [&](CheckedXMLWriter& checked) { WriteClassStore(store, checked); });
}

// The file writer puts the new file in place only when every write succeeded,
// so a failed compile leaves an earlier class store file as it was.
HRESULT CVXClassStore::CompileXML(const wchar_t* path)
{
    vx::com::ComPtr<ivxXMLFileWriter> writer;
    const HRESULT opened = CreateXMLFileWriter(path, 0, writer.ReleaseAndGetAddressOf());
    if (Failed(opened)) return opened;
    const HRESULT written = CompileClassStore(*this, *writer);
    // Returns the writer's own success code unchanged. Only a failed write goes on to the message
    // that names the path; a failed open has already returned its bare result above.
    if (!Failed(written)) return written;
    VXComException record;
    return RunMethod(record, [&] {
        record.SetResult(written);
        Rethrow(record, L"Could not write the class store file %ls", path);
    });
}
