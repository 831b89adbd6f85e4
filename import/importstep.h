#pragma once

#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "import/importcontext.h"
#include "import/importtargetlibrary.h"
#include "objectmodel/omvxclasslibrary.h"

#include <string_view>

// The texts of one kind's import step: its skip-key tag and its two lines.
struct ImportStepTexts {
    const wchar_t* tag;
    const wchar_t* copying;
    const wchar_t* noLibrary;
};

// The copy's start: the kind's "Copying" line, then the library the import
// chooses for a copy of the source item. Null, after the kind's severity 3
// line, when there is none or it may not be written.
template <class Item>
COMVXClassLibrary* ChooseCopyLibrary(CVXClassStore& target, const Item& source, const ImportStepTexts& texts,
                                     std::wstring_view shownName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Progress, texts.copying, shownName);
    const COMVXClassLibrary* from = LibraryOf(*source.GetPrimaryDefinition());
    COMVXClassLibrary* library = from != nullptr ? GetImportTargetLibrary(target, *from) : nullptr;
    if (library != nullptr && !library->IsReadOnly()) return library;
    module.LogMessage(LogSeverity::Warning, texts.noLibrary, shownName);
    return nullptr;
}

// The steps every kind shares before its copy: false when the item has no
// primary or no name (a file may leave it out) or the context skips it, or
// after merging it into the target's item of its name.
template <class Item, class Merge>
bool ShouldCopy(const ImportContext& context, CVXClassStore& target, const Item& source, const wchar_t* tag,
                Merge&& merge)
{
    if (source.GetPrimaryDefinition() == nullptr || source.GetName() == nullptr) return false;
    if (context.IsSkipped(tag, source.GetName())) return false;
    Item* existing = target.template FindItem<Item>(source.GetName());
    if (existing == nullptr) return true;
    merge(context, source, *existing);
    return false;
}

// Fills the item the factory made from the source; a factory that refused the
// library is logged as a library that may not be written.
template <class Item, class Copy>
void FillNewItem(Item* made, const Item& source, Copy&& copy, const ImportStepTexts& texts,
                 std::wstring_view shownName)
{
    if (made == nullptr) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, texts.noLibrary, shownName);
        return;
    }
    copy(source, *made);
}
