#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The buttons of a message; the headless prompt answers each set with the
// answer that loses nothing (HeadlessAnswer).
enum class PromptButtons { Ok, YesNo, YesNoCancel, RetryCancel, OkCancel, OverwriteCancel };
enum class PromptIcon { Information, Warning, Question };
enum class PromptAnswer { Ok, Yes, No, Cancel, Retry, Overwrite };

// A message box: its text (line breaks as '\n'), its caption (empty: the
// program's name), its icon and its buttons.
struct PromptMessage {
    std::wstring_view text;
    std::wstring_view caption;
    PromptIcon icon = PromptIcon::Information;
    PromptButtons buttons = PromptButtons::Ok;
};

// A file chooser. The filter lists its choices as "Name (*.x);;Other (*.y)";
// the default suffix is added to a typed name without one.
struct FileChoice {
    std::wstring_view title;
    std::wstring_view filter;
    std::wstring_view defaultSuffix;
    std::wstring_view folder;
    std::wstring_view fileName;
    // Open: a name that does not exist yet may be chosen. Save: always.
    bool mayNotExist = false;
};

// The notices and questions the model puts to the user. The shell installs
// message boxes; unattended runs (batch compile, automation, tests) keep the
// headless prompt, which never waits for anyone.
class IUserPrompt {
public:
    // A notice with an OK button alone; returns once it was seen.
    virtual void Notify(std::wstring_view text) = 0;
    // A question answered yes (true) or no. A prompt that cannot ask anyone
    // answers defaultAnswer, so callers pass the answer that loses nothing.
    virtual bool AskYesNo(std::wstring_view text, bool defaultAnswer) = 0;

    // A message with its caption, icon and buttons; the answer is one of the
    // buttons. A prompt that cannot ask anyone answers HeadlessAnswer.
    virtual PromptAnswer Ask(const PromptMessage& message);
    // The chosen file, or none when the user cancelled (or nobody can choose).
    virtual std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice);
    virtual std::optional<std::wstring> ChooseFileToSave(const FileChoice& choice);
    // "Choose Item": one of the names (shown sorted without regard to case, the
    // initial one selected), an empty text when the user confirmed without a choice,
    // or none when the user cancelled (or nobody can choose).
    virtual std::optional<std::wstring> ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                                   std::wstring_view initial);
    // A long step begins (true) or ends (false); calls nest. See CWaitCursor.
    virtual void SetWaitCursor(bool busy);

protected:
    ~IUserPrompt() = default;
};
