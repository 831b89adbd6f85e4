#pragma once

#include "globalinclude/logpanesink.h"

#include <string_view>

class CFindInfo;
class CReportInfo;
class CUsageInfo;
class QTextCharFormat;

// The Output pane as the main window and the find dialogs use it: three result
// lists that the callers fill and then show, and the log. It is also the log
// pane sink of a run with a window.
class IOutputPane : public ILogPaneSink {
public:
    virtual CReportInfo& GetReportInfo() = 0;
    virtual CUsageInfo& GetUsageInfo() = 0;
    virtual CFindInfo& GetFindInfo() = 0;

    // Show the pane (even when hidden), replace the list's rows with its
    // entries and bring its tab to the front.
    virtual void FillReportList() = 0;
    virtual void FillUsageList() = 0;
    virtual void FillFindList() = 0;

    // Empty the list and its rows together.
    virtual void ClearReportList() = 0;
    virtual void ClearUsageList() = 0;
    virtual void ClearFindList() = 0;

    // Appends to the log with this format (null: black text); the log follows
    // the end unless the user holds a selection there.
    virtual void AppendOutput(std::wstring_view text, bool bringToFront, const QTextCharFormat* format) = 0;

protected:
    ~IOutputPane() = default;
};
