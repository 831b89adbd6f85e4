#include "viewsunits/csquantitytype.h"

// The wrappers of this kind come with its automation interface; until then
// the hand-out of quantity types fails and leaves the item as it is.
HRESULT CCSQuantityType::CreateCoObject(vx::com::ComPtr<ivxCSItem>&) { return E_NOTIMPL; }
