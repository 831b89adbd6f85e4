/*
 * Turns a report entry into a printable line, its form chosen by the code.
 */
#include "globalinclude/reportlinetext.h"

#include "platform/format.h"

std::wstring ReportLineText(const CReportEntry& entry)
{
    if (entry.code.empty()) return vx::Format(L"%ls\n", entry.message);
    return vx::Format(L"%ls: %ls: %ls\n", entry.code, entry.constructName, entry.message);
}
