/*
 * Carries the dialog's settings into a search, runs it from the start item and finishes the Find
 * list. PrepareFindAttributeSearch must come before RunFindAttributeSearch on the same search
 * state, because the run sets no patterns or options itself. The summary and title texts are built
 * by separate functions that depend only on their arguments.
 */
#include "dialogs/findattributedlg/findattributesearch.h"

#include "globalinclude/findinfo.h"
#include "search/attributesearch/attributesearchstate.h"
#include "search/itemsearch/findsummary.h"
#include "shell/ioutputpane.h"

#include <variant>

namespace {

// The pointer type held in the start selects the search, not its kind number. A null pointer
// matches no branch, so nothing is searched and notAll keeps its value.
void FindAttributeFrom(AttributeSearchState& search, const FindAttributeStart& start, CVXClassStore& store,
                       CFindInfo& list, bool& notAll)
{
    if (auto* const* library = std::get_if<COMVXClassLibrary*>(&start.item); library != nullptr && *library) {
        search.SearchLibrary(**library, store, list, notAll, 0);
    } else if (auto* const* item = std::get_if<CCSClass*>(&start.item); item != nullptr && *item) {
        search.SearchFromClass(**item, list, notAll);
    } else if (auto* const* composite = std::get_if<CCSCompositeView*>(&start.item); composite && *composite) {
        search.SearchFromCompositeView(**composite, list, notAll);
    } else if (auto* const* view = std::get_if<CCSClassView*>(&start.item); view != nullptr && *view) {
        search.SearchFromClassView(**view, list, notAll);
    }
}

} // namespace

void PrepareFindAttributeSearch(AttributeSearchState& search, const FindAttributeMemory& memory,
                                const std::wstring& findText, const std::wstring& typeName)
{
    FindAttributeCriteria& text = search.textCriteria;
    // Compiling the pattern comes first, so an exception for a bad one leaves the type filter and
    // the options as they were.
    text.Set(findText.c_str(), memory.wholeWord, memory.regularExpression);
    text.name = memory.name;
    text.displayName = memory.displayName;
    text.description = memory.description;
    text.category = memory.category;
    text.disciplines = memory.disciplines;
    // Neither the controls nor the memory have a flag for this field, so it is switched off
    // whatever the state held before.
    text.route = false;
    // The remembered type counts only while the filter is on: "Real" with the filter off still
    // gives AttributeTypeNotSet.
    const std::int32_t code = memory.filterByType ? FindAttributeTypeCode(memory.dataType) : AttributeTypeNotSet;
    search.typeCriteria.dataType = static_cast<AttributeType>(code);
    // The same three types that FindAttributeTypeHasName accepts. For "String" the typed type name
    // is ignored, so even a pattern that does not compile raises nothing.
    if (code == AttributeTypeEnumeration || code == AttributeTypeObject || code == AttributeTypeReal) {
        search.typeCriteria.Set(typeName.c_str(), memory.typeWholeWord, memory.typeRegularExpression);
    }
    AttributeSearchOptions& options = search.options;
    options.searchSubObjects = memory.searchSubObjects;
    options.searchInheritance = memory.searchInheritance;
    options.includeAssociations = memory.includeAssociations;
    options.maxSubObjectDepth = memory.maxSubObjectDepth;
    options.searchSubClasses = memory.searchSubClasses;
    options.maxSubClassDepth = memory.maxSubClassDepth;
}

std::wstring FindAttributeSummary(bool canceled, std::size_t count, bool notAll)
{
    std::wstring summary = FindSummaryText(canceled, count);
    // Three matches with part of the search left out read "Search completed - 3 matches found (not
    // all sub-objects have been searched)".
    if (notAll) summary += L" (not all sub-objects have been searched)";
    return summary;
}

// Searching "len" from a class named Pipe gives "len in Pipe"; from a library it gives "len in
// Library", without the library's name.
std::wstring FindAttributeTitle(const std::wstring& findText, const FindAttributeStartName& start)
{
    return start.IsLibrary() ? findText + L" in Library" : findText + L" in " + start.name;
}

void RunFindAttributeSearch(AttributeSearchState& search, const FindAttributeStart& start, CVXClassStore& store,
                            IOutputPane& output, const std::wstring& findText)
{
    // Empties the list's rows and its entries together.
    output.ClearFindList();
    CFindInfo& list = output.GetFindInfo();
    bool notAll = false;
    FindAttributeFrom(search, start, store, list, notAll);
    // The count is taken before the summary is added below, so the summary row is not counted as a
    // match.
    const std::wstring summary = FindAttributeSummary(search.IsCanceled(), list.GetCount(), notAll);
    const std::wstring itemName = start.name.IsLibrary() ? std::wstring() : start.name.name;
    list.AddFound(CLocationObject{}, itemName, summary, start.name.kind);
    list.SetTitle(FindAttributeTitle(findText, start.name));
    // Comes last so that the rows shown include the summary and the title is already set.
    output.FillFindList();
}
