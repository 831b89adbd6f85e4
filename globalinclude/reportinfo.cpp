#include "globalinclude/reportinfo.h"

#include "globalinclude/checkmessages.h"

#include <new>
#include <utility>

void CReportInfo::AddReportArgs(CheckMessageId id, const CLocationObject& location, TextRef constructName,
                                std::span<const vx::FormatArg> args)
{
    const CheckMessage* row = FindCheckMessage(id);
    if (row == nullptr) return;
    // Without arguments the construct name is the whole subject of the
    // message; a caller that gives some but too few leaves the rest empty
    // rather than repeating a name that means something else there.
    const std::wstring_view missing = args.empty() ? constructName.view() : std::wstring_view();
    std::wstring message;
    vx::AppendFormatArgs(message, row->format, args, missing);
    Append({location.kind, std::wstring(constructName.view()), row->severity, row->code, std::move(message), location});
}

void CReportInfo::AddReportText(const CLocationObject& location, TextRef constructName, ReportSeverity severity,
                                TextRef code, TextRef message, std::int32_t kind)
{
    Append({kind == kKindOfLocation ? location.kind : kind, std::wstring(constructName.view()), severity,
            std::wstring(code.view()), std::wstring(message.view()), location});
}

void CReportInfo::RemoveAll()
{
    entries_.clear();
    errorCount_ = 0;
}

void CReportInfo::Append(CReportEntry&& entry)
{
    // A line that finds no room is dropped; the report carries on.
    try {
        entries_.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        return;
    }
    if (entries_.back().severity == ReportSeverity::Error) ++errorCount_;
}
