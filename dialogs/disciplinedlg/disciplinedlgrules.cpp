/*
 * Keeps the dialog's list of names and works out the result of OK, recording the chosen names in
 * the caller's set on the way.
 */
#include "dialogs/disciplinedlg/disciplinedlgrules.h"

#include "globalinclude/sortedstringset.h"
#include "platform/nocase.h"

#include <algorithm>
#include <utility>

DisciplineDlgRules::DisciplineDlgRules(std::vector<std::wstring> disciplines, SortedStringSet& chosenNames)
    : disciplines_(std::move(disciplines)), chosenNames_(chosenNames)
{
}

std::vector<std::wstring> DisciplineDlgRules::OfferedNames() const
{
    std::vector<std::wstring> names;
    names.reserve(chosenNames_.size());
    for (const OwnedString& name : chosenNames_) names.emplace_back(name.view());
    return names;
}

void DisciplineDlgRules::Accept(const std::vector<std::wstring>& rows)
{
    const auto lessNoCase = [](const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b) < 0; };
    // The list is rebuilt from nothing, so rows must not be the vector that Disciplines() returns.
    disciplines_.clear();
    for (const std::wstring& row : rows) {
        if (row.empty()) continue;
        // The insertion point is also the only place an equal name can be: "Piping", "civil",
        // "PIPING" give "civil", "Piping".
        const auto at = std::lower_bound(disciplines_.begin(), disciplines_.end(), row, lessNoCase);
        if (at == disciplines_.end() || !vx::EqualNoCase(*at, row)) disciplines_.insert(at, row);
        chosenNames_.Add(row);
    }
}
