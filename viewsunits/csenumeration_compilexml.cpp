/*
 * Writes the enumeration as one compiled element, provided it has a primary and at least one
 * source definition. The flags come from the primary and are left out of a reference.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

void CCSEnumeration::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMEnumeration* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Enumeration %ls\n", primary->Name);
    writer.StartElement(L"Enumeration");
    if (!WriteCompiledIdentity(writer, *primary)) {
        writer.AttributeBool(L"EnumIsClosed", primary->EnumIsClosed);
        writer.AttributeBool(L"StoreAsInteger", primary->StoreAsInteger);
    }
    WriteCompiledCommonTexts(writer, definitions);
    // Runs from first to last, the reverse of GetOptions, and drops no option for a repeated name.
    for (const COMEnumeration* definition : definitions) {
        if (!IsSourceDefinition(*definition)) continue;
        for (const auto& option : definition->Options) WriteXML(*option, writer);
    }
    writer.EndElement(L"Enumeration");
}
