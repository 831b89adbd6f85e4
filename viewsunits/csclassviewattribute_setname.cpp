/*
 * Renames a class view attribute in all of its definitions or in none. The first pass looks for a
 * read-only library before anything is written, because a rename that stopped halfway would leave
 * the definitions under different names. The owning view is told both names last, once the
 * definitions and the item carry the new one.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <string>

namespace {

constexpr wchar_t kNameFromLockedLibrary[] =
    L"The attribute %ls cannot be renamed: the library \"%ls\" (%ls) cannot be edited";

} // namespace

EditResult CCSClassViewAttribute::SetName(const wchar_t* name)
{
    if (IsEmptyText(name)) return RefuseEdit(E_INVALIDARG, kEmptyItemName, TextRef(GetName()).view());
    for (const COMClassViewAttribute* definition : GetDefinitions()) {
        const COMVXClassLibrary* library = LibraryOf(*definition);
        if (!IsLibraryReadOnly(library)) continue;
        return RefuseEdit(E_ACCESSDENIED, kNameFromLockedLibrary, TextRef(GetName()).view(), library->Name.view(),
                          library->GetPath().view());
    }
    const std::wstring oldName(TextRef(GetName()).view());
    // The comparison regards case, so "speed" to "Speed" is a rename and is written.
    if (oldName == name) return EditResult::Unchanged;
    const OwnedString newName(name);
    for (COMClassViewAttribute* definition : GetDefinitions()) {
        definition->Name = newName;
        definition->SetModified(true);
    }
    SetItemName(name);
    if (view_ != nullptr) view_->CorrectMappedAttributeName(oldName.c_str(), name);
    return EditResult::Written;
}
