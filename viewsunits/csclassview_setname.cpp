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
            attribute->CorrectClassViewName(oldName, newName);
    }
}
