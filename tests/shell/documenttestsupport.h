#pragma once

#include "shell/librarydocument.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/errortext.h"
#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/logpanesink.h"
#include "globalinclude/logthresholdguard.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace doctest {

// One message the user was shown, with its buttons.
struct AskedMessage {
    std::wstring text;
    std::wstring caption;
    PromptButtons buttons;

    bool operator==(const AskedMessage&) const = default;
};

inline void PrintTo(const AskedMessage& message, std::ostream* out)
{
    *out << ::testing::PrintToString(message.caption) << " | " << ::testing::PrintToString(message.text) << " ("
         << static_cast<int>(message.buttons) << ")";
}

// A user who answers from a script: each message takes the next answer, each
// file chooser the next file (none: cancelled). A message beyond the script is
// a test failure and answers as a headless run would. whileAsking acts while a
// message is open, as another client of the document could.
class ScriptedPrompt final : public IUserPrompt {
public:
    ScriptedPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~ScriptedPrompt() { UserPromptRegistry::Install(previous_); }
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void Notify(std::wstring_view text) override { asked.push_back({std::wstring(text), {}, PromptButtons::Ok}); }
    bool AskYesNo(std::wstring_view text, bool) override
    {
        return Ask({text, {}, PromptIcon::Question, PromptButtons::YesNo}) == PromptAnswer::Yes;
    }
    PromptAnswer Ask(const PromptMessage& message) override
    {
        asked.push_back({std::wstring(message.text), std::wstring(message.caption), message.buttons});
        if (whileAsking) whileAsking();
        if (message.buttons == PromptButtons::Ok) return PromptAnswer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << std::string(message.text.begin(), message.text.end());
            return HeadlessAnswer(message.buttons);
        }
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice) override { return Choose(choice); }
    std::optional<std::wstring> ChooseFileToSave(const FileChoice& choice) override { return Choose(choice); }
    void SetWaitCursor(bool busy) override
    {
        waitDepth += busy ? 1 : -1;
        if (busy) ++waitCursors;
    }

    // The texts of every message, in order.
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const AskedMessage& message : asked) texts.push_back(message.text);
        return texts;
    }

    std::deque<PromptAnswer> answers;
    std::deque<std::optional<std::wstring>> files;
    std::function<void()> whileAsking;
    std::vector<AskedMessage> asked;
    std::vector<std::wstring> chosenFilters;
    std::vector<std::wstring> chosenNames;
    int waitDepth = 0;
    int waitCursors = 0;

private:
    std::optional<std::wstring> Choose(const FileChoice& choice)
    {
        chosenFilters.emplace_back(choice.filter);
        chosenNames.emplace_back(choice.fileName);
        if (files.empty()) return std::nullopt;
        std::optional<std::wstring> file = files.front();
        files.pop_front();
        return file;
    }

    IUserPrompt* previous_;
};

// The error display: the description of every error shown.
class CapturedErrors final : public IErrorDisplay {
public:
    CapturedErrors() : previous_(ErrorDisplayRegistry::Install(this)) {}
    ~CapturedErrors() { ErrorDisplayRegistry::Install(previous_); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    void Show(std::wstring_view description, WindowHandle) override
    {
        shown.emplace_back(GetVXErrorDescription(vx::com::Bstr(description)).View());
    }

    std::vector<std::wstring> shown;

private:
    IErrorDisplay* previous_;
};

// Every log line that reaches the output pane, whatever its severity.
class CapturedLog final : public ILogPaneSink {
public:
    CapturedLog() : threshold_(LogSeverity::Trace), previous_(CVXBXRModule::Instance().SetLogPaneSink(this)) {}
    ~CapturedLog() { CVXBXRModule::Instance().SetLogPaneSink(previous_); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    void OutputColoredText(std::wstring_view text, bool, Rgb) override { text_ += text; }
    // How often the text was logged.
    int Count(std::wstring_view line) const
    {
        int count = 0;
        for (auto at = text_.find(line); at != std::wstring::npos; at = text_.find(line, at + line.size())) ++count;
        return count;
    }

private:
    std::wstring text_;
    CLogThresholdGuard threshold_;
    ILogPaneSink* previous_;
};

// Writes libraries as the program does, records the paths in order, and fails
// (leaving the file alone) for a file name it is told to.
class RecordingWriter final : public ILibraryFileWriter {
public:
    [[nodiscard]] HRESULT WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path) override
    {
        written.emplace_back(library.GetFileName().view());
        if (library.GetFileName().view() == failFor) {
            VXComException record;
            record.SetErrorFormat(E_FAIL, L"Could not write %ls", path);
            return record.GetResult();
        }
        return real_.WriteLibraryFile(library, path);
    }

    std::wstring failFor;
    std::vector<std::wstring> written;  // file names

private:
    OMLibraryFileWriter real_;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The pump library of the batch fixtures (a root and one include) in a
// temporary folder of its own.
class PumpFiles {
public:
    PumpFiles()
    {
        for (const char* name : {"Pumps.vxcl", "PumpParts.vxci"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/batch/" + name, folder.File(name));
        }
    }
    std::string File(const std::string& name) const { return folder.File(name); }
    std::wstring Path(const std::string& name) const { return folder.WideFile(name); }

    vxtest::ScopedTempFolder folder;
};

} // namespace doctest
