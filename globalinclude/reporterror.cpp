/*
 * Passes a record's description to the installed display; without one, the description is not even
 * asked for.
 */
#include "globalinclude/reporterror.h"

#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/vxcomexception.h"

void ReportError(VXComException& record, WindowHandle owner)
{
    IErrorDisplay* display = ErrorDisplayRegistry::Current();
    if (display == nullptr) return;
    const vx::com::Bstr description = record.GetDescription();
    display->Show(description.View(), owner);
}
