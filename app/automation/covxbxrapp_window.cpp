/*
 * Shows, hides and raises the main window for an automation client. Each member reaches the window
 * through Linked inside RunMethod, so a call after the application has ended raises an error.
 */
#include "app/automation/covxbxrapp.h"

#include "app/automation/automationapplication.h"
#include "globalinclude/vxcomexception.h"

HRESULT CoVXBXRApp::get_Visible(vx::com::VARIANT_BOOL* visible)
{
    VXComException record;
    record.methodName = L"CoVXBXRApp::get_Visible";
    return RunMethod(record, [&] {
        CheckOutPointer(record, visible);
        *visible = Linked(record).IsMainWindowVisible() ? vx::com::VARIANT_TRUE : vx::com::VARIANT_FALSE;
    });
}

HRESULT CoVXBXRApp::put_Visible(vx::com::VARIANT_BOOL visible)
{
    VXComException record;
    record.methodName = L"CoVXBXRApp::put_Visible";
    // VARIANT_TRUE is -1, yet some clients pass 1; comparing with VARIANT_FALSE shows the window
    // for both.
    return RunMethod(record, [&] { Linked(record).ShowMainWindow(visible != vx::com::VARIANT_FALSE); });
}

HRESULT CoVXBXRApp::BringToFront()
{
    // Through the interface, as a client would show the window.
    const HRESULT shown = put_Visible(vx::com::VARIANT_TRUE);
    // A window that could not be shown is not raised, and the client gets put_Visible's own
    // result.
    if (Failed(shown)) return shown;
    VXComException record;
    record.methodName = L"CoVXBXRApp::BringToFront";
    return RunMethod(record, [&] { Linked(record).BringMainWindowToFront(); });
}
