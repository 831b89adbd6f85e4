#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/omxmlhelpers.h"

namespace {

template <class List>
void WriteEach(const List& items, CheckedXMLWriter& writer)
{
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

// Every class first, then the attribute list of each class in the same order,
// so that a reader meets each ClassAttributes element after its class.
void WriteClassesXML(COMVXClassLibrary& library, CheckedXMLWriter& writer)
{
    WriteEach(library.Classes, writer);
    for (const auto& item : library.Classes) WriteAttributesXML(*item, writer);
}

} // namespace

void WriteXML(COMVXClassLibrary& library, CheckedXMLWriter& writer)
{
    writer.StartDocument();
    writer.StartElement(L"VXClassLibrary");
    writer.AttributeString(L"Name", library.Name.c_str());
    writer.AttributeLong(L"Format", library.Format);
    WriteHeaderXML(library, writer);
    WriteEach(library.UnitSets, writer);
    WriteEach(library.QuantityTypes, writer);
    WriteEach(library.Enumerations, writer);
    WriteClassesXML(library, writer);
    WriteEach(library.Associations, writer);
    WriteEach(library.ClassViews, writer);
    WriteEach(library.CompositeViews, writer);
    WriteEach(library.ClassViewBindings, writer);
    writer.EndElement(L"VXClassLibrary");
}

void WriteXML(const COMRevision& revision, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Revision");
    writer.AttributeString(L"Label", revision.Label.c_str());
    writer.AttributeString(L"Name", revision.Name.c_str());
    writer.AttributeString(L"Status", revision.Status.c_str());
    writer.ElementString(L"MappingFile", revision.MappingFile.c_str());
    writer.ElementString(L"Description", revision.Description.c_str());
    writer.ElementString(L"Note", revision.Note.c_str());
    writer.EndElement(L"Revision");
}

void WriteXML(const COMInclude& include, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Include");
    writer.AttributeString(L"Library", include.FileName.c_str());
    writer.EndElement(L"Include");
}
