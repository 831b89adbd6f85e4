/*
 * Reads a binding's texts and flags once, at construction, and writes changed flags back on
 * commit. What the dialog shows is a copy, while the commit goes to the binding again, which must
 * therefore outlive this object.
 */
#include "dialogs/bindingdlg/bindingdlgrules.h"

#include "globalinclude/textref.h"
#include "objectmodel/omclassviewbinding.h"
#include "viewsunits/csclassviewbinding.h"

#include <utility>

namespace {

std::wstring BindingDlgText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

// Writes one flag into the primary when it differs; true when it was written.
bool BindingDlgWriteFlag(COMClassViewBinding& primary, bool COMClassViewBinding::*flag, bool value)
{
    if (primary.*flag == value) return false;
    primary.*flag = value;
    return true;
}

} // namespace

BindingDlgRules::BindingDlgRules(CCSClassViewBinding* binding) : binding_(binding)
{
    // The defaults then stand: empty texts, cleared flags and nothing enabled.
    if (binding_ == nullptr) return;
    name_ = BindingDlgText(binding_->GetName());
    flagsEnabled_ = binding_->AllDefinitionsEditable();
    const COMClassViewBinding* primary = binding_->GetPrimaryDefinition();
    // The name and the enabled state are already set here, so a binding without a primary
    // definition still shows its name.
    if (primary == nullptr) return;
    compositeView_ = std::wstring(primary->CompositeName.view());
    classView_ = std::wstring(primary->ClassViewName.view());
    opening_ = {.read = primary->Read, .write = primary->Write, .multiMap = primary->MultiMap};
}

void BindingDlgRules::Commit(const BindingDlgFlags& entered)
{
    // Asked again instead of relying on the state kept from construction, so a library locked in
    // the meantime is respected.
    if (binding_ == nullptr || !binding_->AllDefinitionsEditable()) return;
    COMClassViewBinding* primary = binding_->GetPrimaryDefinition();
    if (primary == nullptr) return;
    // With Read set at first and Read and Write entered, only Write differs: one flag is written
    // and the definition is marked once.
    for (auto [flag, value] : {std::pair{&COMClassViewBinding::Read, entered.read},
                               std::pair{&COMClassViewBinding::Write, entered.write},
                               std::pair{&COMClassViewBinding::MultiMap, entered.multiMap}}) {
        if (BindingDlgWriteFlag(*primary, flag, value)) primary->SetModified(true);
    }
}
