/*
 * Records the window requests made by code under test, so that a test can read afterwards which
 * item was to be shown, checked or located. Most requests end up in one list in call order, while
 * status texts and openings of the output pane are kept apart. Services with a fixed answer or an
 * empty body leave no record.
 */
#pragma once

#include "shell/imainframeservices.h"
#include "globalinclude/locationobject.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// The main window's services as a result list calls them: every call is
// recorded; the store is whatever the test sets, and ShowOutputPane shows the
// widget the test names (the dock of the pane).
class FakeMainFrameServices final : public IMainFrameServices {
public:
    // The service's name and the arguments it came with. Both LocateItem overloads use the same
    // name, so a test tells them apart by which of item and location is filled.
    struct Call {
        std::string service;
        std::int32_t kind = 0;
        ItemPtr item;
        CLocationObject location;
    };

    // Null until the test sets a store, so code that runs without an open library can be tested
    // too.
    CVXClassStore* GetActiveStore() override { return store; }
    void ShowItemProperties(std::int32_t kind, ItemPtr item) override { calls.push_back({"ShowItemProperties", kind, item, {}}); }
    void ShowPropertiesDialog(std::int32_t kind, ItemPtr item) override { calls.push_back({"ShowPropertiesDialog", kind, item, {}}); }
    void CheckConstruct(std::int32_t kind, ItemPtr item) override { calls.push_back({"CheckConstruct", kind, item, {}}); }
    bool CheckBeforeCompile() override { return true; }
    void OnCheckLibrary() override {}
    void ShowUsage(std::int32_t kind, ItemPtr item) override { calls.push_back({"ShowUsage", kind, item, {}}); }
    bool DeleteItem(std::int32_t, ItemPtr) override { return false; }
    void DuplicateItem(std::int32_t, ItemPtr) override {}
    void LocateItem(std::int32_t kind, ItemPtr item) override { calls.push_back({"LocateItem", kind, item, {}}); }
    void LocateItem(std::int32_t kind, const CLocationObject& location) override
    {
        calls.push_back({"LocateItem", kind, {}, location});
    }
    void OnItemChanged(std::int32_t, ItemPtr) override {}
    // The text is copied into a string of its own, so the record does not depend on the caller's
    // buffer.
    void SetStatusText(std::int32_t pane, std::wstring_view text) override { statusTexts.emplace_back(pane, text); }
    void ShowOutputPane() override
    {
        // Counted even when no pane is set, so a test without widgets can still see the request.
        ++outputPaneShown;
        if (pane != nullptr) pane->show();
    }
    void ShowStatusBar(bool) override {}

    CVXClassStore* store = nullptr;
    // Not owned; it must outlive the last ShowOutputPane call or be set back to null.
    QWidget* pane = nullptr;
    std::vector<Call> calls;
    std::vector<std::pair<std::int32_t, std::wstring>> statusTexts;
    int outputPaneShown = 0;
};

} // namespace vxtest
