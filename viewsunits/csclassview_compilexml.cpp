/*
 * Writes a class view as one ClassView element of the compiled XML. The identity comes first and
 * decides how much follows; then come the fields of the primary, the texts and custom properties
 * drawn from all definitions, and last the attributes.
 */
#include "viewsunits/csclassview.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"

namespace {

void WritePrimaryOnly(CheckedXMLWriter& writer, const COMClassView& primary)
{
    WriteCompiledText(writer, L"Application", primary.Application.view());
    WriteCompiledText(writer, L"ApplicationOwner", primary.ApplicationOwner.view());
    WriteCompiledText(writer, L"ApplicationVersion", primary.ApplicationVersion.view());
    omxml::WriteEveryText(writer, L"ApplicationClass", primary.ApplicationClasses);
    WriteCompiledText(writer, L"Usage", primary.Usage.view());
    WriteCompiledText(writer, L"Activity", primary.Activity.view());
}

} // namespace

void CCSClassView::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMClassView* primary = GetPrimaryDefinition();
    // Leaving before the element is started means that a view without a source definition leaves
    // no trace in the output.
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for Class View %ls\n", primary->Name);
    writer.StartElement(L"ClassView");
    const bool reference = WriteCompiledIdentity(writer, *primary);
    // A view written as a reference leaves out its parent links and the primary's own fields, but
    // its common texts, custom properties and attributes still follow.
    if (!reference) {
        omxml::WriteGuidAttribute(writer, L"ParentViewGUID", primary->ParentViewGUID);
        omxml::WriteGuidAttribute(writer, L"ParentAttributeGUID", primary->ParentAttributeGUID);
        WritePrimaryOnly(writer, *primary);
    }
    WriteCompiledCommonTexts(writer, definitions);
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    // Each attribute writes itself while the element is still open, so it ends up nested in its
    // view.
    for (const auto& attribute : attributes_) attribute->CompileXML(writer);
    writer.EndElement(L"ClassView");
}
