/*
 * Writes a unit set as one element, with its identity first, then its texts and custom properties.
 * The order of the calls is the order in the file, so moving one changes the saved bytes.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omunitset.h"
#include "objectmodel/omxmlhelpers.h"

void WriteXML(const COMUnitSet& unitSet, CheckedXMLWriter& writer)
{
    writer.StartElement(L"UnitSet");
    omxml::WriteIdentity(writer, unitSet);
    omxml::WriteTextElement(writer, L"DisplayName", unitSet.DisplayName);
    omxml::WriteTextElement(writer, L"CategoryName", unitSet.CategoryName);
    omxml::WriteTextElement(writer, L"Description", unitSet.Description);
    WriteCustomPropertiesXML(unitSet.CustomProperties, writer);
    writer.EndElement(L"UnitSet");
}
