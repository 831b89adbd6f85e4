/*
 * Puts the program's questions, notices and file choices to the user in modal Qt dialogs. Notify
 * and AskYesNo both go through Ask, which turns the prompt's icon and buttons into Qt's and the
 * pressed button back into an answer. Opening and saving share one file dialog routine that
 * differs by accept mode. The wait cursor is counted, so that this object takes back only what it
 * has set.
 */
#include "app/frame/qtuserprompt.h"

#include "shell/qstringwide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

QString Caption(std::wstring_view caption)
{
    return caption.empty() ? QApplication::applicationDisplayName() : ToQString(caption);
}

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Information: break;
    }
    // Information and any value outside the enumeration end here.
    return QMessageBox::Information;
}

QMessageBox::StandardButtons BoxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    // The box has no Overwrite button of its own: Save stands in, with that text.
    case PromptButtons::OverwriteCancel: return QMessageBox::Save | QMessageBox::Cancel;
    case PromptButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// A box closed without a button (Escape, the window's close) answers as the
// headless prompt would: nothing is written or discarded.
PromptAnswer Answer(int button, PromptButtons buttons)
{
    // Cancel has no case of its own: it reaches the default, and the button set then decides. For
    // YesNoCancel that gives Cancel, for YesNo it would give No.
    switch (button) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Save: return PromptAnswer::Overwrite;
    default: break;
    }
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok
           : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                             : PromptAnswer::Cancel;
}

std::optional<std::wstring> RunFileDialog(QWidget* owner, const FileChoice& choice, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, ToQString(choice.title), ToQString(choice.folder), ToQString(choice.filter));
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet, and so must opening when the choice
    // allows it; otherwise only an existing file can be accepted.
    dialog.setFileMode(mode == QFileDialog::AcceptSave || choice.mayNotExist ? QFileDialog::AnyFile
                                                                              : QFileDialog::ExistingFile);
    // The suffix is added to a typed name that has none.
    dialog.setDefaultSuffix(ToQString(choice.defaultSuffix));
    // Libraries written on other systems keep their names' case: "*.vxcs" must
    // also list "P.VXCS".
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // The name is preselected only when there is one, after the mode and filter are set.
    if (!choice.fileName.empty()) dialog.selectFile(ToQString(choice.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToWide(dialog.selectedFiles().front());
}

} // namespace

QtUserPrompt::~QtUserPrompt()
{
    // Qt keeps override cursors on a stack for the whole application, so those still pushed here
    // would outlast this object.
    for (; waitDepth_ > 0; --waitDepth_) QGuiApplication::restoreOverrideCursor();
}

void QtUserPrompt::Notify(std::wstring_view text) { Ask({text, {}, PromptIcon::Information, PromptButtons::Ok}); }

bool QtUserPrompt::AskYesNo(std::wstring_view text, bool /*defaultAnswer*/)
{
    // The default answer is not used: anything but Yes, closing the box included, counts as no.
    return Ask({text, {}, PromptIcon::Question, PromptButtons::YesNo}) == PromptAnswer::Yes;
}

PromptAnswer QtUserPrompt::Ask(const PromptMessage& message)
{
    QMessageBox box(BoxIcon(message.icon), Caption(message.caption), ToQString(message.text),
                    BoxButtons(message.buttons), owner_);
    if (message.buttons == PromptButtons::OverwriteCancel) {
        // Only the label changes; the button still reports Save, which Answer maps to Overwrite.
        box.button(QMessageBox::Save)->setText(QStringLiteral("Overwrite"));
        // Enter must not overwrite a file by accident, so Cancel is the default.
        box.setDefaultButton(QMessageBox::Cancel);
    }
    return Answer(box.exec(), message.buttons);
}

std::optional<std::wstring> QtUserPrompt::ChooseFileToOpen(const FileChoice& choice)
{
    return RunFileDialog(owner_, choice, QFileDialog::AcceptOpen);
}

std::optional<std::wstring> QtUserPrompt::ChooseFileToSave(const FileChoice& choice)
{
    return RunFileDialog(owner_, choice, QFileDialog::AcceptSave);
}

void QtUserPrompt::SetWaitCursor(bool busy)
{
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Calls nest: busy twice and then not busy once leaves a depth of 1, and the wait cursor
        // stays. A surplus call with false does nothing, so it cannot pop a cursor set elsewhere.
        ++waitDepth_;
    } else if (waitDepth_ > 0) {
        QGuiApplication::restoreOverrideCursor();
        --waitDepth_;
    }
}
