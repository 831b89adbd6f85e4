/*
 * Merges a source quantity type into a target one in four steps: common properties, units, display
 * order and the default unit of each unit set. Units are only added or have their common
 * properties merged, while a differing display order or default is replaced by the source's. Each
 * change is logged first and made only when GetExtensionForImport agrees.
 */
#include "import/importcontext.h"
#include "import/importcopies.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"
#include "import/importunitsetdefaults.h"

#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csuom.h"

#include <algorithm>
#include <vector>

namespace {

// A derived type shows its base type's units, so only two base types merge
// theirs. A unit both have keeps its formula, factor and offset.
void MergeUOMs(const ImportContext& context, const CCSQuantityType& source, CCSQuantityType& target)
{
    if (!source.IsBaseType() || !target.IsBaseType()) return;
    std::vector<CCSUOM*> uoms;
    source.GetUOMs(uoms);
    for (const CCSUOM* uom : uoms) {
        // The target is asked anew for each unit, so the search also covers units added earlier in
        // this loop.
        if (CCSUOM* held = target.FindUOM(uom->GetName())) {
            ImportCommonProperties(context, *uom, *held);
            continue;
        }
        LogMergeChange(L"Adding UOM %ls to Quantity Type %ls\n", uom->GetName(), target.GetName());
        if (!GetExtensionForImport(source, target)) continue;
        if (CCSUOM* made = target.AddUOM(uom->GetName())) CopyUOM(*uom, *made);
    }
}

bool SameOrder(const OwnedStringArray& a, const OwnedStringArray& b)
{
    // Both lengths are compared as well as the names, and position counts: "m, ft" differs from
    // "ft, m" and from "m", but equals "M, FT".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const OwnedString& x, const OwnedString& y) {
        return vx::EqualNoCase(TextRef(x).view(), TextRef(y).view());
    });
}

void MergeDisplayOrder(const CCSQuantityType& source, CCSQuantityType& target)
{
    OwnedStringArray wanted;
    source.GetUOMDisplayOrder(wanted);
    OwnedStringArray held;
    target.GetUOMDisplayOrder(held);
    if (SameOrder(wanted, held)) return;
    LogMergeChange(L"Overriding UOM display order for Quantity Type %ls\n", target.GetName());
    // The source's whole order replaces the target's; the two lists are not interleaved.
    if (GetExtensionForImport(source, target)) AllowRefusal(target.SetUOMDisplayOrder(wanted));
}

// Both defaults are read alike. A source without any unit has no default to
// give, and leaves the target's alone.
void MergeUnitSetDefaults(const CCSQuantityType& source, CCSQuantityType& target)
{
    for (const wchar_t* unitSetName : PairedUnitSetNames(source, target)) {
        const wchar_t* wanted = ImportedDefaultUOM(source, unitSetName);
        // Only the unit names are compared, without regard to case, so a default that is the same
        // in both writes nothing.
        if (IsEmptyText(wanted) || vx::EqualNoCase(wanted, TextRef(ImportedDefaultUOM(target, unitSetName)).view())) {
            continue;
        }
        LogMergeChange(L"Overriding default UOM in Unit Set %ls for Quantity Type %ls\n", unitSetName,
                       target.GetName());
        if (GetExtensionForImport(source, target)) AllowRefusal(target.SetUnitSetUOM(unitSetName, wanted));
    }
}

} // namespace

void MergeQuantityType(const ImportContext& context, const CCSQuantityType& source, CCSQuantityType& target)
{
    ImportCommonProperties(context, source, target);
    // The units go first, so that the display order and the defaults set after them can name units
    // that were just added.
    MergeUOMs(context, source, target);
    MergeDisplayOrder(source, target);
    MergeUnitSetDefaults(source, target);
}
