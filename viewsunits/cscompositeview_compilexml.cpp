/*
 * Writes the composite view and its attributes as one XML element, taking identity and class from
 * the primary and the common texts and custom properties from all definitions.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

void CCSCompositeView::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMCompositeView* primary = GetPrimaryDefinition();
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for CompositeView %ls\n", primary->Name);
    writer.StartElement(L"CompositeView");
    // The class name is written just when WriteCompiledIdentity returns false.
    if (!WriteCompiledIdentity(writer, *primary)) WriteCompiledText(writer, L"ClassName", primary->ClassName.view());
    WriteCompiledCommonTexts(writer, definitions);
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    for (const auto& attribute : attributes_) attribute->CompileXML(writer);
    writer.EndElement(L"CompositeView");
}
