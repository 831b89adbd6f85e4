#pragma once

#include "shell/documenttestsupport.h"
#include "fakeoutputpane.h"
#include "fakeworkspacepane.h"
#include "recordinguidialogs.h"

#include "shell/librarydocument.h"
#include "app/frame/mainframe.h"
#include "shell/preferences.h"
#include "shell/updatehint.h"
#include "classstore/vxclassstore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// The main window offscreen with fake panes and dialogs, and a library of
// the main window fixtures open in a document of its own. The libraries are
// copies in a temporary folder, so that deletes and compiles may write.
class MainFrameTest : public ::testing::Test {
protected:
    MainFrameTest()
    {
        for (const char* name : {"Frame.vxcl", "Other.vxcl", "WarningOnly.vxcl"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/stores/ui_mainframe/" + name,
                                       folder.File(name));
        }
        frame.SetOutputPane(&output, nullptr);
        frame.SetWorkspacePane(&workspace, nullptr);
        frame.SetUiDialogs(&dialogs);
        frame.SetPreferences(preferences);
    }

    // Opens the fixture library in a new document that the frame is told of.
    LibraryDocument& Open(const std::string& name)
    {
        auto document = std::make_unique<LibraryDocument>();
        QObject::connect(document.get(), &LibraryDocument::documentChanged, &frame, &CMainFrame::OnDocumentChanged,
                         Qt::DirectConnection);
        QObject::connect(document.get(), &LibraryDocument::updateHint, &frame,
                         [this](const UpdateHint& hint, QObject*) { hints.push_back(hint); });
        EXPECT_TRUE(document->Open(folder.WideFile(name)));
        documents.push_back(std::move(document));
        return *documents.back();
    }

    CVXClassStore& Store() { return documents.back()->GetClassStore(); }
    COMVXClassLibrary* Root() { return Store().GetRootLibrary(); }

    // The texts of the report's rows, in order.
    std::vector<std::wstring> ReportTexts() const
    {
        std::vector<std::wstring> texts;
        for (const CReportEntry& entry : output.report.GetEntries()) texts.push_back(entry.message);
        return texts;
    }

    ScopedTempFolder folder;
    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    Preferences preferences;
    FakeOutputPane output;
    FakeWorkspacePane workspace;
    RecordingUiDialogs dialogs;
    CMainFrame frame;
    std::vector<std::unique_ptr<LibraryDocument>> documents;
    // The update hints the documents sent.
    std::vector<UpdateHint> hints;
};

} // namespace vxtest
