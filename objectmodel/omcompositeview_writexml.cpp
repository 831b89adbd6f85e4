/*
 * Writes a composite view as a CompositeView element that contains its attributes. Both levels
 * follow one pattern: the identity first, then the details kept to primary definitions, then the
 * parts that an extending definition may carry as well.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omcompositeview.h"
#include "objectmodel/omxmlhelpers.h"

// The MultiMap, Read and Write flags and the Implements records come only from
// legacy files, whose upgrade turns them into bindings; the format has no place
// for them.
void WriteXML(COMCompositeView& compositeView, CheckedXMLWriter& writer)
{
    writer.StartElement(L"CompositeView");
    omxml::WriteIdentity(writer, compositeView);
    // The class is fixed by the primary definition, so an extending view does not name it.
    if (compositeView.IsPrimary()) omxml::WriteTextElement(writer, L"ClassName", compositeView.ClassName);
    omxml::WriteTextElement(writer, L"Description", compositeView.Description);
    omxml::WriteTextElement(writer, L"CategoryName", compositeView.CategoryName);
    for (const auto& attribute : compositeView.Attributes) WriteXML(*attribute, writer);
    writer.EndElement(L"CompositeView");
}

void WriteXML(COMCompositeViewAttribute& attribute, CheckedXMLWriter& writer)
{
    writer.StartElement(L"CompositeViewAttribute");
    omxml::WriteIdentity(writer, attribute);
    // Stays ahead of the text elements below, since XML attributes have to be complete before the
    // first child element.
    omxml::WriteViewAttributeShape(writer, attribute.IsPrimary(), attribute.Multiplicity, attribute.Type);
    // An extending attribute leaves out EnumName and ClassName but can still carry its own
    // QuantityType, Route and descriptive texts.
    if (attribute.IsPrimary()) {
        omxml::WriteTextElement(writer, L"EnumName", attribute.EnumName);
        omxml::WriteTextElement(writer, L"ClassName", attribute.ClassName);
    }
    omxml::WriteTextElement(writer, L"QuantityType", attribute.QuantityType);
    omxml::WriteTextElement(writer, L"Description", attribute.Description);
    omxml::WriteTextElement(writer, L"Route", attribute.Route);
    omxml::WriteTextElement(writer, L"CategoryName", attribute.CategoryName);
    WriteCustomPropertiesXML(attribute.CustomProperties, writer);
    writer.EndElement(L"CompositeViewAttribute");
}
