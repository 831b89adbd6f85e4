#include "viewsunits/csenumeration.h"

// The wrappers of this kind come with its automation interface; until then
// the hand-out of enumerations fails and leaves the item as it is.
HRESULT CCSEnumeration::CreateCoObject(vx::com::ComPtr<ivxCSItem>&) { return E_NOTIMPL; }
