#pragma once

#include "globalinclude/checkmessages.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/reportentry.h"
#include "globalinclude/reportseverity.h"
#include "globalinclude/textref.h"
#include "platform/format.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The lines of a consistency check, in the order they were added, with the
// number of errors among them. The checks fill it; the output pane shows it.
class CReportInfo {
public:
    // As a kind argument: take the kind of the location.
    static constexpr std::int32_t kKindOfLocation = -1;

    // Adds the check message with this id (see g_CheckMessages): the row's
    // severity and code, and its format filled with the arguments in order.
    // With no arguments every placeholder shows the construct name; with too
    // few the placeholders left over are empty. An id that the table lacks
    // adds nothing.
    template <class... Args>
    void AddReport(CheckMessageId id, const CLocationObject& location, TextRef constructName, const Args&... args)
    {
        const vx::FormatArg packed[] = {vx::FormatArg(args)..., vx::FormatArg(0)};
        AddReportArgs(id, location, constructName, std::span<const vx::FormatArg>(packed, sizeof...(Args)));
    }
    void AddReportArgs(CheckMessageId id, const CLocationObject& location, TextRef constructName,
                       std::span<const vx::FormatArg> args);

    // Adds a line with these values (the summaries of a check).
    void AddReportText(const CLocationObject& location, TextRef constructName, ReportSeverity severity, TextRef code,
                       TextRef message, std::int32_t kind = kKindOfLocation);

    // Empties the list and the error count; the title stays.
    void RemoveAll();

    std::size_t GetCount() const { return entries_.size(); }
    const CReportEntry& GetAt(std::size_t index) const { return entries_.at(index); }
    std::span<const CReportEntry> GetEntries() const { return entries_; }
    // Lines of severity Error added since the last RemoveAll.
    std::int32_t GetErrorCount() const { return errorCount_; }

    // What the check covered, shown over the results.
    const std::wstring& GetTitle() const { return title_; }
    void SetTitle(TextRef title) { title_ = title.view(); }

private:
    void Append(CReportEntry&& entry);

    std::vector<CReportEntry> entries_;
    std::int32_t errorCount_ = 0;
    std::wstring title_;
};
