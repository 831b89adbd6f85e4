/*
 * Writes a class view binding as an Implementation element, provided that it has a primary and a
 * source definition. The attributes come before the mappings, since an element's attributes must
 * be written before its content.
 */
#include "viewsunits/csclassviewbinding.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

void CCSClassViewBinding::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Class View Binding %ls\n", primary->Name);
    writer.StartElement(L"Implementation");
    if (!WriteCompiledIdentity(writer, *primary)) {
        writer.AttributeString(L"ClassViewName", primary->ClassViewName.view());
        writer.AttributeString(L"CompositeName", primary->CompositeName.view());
        writer.AttributeBool(L"MultiMap", primary->MultiMap);
        writer.AttributeBool(L"Read", primary->Read);
        writer.AttributeBool(L"Write", primary->Write);
    }
    for (const COMClassViewBinding* definition : definitions) {
        // The primary's attributes are written whichever kind of definition it is, but mappings
        // are taken from source definitions only.
        if (!IsSourceDefinition(*definition)) continue;
        for (const auto& mapping : definition->Mappings) WriteXML(*mapping, writer);
    }
    writer.EndElement(L"Implementation");
}
