/*
 * Picks the move that belongs to an item's concrete class and runs it between two libraries. The
 * kind drives both the switch and the downcast, so kind and item must agree before anything is
 * touched. The class view alone needs a follow-up on the store.
 */
#include "app/workspace/librarytree/librarytreemove.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/logthresholdguard.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

bool MoveItemToLibrary(CVXClassStore& store, std::int32_t kind, CCSBase& item, COMVXClassLibrary& source,
                       COMVXClassLibrary& target)
{
    // The static_casts below check nothing at run time, so a kind that differs from the item's own
    // type has to stop here.
    if (item.GetType() != kind) return false;
    switch (kind) {
    case ItemClass: static_cast<CCSClass&>(item).MoveToLibrary(source, target); return true;
    case ItemAssociation: static_cast<CCSAssociation&>(item).MoveToLibrary(&source, &target); return true;
    case ItemEnumeration: static_cast<CCSEnumeration&>(item).MoveToLibrary(source, target); return true;
    case ItemCompositeView: static_cast<CCSCompositeView&>(item).MoveToLibrary(source, target); return true;
    case ItemClassView: {
        static_cast<CCSClassView&>(item).MoveToLibrary(source, target);
        // Lives to the end of the block, so it covers Combine but not the move before it.
        const CLogThresholdGuard quiet(LogSeverity::Warning);
        store.Combine();
        return true;
    }
    case ItemQuantityType: static_cast<CCSQuantityType&>(item).MoveToLibrary(source, target); return true;
    case ItemUnitSet: static_cast<CCSUnitSet&>(item).MoveToLibrary(source, target); return true;
    default: return false;
    }
}
