/*
 * Asks for a folder through Qt's file dialog and routes item dialog requests by kind to the
 * runners installed in a map. A runner must be set before its kind is requested; setting one again
 * replaces it.
 */
#include "app/frame/qtuidialogs.h"

#include "shell/qstringwide.h"

#include <utility>

std::optional<std::wstring> QtUiDialogs::ChooseFolder(std::wstring_view title, std::wstring_view initialFolder,
                                                      QWidget* parent)
{
    QFileDialog dialog(parent);
    ConfigureFolderDialog(dialog, title, initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToWide(dialog.selectedFiles().front());
}

ItemDialogResult QtUiDialogs::RunItemDialog(const ItemDialogRequest& request)
{
    const auto at = itemDialogs_.find(request.kind);
    // Looking up with find leaves the map unchanged for an unknown kind; operator[] would insert
    // an empty function, and calling that throws.
    return at != itemDialogs_.end() ? at->second(request) : ItemDialogResult{};
}

void QtUiDialogs::SetItemDialogRunner(std::int32_t kind, ItemDialogRunner runner)
{
    itemDialogs_[kind] = std::move(runner);
}

void QtUiDialogs::ConfigureFolderDialog(QFileDialog& dialog, std::wstring_view title, std::wstring_view initialFolder)
{
    dialog.setWindowTitle(ToQString(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without an initial folder the dialog keeps its own starting directory.
    if (!initialFolder.empty()) dialog.setDirectory(ToQString(initialFolder));
}
