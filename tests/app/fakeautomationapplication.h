#pragma once

#include "app/automation/automationapplication.h"
#include "app/startup/vxbxrapp.h"
#include "support/scoped_temp_folder.h"

#include <QSettings>

#include <memory>
#include <string>
#include <vector>

// An application that only remembers what its automation object asked of its
// window, with real document services whose settings live in a file of the
// test's own.
class FakeApplication final : public IAutomationApplication {
public:
    FakeApplication()
        : documents(std::make_unique<QSettings>(QString::fromStdString(settingsFolder.File("settings.ini")),
                                                QSettings::IniFormat))
    {
    }

    bool IsMainWindowVisible() const override { return visible; }
    void ShowMainWindow(bool show) override
    {
        visible = show;
        calls.push_back(show ? L"show" : L"hide");
    }
    void BringMainWindowToFront() override { calls.push_back(L"front"); }
    bool UserHasControl() const override { return userControl; }
    CVXBXRApp& GetDocumentServices() override { return documents; }
    CoVXBXRApp* GetAutomationObject() const override { return linked; }
    void SetAutomationObject(CoVXBXRApp* object) override { linked = object; }

    vxtest::ScopedTempFolder settingsFolder;
    CVXBXRApp documents;
    bool visible = false;
    bool userControl = false;
    std::vector<std::wstring> calls;
    CoVXBXRApp* linked = nullptr;
};
