/*
 * Writes the merged unit set as one UnitSet element, with the identity of the primary and the
 * description chosen by LastSourceText.
 */
#include "viewsunits/csunitset.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

void CCSUnitSet::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMUnitSet* primary = GetPrimaryDefinition();
    // Leaves before the log line and the start tag, so a skipped unit set puts no empty element in
    // the output.
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Unit Set %ls\n", primary->Name);
    writer.StartElement(L"UnitSet");
    WriteCompiledIdentity(writer, *primary);
    WriteCompiledText(writer, L"Description", LastSourceText(definitions, &COMUnitSet::Description));
    writer.EndElement(L"UnitSet");
}
