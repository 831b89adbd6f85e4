#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"

#include <string>
#include <vector>

namespace {

constexpr wchar_t kDuplicateName[] = L"The name given is a duplicate name";

// The node attribute of another view that leads to the renamed view follows
// the new name, unless a class store holds it.
void CorrectNodeAttribute(const CCSClassView& view, CCSClassViewAttribute& attribute, const wchar_t* oldName,
                          const wchar_t* newName)
{
    COMClassViewAttribute* primary = attribute.GetPrimaryDefinition();
    if (primary == nullptr || !StringEqualNoCase(primary->ClassViewName.c_str(), oldName)) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    const COMVXClassLibrary* library = LibraryOf(*primary);
    if (library != nullptr && library->Compiled) {
        module.LogMessage(
            LogSeverity::Warning, L"WARNING: Unable to correct Class View Name of Class View attribute %ls::%ls - it is defined in Class "
               L"Store %ls\n",
            view.GetName(), attribute.GetName(), library->Name);
        return;
    }
    module.LogMessage(LogSeverity::Progress, L"Correcting Class View Name of Class View attribute %ls::%ls\n", view.GetName(),
                      attribute.GetName());
    primary->ClassViewName.Assign(newName);
    MarkDefinitionChanged(*primary);
}

} // namespace

EditResult CCSClassView::SetName(const wchar_t* name)
{
    if (StringEqualNoCase(GetName(), name)) return EditResult::Unchanged;
    const CCSClassView* other = store_ != nullptr ? store_->FindItem<CCSClassView>(name) : nullptr;
    if (other != nullptr && other != this) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"%ls\n", kDuplicateName);
        UserPromptRegistry::Current().Notify(kDuplicateName);
        return EditResult::Refused;
    }
    const std::wstring formerName(GetDefinitions().empty() ? TextRef(GetName()).view()
                                                           : GetDefinitions().front()->Name.view());
    const EditResult result = Rename(name);
    if (result != EditResult::Written) return result;
    std::vector<CCSClassViewBinding*> bindings;
    GetBindings(bindings);
    for (CCSClassViewBinding* binding : bindings) binding->CorrectClassViewName(formerName.c_str(), name);
    CorrectNodeAttributesOfOtherViews(formerName.c_str(), name);
    return result;
}

void CCSClassView::CorrectNodeAttributesOfOtherViews(const wchar_t* oldName, const wchar_t* newName) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClassView>()) {
        if (entry.item.get() == this) continue;
        for (const auto& attribute : entry.item->attributes_)
            CorrectNodeAttribute(*entry.item, *attribute, oldName, newName);
    }
}
