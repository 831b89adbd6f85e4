#include "classstore/csclass.h"

// Classes are handed out once their wrapper exists; until then a hand-out
// fails and leaves the class as it is.
HRESULT CCSClass::CreateCoObject(vx::com::ComPtr<ivxCSItem>&) { return E_NOTIMPL; }
