#include "dialogs/findreplacedlg/findreplacedlgrules.h"

#include "classstore/csitemtype.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/textref.h"
#include "search/attributesearch/attributesearchstate.h"
#include "search/replace/applyreplacement.h"
#include "search/replace/foundvalue.h"
#include "search/replace/replacerows.h"
#include "search/replacematches.h"

#include <algorithm>
#include <numeric>

namespace {

// The one field of the search that the property stands for.
void TickFindReplaceField(FindAttributeCriteria& criteria, ReplaceProperty property)
{
    criteria.name = property == ReplaceProperty::Name;
    criteria.displayName = property == ReplaceProperty::DisplayName;
    criteria.description = property == ReplaceProperty::Description;
    criteria.route = property == ReplaceProperty::Route;
}

// The root library and every include below it but compiled class stores; class
// attributes are not followed into the classes they refer to. A line per class
// that says nothing would only bury the log.
AttributeSearchOptions FindReplaceSearchOptions()
{
    AttributeSearchOptions options;
    options.searchSubObjects = true;
    options.logEmptyRoutes = false;
    return options;
}

// Points the rules at the cancel flag of a Find or Replace while it runs, and away
// from it on every way out, so a later cancel never reaches a search that is gone.
class RunningWork {
public:
    RunningWork(bool*& slot, bool& cancel) : slot_(slot) { slot_ = &cancel; }
    ~RunningWork() { slot_ = nullptr; }
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;

private:
    bool*& slot_;
};

} // namespace

FindReplaceDlgRules::FindReplaceDlgRules(CVXClassStore& store, FindReplaceDlgState& state)
    : store_(store), state_(state)
{
}

void FindReplaceDlgRules::Find(const std::wstring& findText, SearchPump pump)
{
    AttributeSearchState search(std::move(pump));
    search.textCriteria.Set(findText.c_str(), state_.wholeWord, state_.regularExpressions);
    TickFindReplaceField(search.textCriteria, state_.property);
    search.options = FindReplaceSearchOptions();
    CFindInfo found;
    bool notAll = false;
    if (COMVXClassLibrary* root = store_.GetRootLibrary()) {
        const RunningWork running(runningCancel_, search.CancelFlag());
        search.SearchLibrary(*root, store_, found, notAll, -1);
    }
    // The rows change only once the search went through or was cancelled.
    rows_.clear();
    for (const CFindEntry& entry : found.GetEntries()) rows_.push_back({entry, {}});
    listed_ = state_.property;
    AddRecent(state_.findHistory, findText.c_str());
}

bool FindReplaceDlgRules::Cancel()
{
    if (runningCancel_ == nullptr) return false;
    *runningCancel_ = true;
    return true;
}

bool FindReplaceDlgRules::Replace(std::span<const std::size_t> rows, const std::wstring& findText,
                                  const std::wstring& replaceText, SearchPump pump)
{
    if (RefuseUnstorableText({replaceText})) return false;
    const ReplacePattern pattern(findText, state_.wholeWord, state_.regularExpressions);
    bool canceled = false;
    const RunningWork running(runningCancel_, canceled);
    ReplaceInRows(store_, listed_, pattern, replaceText, rows_, rows, [&] {
        pump.Step();
        return !canceled;
    });
    AddRecent(state_.replaceHistory, replaceText.c_str());
    return true;
}

bool FindReplaceDlgRules::ReplaceAll(const std::wstring& findText, const std::wstring& replaceText,
                                     SearchPump pump)
{
    std::vector<std::size_t> every(rows_.size());
    std::iota(every.begin(), every.end(), std::size_t{0});
    return Replace(every, findText, replaceText, std::move(pump));
}

void FindReplaceDlgRules::Remove(std::span<const std::size_t> rows)
{
    std::vector<bool> dropped(rows_.size(), false);
    for (const std::size_t row : rows) dropped.at(row) = true;
    std::size_t index = 0;
    std::erase_if(rows_, [&](const FoundRow&) { return dropped[index++]; });
}

void FindReplaceDlgRules::WritePendingValues(std::span<const std::size_t> order)
{
    std::vector<FoundRow> ordered;
    for (const std::size_t row : order) ordered.push_back(rows_.at(row));
    ApplyPendingValues(store_, ordered, listed_);
}

bool FindReplaceDlgRules::HasPendingValue() const { return AnyPendingValue(rows_); }

std::vector<FoundListRow> FindReplaceDlgRules::ListRows() const
{
    std::vector<FoundListRow> list;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const FoundRow& row = rows_[i];
        FoundListRow shown;
        shown.row = i;
        shown.kind = row.entry.location.kind;
        shown.type = TextRef(GetItemTypeName(shown.kind)).view();
        shown.name = row.entry.text;
        shown.in = row.entry.location.constructName;
        shown.currentValue = GetFoundValue(store_, row.entry, listed_).Shown();
        shown.value = row.pending.empty() ? shown.currentValue : row.pending;
        list.push_back(std::move(shown));
    }
    return list;
}
