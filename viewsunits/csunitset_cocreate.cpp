#include "viewsunits/csunitset.h"

// The wrappers of this kind come with its automation interface; until then
// the hand-out of unit sets fails and leaves the item as it is.
HRESULT CCSUnitSet::CreateCoObject(vx::com::ComPtr<ivxCSItem>&) { return E_NOTIMPL; }
