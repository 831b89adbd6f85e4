#pragma once

#include <string>
#include <string_view>

// A results view as its owners fill it: the whole text at once, then the title
// of its frame.
class IResultsView {
public:
    virtual void SetResultsText(std::wstring text) = 0;
    virtual void SetFrameTitle(std::wstring title) = 0;

protected:
    ~IResultsView() = default;
};

// Opens a new results view each time; null when none could be made.
class IResultsViewOpener {
public:
    virtual IResultsView* OpenResultsView(std::wstring_view title) = 0;

protected:
    ~IResultsViewOpener() = default;
};
