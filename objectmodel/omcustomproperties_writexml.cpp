/*
 * Writes a definition's custom properties as CustomProperty elements, in the map's order, inside
 * one CustomProperties element. An empty map writes nothing, so definitions without properties get
 * no empty wrapper element.
 */
#include "objectmodel/omlibrarywriter.h"

#include "globalinclude/stringpairmap.h"

#include <string_view>

using namespace std::string_view_literals;

void WriteCustomPropertiesXML(const StringPairMap& properties, CheckedXMLWriter& writer)
{
    if (properties.empty()) return;
    writer.StartElement(L"CustomProperties"sv);
    for (const StringPair& pair : properties) {
        writer.StartElement(L"CustomProperty"sv);
        writer.AttributeString(L"Name"sv, pair.name.view());
        writer.AttributeString(L"Value"sv, pair.value.view());
        writer.EndElement(L"CustomProperty"sv);
    }
    writer.EndElement(L"CustomProperties"sv);
}
