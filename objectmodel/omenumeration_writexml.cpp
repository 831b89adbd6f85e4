/*
 * Writes an enumeration as an Enumeration element with its options nested inside it in vector
 * order. The closed and store-as-integer flags are written for a primary enumeration; one that
 * extends another contributes texts and options.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omenumeration.h"
#include "objectmodel/omxmlhelpers.h"

void WriteXML(const COMEnumeration& enumeration, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Enumeration");
    omxml::WriteIdentity(writer, enumeration);
    if (enumeration.IsPrimary()) {
        writer.AttributeBool(L"EnumIsClosed", enumeration.EnumIsClosed);
        writer.AttributeBool(L"StoreAsInteger", enumeration.StoreAsInteger);
    }
    omxml::WriteTextElement(writer, L"DisplayName", enumeration.DisplayName);
    omxml::WriteTextElement(writer, L"Description", enumeration.Description);
    omxml::WriteTextElement(writer, L"CategoryName", enumeration.CategoryName);
    for (const auto& option : enumeration.Options) WriteXML(*option, writer);
    writer.EndElement(L"Enumeration");
}

// Makes no difference between primary and extending definitions: an option is written with its
// Name alone and no GUIDs, so name, value and status are present in both cases.
void WriteXML(const COMOption& option, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Option");
    writer.AttributeString(L"Name", option.Name.view());
    writer.AttributeLong(L"IntegerValue", option.IntegerValue);
    writer.AttributeString(L"Status", GetOptionStatusName(option.Status));
    // Name, value and status belong in the start tag, so they must be written before this point.
    writer.CloseStartTag();
    omxml::WriteTextElement(writer, L"Description", option.Description);
    writer.EndElement(L"Option");
}
