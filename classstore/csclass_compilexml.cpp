/*
 * Writes a class and its own attributes as two separate XML elements. The identity comes from the
 * primary definition, while superclasses, custom properties and the known name are gathered from
 * the source definitions.
 */
#include "classstore/csclass.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

#include <string_view>

using namespace std::string_view_literals;

void CCSClass::CompileXML(CheckedXMLWriter& writer)
{
    const auto& definitions = GetDefinitions();
    const COMClass* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Class %ls\n", primary->Name);
    writer.StartElement(L"Class"sv);
    WriteCompiledIdentity(writer, *primary);
    WriteCompiledCommonTexts(writer, definitions);
    for (const COMClass* definition : definitions) {
        // A superclass that only a non-source definition names is left out of the XML.
        if (!IsSourceDefinition(*definition)) continue;
        omxml::WriteEveryText(writer, L"Superclass"sv, definition->Superclasses);
    }
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    writer.EndElement(L"Class"sv);
}

void CCSClass::CompileAttributesXML(CheckedXMLWriter& writer)
{
    const COMClass* primary = GetPrimaryDefinition();
    // The same condition as in CompileXML, so that the Class element and the ClassAttributes
    // element are written or left out together.
    if (primary == nullptr || !HasSourceDefinition(GetDefinitions())) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for ClassAttributes of %ls\n", primary->Name);
    writer.StartElement(L"ClassAttributes"sv);
    writer.ElementString(L"ClassName"sv, primary->Name.view());
    WriteCompiledText(writer, L"KnownName"sv, LastSourceText(GetDefinitions(), &COMClass::KnownName));
    // Role attributes are not written here, as they belong to an association and not to the class.
    for (const auto& attribute : ownAttributes_) attribute->CompileXML(writer);
    writer.EndElement(L"ClassAttributes"sv);
}
