/*
 * Writes a merged association as one XML element, taking identity and roles from the primary and
 * the other parts from all definitions. The early return comes before StartElement, so no element
 * is left open.
 */
#include "classstore/csassociation.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

#include <string_view>

using namespace std::string_view_literals;

void CCSAssociation::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMAssociation* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Association %ls\n", primary->Name);
    writer.StartElement(L"Association"sv);
    const bool reference = WriteCompiledIdentity(writer, *primary);
    WriteCompiledCommonTexts(writer, definitions);
    WriteLastSourceList(writer, L"DisciplineName"sv, definitions, &COMAssociation::DisciplineNames);
    // When WriteCompiledIdentity answers true, the element ends without roles.
    if (!reference) {
        for (const COMRole& role : primary->Roles) WriteXML(role, writer);
    }
    writer.EndElement(L"Association"sv);
}
