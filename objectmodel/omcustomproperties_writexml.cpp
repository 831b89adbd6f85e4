#include "objectmodel/omlibrarywriter.h"

#include "globalinclude/stringpairmap.h"

void WriteCustomPropertiesXML(const StringPairMap& properties, CheckedXMLWriter& writer)
{
    if (properties.empty()) return;
    writer.StartElement(L"CustomProperties");
    for (const StringPair& pair : properties) {
        writer.StartElement(L"CustomProperty");
        writer.AttributeString(L"Name", pair.name.view());
        writer.AttributeString(L"Value", pair.value.view());
        writer.EndElement(L"CustomProperty");
    }
    writer.EndElement(L"CustomProperties");
}
