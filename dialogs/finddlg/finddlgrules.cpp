/*
 * Turns the dialog's check boxes and find text into a search, then runs it into the output pane's
 * own list.
 */
#include "dialogs/finddlg/finddlgrules.h"

#include "globalinclude/findinfo.h"
#include "search/itemsearch/findsearchstate.h"
#include "search/itemsearch/findsummary.h"
#include "shell/ioutputpane.h"

void SetUpFindSearch(FindSearchState& search, const FindDlgFlags& flags, const std::wstring& findText)
{
    search.Criteria().Set(findText.c_str(), IsSet(flags, FindDlgFlag::WholeWord),
                          IsSet(flags, FindDlgFlag::RegularExpression));
    // The values are positional, so their order must match the members of FindItemFields; the
    // kinds below work the same way.
    search.Criteria().SetFields(FindItemFields{
        IsSet(flags, FindDlgFlag::Name),
        IsSet(flags, FindDlgFlag::DisplayName),
        IsSet(flags, FindDlgFlag::Description),
        IsSet(flags, FindDlgFlag::Category),
        IsSet(flags, FindDlgFlag::EnumerationOptions),
    });
    search.Kinds() = FindItemKinds{
        IsSet(flags, FindDlgFlag::Classes),
        IsSet(flags, FindDlgFlag::ClassViews),
        IsSet(flags, FindDlgFlag::CompositeViews),
        IsSet(flags, FindDlgFlag::Enumerations),
    };
}

void RunFindIntoOutput(FindSearchState& search, const CVXClassStore& store, IOutputPane& output,
                       const std::wstring& findText)
{
    output.ClearFindList();
    CFindInfo& found = output.GetFindInfo();
    found.RemoveAll();
    search.SearchClassStore(store, found);
    // Runs after the search, because only then is it known whether the user canceled; hits found
    // until then stay listed.
    CompleteFindList(found, search.IsCanceled(), findText);
    output.FillFindList();
}
