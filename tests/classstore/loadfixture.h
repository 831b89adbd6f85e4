#pragma once

#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "globalinclude/errordisplay.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/errortext.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/bstr.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// The log as the output pane shows it with every severity let through: one
// entry per line, "[severity] text" without the line feed. Texts written in
// several pieces (the precedence list) make one line.
class LogTranscript {
public:
    LogTranscript() : capture_(LogSeverity::Trace) {}

    std::vector<std::wstring> Lines() const
    {
        std::vector<std::wstring> lines;
        std::wstring open;
        for (const PaneLine& piece : capture_.pane.lines) {
            if (piece.text.empty()) continue;
            if (open.empty()) open = L"[" + std::to_wstring(Severity(piece.colour)) + L"] ";
            for (wchar_t c : piece.text) {
                if (c != L'\n') {
                    open += c;
                    continue;
                }
                lines.push_back(open);
                open = L"[" + std::to_wstring(Severity(piece.colour)) + L"] ";
            }
            if (open.size() <= 4) open.clear();
        }
        if (!open.empty()) lines.push_back(open);
        return lines;
    }

    bool Contains(const std::wstring& line) const
    {
        const std::vector<std::wstring> lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    void Clear() { capture_.pane.lines.clear(); }

private:
    static int Severity(const Rgb& colour)
    {
        if (colour == kRgbRed) return 3;
        if (colour == kRgbGrey) return 1;
        return 2;
    }

    ScopedModuleCapture capture_;
};

// Takes the place of the message box while it lives and keeps every error text.
class RecordingErrorDisplay final : public IErrorDisplay {
public:
    RecordingErrorDisplay() : previous_(ErrorDisplayRegistry::Install(this)) {}
    ~RecordingErrorDisplay() { ErrorDisplayRegistry::Install(previous_); }
    RecordingErrorDisplay(const RecordingErrorDisplay&) = delete;
    RecordingErrorDisplay& operator=(const RecordingErrorDisplay&) = delete;

    void Show(std::wstring_view description, WindowHandle) override
    {
        shown.push_back(std::wstring(GetVXErrorDescription(vx::com::Bstr(description)).View()));
    }

    std::vector<std::wstring> shown;

private:
    IErrorDisplay* previous_;
};

// A user who reads every notice and answers every question with its default.
class RecordingPrompt final : public IUserPrompt {
public:
    RecordingPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~RecordingPrompt() { UserPromptRegistry::Install(previous_); }
    RecordingPrompt(const RecordingPrompt&) = delete;
    RecordingPrompt& operator=(const RecordingPrompt&) = delete;

    void Notify(std::wstring_view text) override { notices.emplace_back(text); }
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override
    {
        questions.emplace_back(text);
        return defaultAnswer;
    }

    std::vector<std::wstring> notices;
    std::vector<std::wstring> questions;

private:
    IUserPrompt* previous_;
};

// A copy of a fixture set of tests/fixtures/stores in a temporary folder, as
// loads may write beside their libraries.
class StoreFixtureCopy {
public:
    explicit StoreFixtureCopy(const std::string& set)
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/stores/" + set, folder_.Path(),
                              std::filesystem::copy_options::recursive);
    }

    std::string File(const std::string& relative) const { return folder_.File(relative); }
    std::wstring WideFile(const std::string& relative) const { return folder_.WideFile(relative); }
    // Where a program of the set would lie, so that its search path is the set's.
    std::wstring ModulePath() const { return WideFile("Suite/bin/vxbxr"); }
    std::wstring SearchFolder() const { return WideFile("WorkspaceLibraries/DataModel"); }

private:
    ScopedTempFolder folder_;
};

// A store whose program lies in the fixture set's Suite/bin, with the log,
// the error display and the user prompt recorded.
class FixtureStoreTest : public ::testing::Test {
protected:
    explicit FixtureStoreTest(const std::string& fixtureSet) : set(fixtureSet)
    {
        store.SetModulePath(set.ModulePath());
    }

    StoreFixtureCopy set;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    CVXClassStore store;
};

inline std::vector<std::wstring> FileNames(const std::vector<COMVXClassLibrary*>& libraries)
{
    std::vector<std::wstring> names;
    for (const COMVXClassLibrary* library : libraries) names.emplace_back(library->GetFileName().view());
    return names;
}

} // namespace vxtest
