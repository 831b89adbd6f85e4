/*
 * Writes the frame of a library document: the root element, the header with its revisions and
 * includes, then one section for each list of definitions. ForEachDefinitionList fixes the order
 * of the sections, and overloads chosen by element type write the entries. A failed writer call
 * leaves by exception, so the end calls after it are skipped.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/omxmlhelpers.h"

namespace {

template <class List>
void WriteEach(const List& items, CheckedXMLWriter& writer)
{
    // Each entry is dereferenced without a test, so the lists must not hold null pointers.
    for (const auto& item : items) WriteXML(*item, writer);
}

void WriteHeaderXML(const COMVXClassLibrary& library, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Header");
    writer.StartElement(L"Version");
    writer.AttributeLong(L"Major", library.Major);
    writer.AttributeLong(L"Minor", library.Minor);
    writer.EndElement(L"Version");
    omxml::WriteTextElement(writer, L"Author", library.Author);
    omxml::WriteTextElement(writer, L"Company", library.Company);
    omxml::WriteTextElement(writer, L"Comments", library.Comments);
    omxml::WriteTextElement(writer, L"Keywords", library.Keywords);
    WriteEach(library.Revisions, writer);
    WriteEach(library.Includes, writer);
    writer.EndElement(L"Header");
}

// The general case. For a list of COMClass the overload below is chosen instead, since a plain
// function wins over a template that matches equally well.
template <class Definition>
void WriteSection(const DefinitionList<Definition>& definitions, CheckedXMLWriter& writer)
{
    WriteEach(definitions, writer);
}

// Every class first, then the attribute list of each class in the same order,
// so that a reader meets each ClassAttributes element after its class.
void WriteSection(const DefinitionList<COMClass>& classes, CheckedXMLWriter& writer)
{
    WriteEach(classes, writer);
    // The const list still gives a mutable COMClass through its unique_ptr, which
    // WriteAttributesXML needs because it takes the class by non-const reference.
    for (const auto& item : classes) WriteAttributesXML(*item, writer);
}

} // namespace

void WriteXML(COMVXClassLibrary& library, CheckedXMLWriter& writer)
{
    writer.StartDocument();
    writer.StartElement(L"VXClassLibrary");
    // Both attributes must come before the header: XML attributes belong to the start tag, ahead
    // of any child element.
    writer.AttributeString(L"Name", library.Name.view());
    writer.AttributeLong(L"Format", library.Format);
    WriteHeaderXML(library, writer);
    ForEachDefinitionList(library, [&writer](const auto& definitions) { WriteSection(definitions, writer); });
    writer.EndElement(L"VXClassLibrary");
}

void WriteXML(const COMRevision& revision, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Revision");
    writer.AttributeString(L"Label", revision.Label.view());
    writer.AttributeString(L"Name", revision.Name.view());
    writer.AttributeString(L"Status", revision.Status.view());
    writer.ElementString(L"MappingFile", revision.MappingFile.view());
    writer.ElementString(L"Description", revision.Description.view());
    writer.ElementString(L"Note", revision.Note.view());
    writer.EndElement(L"Revision");
}

void WriteXML(const COMInclude& include, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Include");
    writer.AttributeString(L"Library", include.FileName.view());
    writer.EndElement(L"Include");
}
