#pragma once

struct CFindEntry;
struct CReportEntry;
struct CUsageEntry;

// How two entries of a result list order by a column: negative, zero or
// positive. Names and places ignore case (A-Z folded); codes and texts regard
// it, except the Find list's addresses. Any other column compares equal.
int CompareReportEntries(const CReportEntry& a, const CReportEntry& b, int column);
int CompareUsageEntries(const CUsageEntry& a, const CUsageEntry& b, int column);
int CompareFindEntries(const CFindEntry& a, const CFindEntry& b, int column);
