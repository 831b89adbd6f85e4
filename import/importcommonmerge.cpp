/*
 * Merges the texts and custom properties of a source item into an item the target already has,
 * with one template serving twelve item kinds. Each step compares first, then logs the change,
 * then asks GetExtensionForImport for a definition to write to, and calls the setter only if that
 * succeeds. Since the comparison comes first, a source that brings nothing new causes no extension
 * to be made. A refused step does not stop the next.
 */
#include "import/importcommonvalues.h"
#include "import/importcontext.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/csitemtype.h"
#include "classstore/custompropertyedits.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <string>

namespace {

// Texts that are missing and empty count as the same.
bool SameText(const wchar_t* a, const wchar_t* b)
{
    // Case is ignored too, so a text that differs only in case is not written: "Pump" against
    // "PUMP" counts as the same.
    return vx::EqualNoCase(TextRef(a).view(), TextRef(b).view());
}

// One common-property merge of a source item into a target item; the log
// lines name the target by its kind word and its name.
template <class Item>
class CommonPropertyMerge {
public:
    CommonPropertyMerge(const Item& source, Item& target)
        : source_(source), target_(target), kind_(GetItemTypeName(target.GetType())),
          name_(TextRef(target.GetName()).view())
    {
    }

    void DisplayName()
    {
        const wchar_t* wanted = source_.GetDisplayName();
        // An empty source text is no override, so it never clears the target's display name.
        if (IsEmptyText(wanted) || SameText(wanted, target_.GetDisplayName())) return;
        // Logged before the extension is asked for, so a refused write shows both this line and
        // the refusal.
        LogMergeChange(L"Overriding Display Name for %ls %ls\n", kind_, name_);
        if (GetExtensionForImport(source_, target_)) AllowRefusal(target_.SetDisplayName(wanted));
    }

    void CategoryName()
    {
        const wchar_t* wanted = ImportedCategoryName(source_);
        // For a role attribute this compares the associations' categories; the write is then
        // refused, as GetExtensionForImport gives a role attribute no definition.
        if (IsEmptyText(wanted) || SameText(wanted, ImportedCategoryName(target_))) return;
        LogMergeChange(L"Overriding Category Name for %ls %ls\n", kind_, name_);
        if (GetExtensionForImport(source_, target_)) AllowRefusal(target_.SetCategoryName(wanted));
    }

    // A description the target has already is the user's own and stays.
    void Description()
    {
        const wchar_t* wanted = source_.GetDescription();
        if (IsEmptyText(wanted) || !IsEmptyText(target_.GetDescription())) return;
        LogMergeChange(L"Overriding Description for %ls %ls\n", kind_, name_);
        if (GetExtensionForImport(source_, target_)) AllowRefusal(target_.SetDescription(wanted));
    }

    // Properties are only added or changed: one the source lacks stays.
    void CustomProperties()
    {
        // Starts from the target's whole map, so that properties the source lacks are still in the
        // map handed to the setter. With A=1, B=2 in the target and B=3, C=4 in the source, the
        // setter gets A=1, B=3, C=4.
        StringPairMap merged = ImportedCustomProperties(target_);
        bool added = false;
        for (const StringPair& pair : ImportedCustomProperties(source_)) {
            const wchar_t* name = pair.name.c_str();
            const wchar_t* held = CustomPropertyValue(merged, name);
            // The null test keeps apart what SameText would join: a property the target lacks is
            // added even when its source value is empty.
            if (held != nullptr && SameText(held, pair.value.c_str())) continue;
            LogMergeChange(L"Adding custom property (%ls=%ls) to %ls %ls\n", name, pair.value, kind_, name_);
            merged.SetAt(name, pair.value.c_str());
            added = true;
        }
        // One write after the loop carries all the changes, and there is none when nothing
        // differed.
        if (added && GetExtensionForImport(source_, target_)) AllowRefusal(target_.SetCustomProperties(merged));
    }

private:
    const Item& source_;
    Item& target_;
    const wchar_t* kind_;
    std::wstring name_;
};

} // namespace

template <class Item>
void ImportCommonProperties(const ImportContext& context, const Item& source, Item& target)
{
    CommonPropertyMerge<Item> merge(source, target);
    merge.DisplayName();
    if (context.overrideCategoryName) merge.CategoryName();
    if (context.overrideDescription) merge.Description();
    merge.CustomProperties();
}

// The template's body is visible only here, so each kind that callers merge needs its
// instantiation in this list; one left out fails at link time.
template void ImportCommonProperties(const ImportContext&, const CCSUnitSet&, CCSUnitSet&);
template void ImportCommonProperties(const ImportContext&, const CCSQuantityType&, CCSQuantityType&);
template void ImportCommonProperties(const ImportContext&, const CCSUOM&, CCSUOM&);
template void ImportCommonProperties(const ImportContext&, const CCSEnumeration&, CCSEnumeration&);
template void ImportCommonProperties(const ImportContext&, const CCSClass&, CCSClass&);
template void ImportCommonProperties(const ImportContext&, const CCSClassAttribute&, CCSClassAttribute&);
template void ImportCommonProperties(const ImportContext&, const CCSAssociation&, CCSAssociation&);
template void ImportCommonProperties(const ImportContext&, const CCSClassView&, CCSClassView&);
template void ImportCommonProperties(const ImportContext&, const CCSClassViewAttribute&, CCSClassViewAttribute&);
template void ImportCommonProperties(const ImportContext&, const CCSCompositeView&, CCSCompositeView&);
template void ImportCommonProperties(const ImportContext&, const CCSCompositeViewAttribute&,
                                     CCSCompositeViewAttribute&);
template void ImportCommonProperties(const ImportContext&, const CCSClassViewBinding&, CCSClassViewBinding&);
