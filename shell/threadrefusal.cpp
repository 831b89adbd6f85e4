/*
 * Hands ReportError a record in which only E_FAIL is set, with the widget as owner.
 */
#include "shell/threadrefusal.h"

#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"

void ShowThreadRefusal(QWidget* owner)
{
    VXComException record;
    record.hr = E_FAIL;
    ReportError(record, static_cast<WindowHandle>(owner));
}
