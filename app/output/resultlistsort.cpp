/*
 * Switches on the column number and hands the matching pair of fields to a small helper: numbers
 * order by value, names without regard to case, codes and messages exactly. The case numbers
 * follow the column tables and cell order in resultlisttexts.cpp, so a column moved there has to
 * move here as well.
 */
#include "app/output/resultlistsort.h"

#include "globalinclude/findentry.h"
#include "globalinclude/reportentry.h"
#include "globalinclude/usageentry.h"
#include "platform/nocase.h"

#include <cstdint>
#include <string>

namespace {

template <class T>
int Difference(T a, T b)
{
    // Compared, not subtracted, so values far apart cannot overflow: 3 against 7 gives -1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int Ordinal(const std::wstring& a, const std::wstring& b)
{
    const int result = a.compare(b);
    // compare() promises just a sign, which this narrows to -1, 0 or 1.
    return Difference(result, 0);
}

int Folded(const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b); }

int Severity(const CReportEntry& a, const CReportEntry& b)
{
    return Difference(static_cast<std::int32_t>(a.severity), static_cast<std::int32_t>(b.severity));
}

} // namespace

int CompareReportEntries(const CReportEntry& a, const CReportEntry& b, int column)
{
    switch (column) {
    // Sorts by the kind's number, not by the word shown, so the column need not come out
    // alphabetical.
    case 0: return Difference(a.kind, b.kind);
    case 1: return Folded(a.constructName, b.constructName);
    case 2: return Folded(a.location.constructName, b.location.constructName);
    case 3: return Severity(a, b);
    case 4: return Ordinal(a.code, b.code);
    case 5: return Ordinal(a.message, b.message);
    default: return 0;
    }
}

int CompareUsageEntries(const CUsageEntry& a, const CUsageEntry& b, int column)
{
    switch (column) {
    case 0: return Difference(a.kind, b.kind);
    case 1: return Folded(a.name, b.name);
    case 2: return Folded(a.location.constructName, b.location.constructName);
    case 3: return Ordinal(a.text, b.text);
    default: return 0;
    }
}

int CompareFindEntries(const CFindEntry& a, const CFindEntry& b, int column)
{
    switch (column) {
    case 0: return Difference(a.kind, b.kind);
    case 1: return Folded(a.name, b.name);
    case 2: return Folded(a.text, b.text);
    default: return 0;
    }
}
