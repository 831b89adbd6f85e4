#include "viewsunits/cscompositeview.h"

// The wrappers of this kind come with its automation interface; until then
// the hand-out of composite views fails and leaves the item as it is.
HRESULT CCSCompositeView::CreateCoObject(vx::com::ComPtr<ivxCSItem>&) { return E_NOTIMPL; }
