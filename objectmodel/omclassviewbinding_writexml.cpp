#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omclassviewbinding.h"
#include "objectmodel/omxmlhelpers.h"

void WriteXML(const COMClassViewBinding& binding, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Implementation");
    omxml::WriteIdentity(writer, binding);
    if (binding.IsPrimary()) {
        writer.AttributeString(L"ClassViewName", binding.ClassViewName.c_str());
        writer.AttributeString(L"CompositeName", binding.CompositeName.c_str());
        writer.AttributeBool(L"MultiMap", binding.MultiMap);
        writer.AttributeBool(L"Read", binding.Read);
        writer.AttributeBool(L"Write", binding.Write);
    }
    for (const auto& mapping : binding.Mappings) WriteXML(*mapping, writer);
    writer.EndElement(L"Implementation");
}

void WriteXML(const COMClassViewMapping& mapping, CheckedXMLWriter& writer)
{
    writer.StartElement(L"ClassViewMapping");
    writer.AttributeString(L"From", mapping.From.c_str());
    writer.AttributeString(L"To", mapping.To.c_str());
    writer.EndElement(L"ClassViewMapping");
}
