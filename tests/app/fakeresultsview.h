#pragma once

#include "shell/iresultsview.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vxtest {

// A results view that keeps what it was given.
class FakeResultsView final : public IResultsView {
public:
    void SetResultsText(std::wstring newText) override
    {
        if (failOnText) throw std::runtime_error("no room for the text");
        text = std::move(newText);
    }
    void SetFrameTitle(std::wstring title) override { frameTitles.push_back(std::move(title)); }

    std::wstring text;
    std::vector<std::wstring> frameTitles;
    bool failOnText = false;
};

// Opens a new fake view per call, or none when told so.
class FakeResultsViewOpener final : public IResultsViewOpener {
public:
    IResultsView* OpenResultsView(std::wstring_view title) override
    {
        openedTitles.emplace_back(title);
        if (refuse) return nullptr;
        views.push_back(std::make_unique<FakeResultsView>());
        views.back()->failOnText = failOnText;
        return views.back().get();
    }

    std::vector<std::wstring> openedTitles;
    std::vector<std::unique_ptr<FakeResultsView>> views;
    bool refuse = false;
    bool failOnText = false;
};

} // namespace vxtest
