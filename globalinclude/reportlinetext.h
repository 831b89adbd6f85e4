#pragma once

#include "globalinclude/reportentry.h"

#include <string>

// One line of a check report as text, ending in a line feed: "code: construct:
// message", or the message alone for a summary, which has no code.
std::wstring ReportLineText(const CReportEntry& entry);
