#include "app/frame/qtuserprompt.h"

#include "dialogs/choosers/chooseitem.h"
#include "shell/qstringwide.h"

// The item chooser over the caller's names; OK without a marked row confirms
// no choice.
std::optional<std::wstring> QtUserPrompt::ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                                     std::wstring_view initial)
{
    CChooseItem dialog(names, owner_);
    if (!title.empty()) dialog.setWindowTitle(ToQString(title));
    dialog.SetPresetName(initial);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const ChooseItemRow* chosen = dialog.GetChosen();
    return chosen != nullptr ? chosen->text : std::wstring();
}
