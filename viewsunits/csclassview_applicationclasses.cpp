/*
 * Sets the application classes of a class view from a comma-separated text or from a ready set.
 * The text form only splits, trims and collects, then hands its set to the list form, which does
 * all the checks and the write. The list is compared with and stored in the primary definition
 * alone, yet other definitions can still cause a refusal.
 */
#include "viewsunits/csclassview.h"

#include "classstore/editrefusal.h"
#include "classstore/trimmedtext.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr wchar_t kNoPrimary[] = L"The application classes of class view %ls cannot be changed: it has no primary "
                                 L"definition in a loaded library";
constexpr wchar_t kNotAllEditable[] = L"The application classes of class view %ls cannot be changed: a library "
                                      L"that defines it cannot be edited";

bool SameNames(const SortedStringSet& a, const SortedStringSet& b)
{
    // Walking both sets in step is enough because they are sorted. A list that differs only in
    // case counts as the same, so the stored spelling stays.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const OwnedString& x, const OwnedString& y) { return vx::EqualNoCase(x.view(), y.view()); });
}

} // namespace

EditResult CCSClassView::SetApplicationClasses(const wchar_t* text)
{
    SortedStringSet list;
    std::wstring_view rest = TextRef(text).view();
    // "A,,b,a" gives the pieces "A", "", "b" and "a": the empty one is skipped and "a" falls to
    // "A", leaving A and b. A text without any piece ends in an empty set, which clears the list.
    while (true) {
        const std::size_t comma = rest.find(L',');
        // The pieces lose what the category setter trims; the set sorts them
        // and keeps the first of names equal without regard to case.
        const OwnedString piece = TrimmedCategoryText(OwnedString(rest.substr(0, comma)).c_str());
        if (!piece.IsEmpty()) list.Add(piece.view());
        if (comma == std::wstring_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return SetApplicationClassList(list);
}

EditResult CCSClassView::SetApplicationClassList(const SortedStringSet& list)
{
    COMClassView* primary = GetPrimaryDefinition();
    if (primary == nullptr) return RefuseEdit(E_FAIL, kNoPrimary, TextRef(GetName()).view());
    if (!AllDefinitionsEditable()) return RefuseEdit(E_ACCESSDENIED, kNotAllEditable, TextRef(GetName()).view());
    if (SameNames(primary->ApplicationClasses, list)) return EditResult::Unchanged;
    primary->ApplicationClasses = list;
    primary->SetModified(true);
    return EditResult::Written;
}
