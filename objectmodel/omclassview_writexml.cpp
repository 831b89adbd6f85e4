/*
 * Writes a class view as one ClassView element with its attributes nested inside it as
 * ClassViewAttribute elements. A primary view also carries its parent GUIDs, its visibility and
 * the application texts; a view that extends another leaves these out and writes just the parts
 * common to both kinds. The GUIDs and flags go into the start tag, so they are written ahead of
 * the child elements.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omclassview.h"
#include "objectmodel/omxmlhelpers.h"

namespace {

// The two parent GUIDs are the link of a node view to the view and attribute that lead to it; for
// legacy libraries LinkNodeView sets them during the upgrade.
void WritePrimaryViewAttributes(const COMClassView& classView, CheckedXMLWriter& writer)
{
    omxml::WriteGuidAttribute(writer, L"ParentViewGUID", classView.ParentViewGUID);
    omxml::WriteGuidAttribute(writer, L"ParentAttributeGUID", classView.ParentAttributeGUID);
    writer.AttributeBool(L"Visible", classView.Visible);
}

void WriteApplicationTexts(const COMClassView& classView, CheckedXMLWriter& writer)
{
    omxml::WriteTextElement(writer, L"Application", classView.Application);
    omxml::WriteTextElement(writer, L"ApplicationOwner", classView.ApplicationOwner);
    omxml::WriteTextElement(writer, L"ApplicationVersion", classView.ApplicationVersion);
    omxml::WriteEveryText(writer, L"ApplicationClass", classView.ApplicationClasses);
    omxml::WriteTextElement(writer, L"Usage", classView.Usage);
    omxml::WriteTextElement(writer, L"Activity", classView.Activity);
    // Readers have always taken the date; writing it keeps it across a save.
    omxml::WriteTextElement(writer, L"ApplicationDate", classView.ApplicationDate);
}

} // namespace

void WriteXML(COMClassView& classView, CheckedXMLWriter& writer)
{
    writer.StartElement(L"ClassView");
    omxml::WriteIdentity(writer, classView);
    // The order inside this block matters: the first call adds XML attributes to the still open
    // start tag, the second starts the child elements, after which no attribute can be added.
    if (classView.IsPrimary()) {
        WritePrimaryViewAttributes(classView, writer);
        WriteApplicationTexts(classView, writer);
    }
    omxml::WriteTextElement(writer, L"DisplayName", classView.DisplayName);
    omxml::WriteTextElement(writer, L"Description", classView.Description);
    omxml::WriteTextElement(writer, L"CategoryName", classView.CategoryName);
    WriteCustomPropertiesXML(classView.CustomProperties, writer);
    // Attributes are written in vector order, which is the order in which AddAttribute appended
    // them.
    for (const auto& attribute : classView.Attributes) WriteXML(*attribute, writer);
    writer.EndElement(L"ClassView");
}

void WriteXML(COMClassViewAttribute& attribute, CheckedXMLWriter& writer)
{
    writer.StartElement(L"ClassViewAttribute");
    omxml::WriteIdentity(writer, attribute);
    // Is told whether the attribute is primary, because the shape belongs in the start tag and
    // must be finished before CloseStartTag.
    omxml::WriteViewAttributeShape(writer, attribute.IsPrimary(), attribute.Multiplicity, attribute.Type);
    writer.CloseStartTag();
    // EnumName and ClassViewName are written for extending attributes too, unlike the EnumName and
    // ClassName of a composite view attribute, which are kept to primary ones.
    omxml::WriteTextElement(writer, L"EnumName", attribute.EnumName);
    omxml::WriteTextElement(writer, L"ClassViewName", attribute.ClassViewName);
    omxml::WriteTextElement(writer, L"Units", attribute.Units);
    omxml::WriteTextElement(writer, L"DisplayName", attribute.DisplayName);
    omxml::WriteTextElement(writer, L"Description", attribute.Description);
    omxml::WriteTextElement(writer, L"CategoryName", attribute.CategoryName);
    omxml::WriteTextElement(writer, L"HelpText", attribute.HelpText);
    omxml::WriteTextElement(writer, L"QuantityType", attribute.QuantityType);
    WriteCustomPropertiesXML(attribute.CustomProperties, writer);
    writer.EndElement(L"ClassViewAttribute");
}
