/*
 * Writes a binding as an Implementation element with its mappings nested in it. The names and
 * flags that define the binding are written for a primary one; an extending binding gives its
 * identity and its mappings.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omclassviewbinding.h"
#include "objectmodel/omxmlhelpers.h"

void WriteXML(const COMClassViewBinding& binding, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Implementation");
    omxml::WriteIdentity(writer, binding);
    if (binding.IsPrimary()) {
        writer.AttributeString(L"ClassViewName", binding.ClassViewName.view());
        writer.AttributeString(L"CompositeName", binding.CompositeName.view());
        writer.AttributeBool(L"MultiMap", binding.MultiMap);
        writer.AttributeBool(L"Read", binding.Read);
        writer.AttributeBool(L"Write", binding.Write);
    }
    for (const auto& mapping : binding.Mappings) WriteXML(*mapping, writer);
    writer.EndElement(L"Implementation");
}

// Writes no GUIDs or Name, since a mapping uses nothing of its base and consists of the two
// attribute names.
void WriteXML(const COMClassViewMapping& mapping, CheckedXMLWriter& writer)
{
    writer.StartElement(L"ClassViewMapping");
    writer.AttributeString(L"From", mapping.From.view());
    writer.AttributeString(L"To", mapping.To.view());
    writer.EndElement(L"ClassViewMapping");
}
