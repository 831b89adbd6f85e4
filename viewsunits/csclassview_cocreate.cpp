#include "viewsunits/csclassview.h"

// The wrappers of this kind come with its automation interface; until then
// the hand-out of class views fails and leaves the item as it is.
HRESULT CCSClassView::CreateCoObject(vx::com::ComPtr<ivxCSItem>&) { return E_NOTIMPL; }
