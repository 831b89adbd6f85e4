/*
 * Chains itself in front of the installed error display for its lifetime, so displays must be
 * taken down in the reverse order of their installation.
 */
#include "app/countingerrordisplay.h"

#include "globalinclude/errordisplayregistry.h"

CCountingErrorDisplay::CCountingErrorDisplay() : next_(ErrorDisplayRegistry::Install(this)) {}

CCountingErrorDisplay::~CCountingErrorDisplay()
{
    ErrorDisplayRegistry::Install(next_);
}

void CCountingErrorDisplay::Show(std::wstring_view description, WindowHandle owner)
{
    ++count_;
    if (next_ != nullptr) next_->Show(description, owner);
}
