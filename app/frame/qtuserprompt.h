#pragma once

#include "globalinclude/userprompt.h"

#include <QPointer>
#include <QWidget>

// The prompt of a program with a user at the window: message boxes, file
// dialogs and the application's override cursor. Installed only while a user
// has control; otherwise the headless prompt answers.
class QtUserPrompt final : public IUserPrompt {
public:
    // The owner of the boxes and dialogs; null: none.
    explicit QtUserPrompt(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtUserPrompt();
    QtUserPrompt(const QtUserPrompt&) = delete;
    QtUserPrompt& operator=(const QtUserPrompt&) = delete;

    void Notify(std::wstring_view text) override;
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override;
    PromptAnswer Ask(const PromptMessage& message) override;
    std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice) override;
    std::optional<std::wstring> ChooseFileToSave(const FileChoice& choice) override;
    std::optional<std::wstring> ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                           std::wstring_view initial) override;
    void SetWaitCursor(bool busy) override;

private:
    QPointer<QWidget> owner_;
    // Cursors this prompt set and has not restored yet.
    int waitDepth_ = 0;
};
