/*
 * Writes an association and its roles as nested XML elements in a fixed order. Each function opens
 * its element, writes the identity, then the child elements, and closes it.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omassociation.h"
#include "objectmodel/omxmlhelpers.h"

void WriteXML(const COMAssociation& association, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Association");
    omxml::WriteIdentity(writer, association);
    omxml::WriteTextElement(writer, L"DisplayName", association.DisplayName);
    omxml::WriteTextElement(writer, L"CategoryName", association.CategoryName);
    omxml::WriteEveryText(writer, L"DisciplineName", association.DisciplineNames);
    omxml::WriteTextElement(writer, L"Description", association.Description);
    // Index order matters: the first Role in the file is role index 0 when it is read.
    for (const COMRole& role : association.Roles) WriteXML(role, writer);
    writer.EndElement(L"Association");
}

void WriteXML(const COMRole& role, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Role");
    omxml::WriteIdentity(writer, role);
    // Multiplicity is an attribute, so it has to be written before CloseStartTag ends the start
    // tag.
    writer.AttributeString(L"Multiplicity", role.Multiplicity.view());
    writer.CloseStartTag();
    omxml::WriteTextElement(writer, L"DisplayName", role.DisplayName);
    omxml::WriteTextElement(writer, L"Description", role.Description);
    omxml::WriteTextElement(writer, L"ClassName", role.ClassName);
    WriteCustomPropertiesXML(role.CustomProperties, writer);
    writer.EndElement(L"Role");
}
