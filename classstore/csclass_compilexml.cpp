#include "classstore/csclass.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

void CCSClass::CompileXML(CheckedXMLWriter& writer)
{
    const std::vector<COMClass*>& definitions = GetDefinitions();
    const COMClass* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Class %ls\n", primary->Name);
    writer.StartElement(L"Class");
    WriteCompiledIdentity(writer, *primary);
    WriteCompiledCommonTexts(writer, definitions);
    for (const COMClass* definition : definitions) {
        if (!IsSourceDefinition(*definition)) continue;
        omxml::WriteEveryText(writer, L"Superclass", definition->Superclasses);
    }
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    writer.EndElement(L"Class");
}

void CCSClass::CompileAttributesXML(CheckedXMLWriter& writer)
{
    const COMClass* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(GetDefinitions())) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for ClassAttributes of %ls\n", primary->Name);
    writer.StartElement(L"ClassAttributes");
    writer.ElementString(L"ClassName", primary->Name.view());
    WriteCompiledText(writer, L"KnownName", LastSourceText(GetDefinitions(), &COMClass::KnownName));
    for (const auto& attribute : ownAttributes_) attribute->CompileXML(writer);
    writer.EndElement(L"ClassAttributes");
}
