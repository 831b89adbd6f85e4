/*
 * The returned check holds the window through a QPointer, which turns null on the window's
 * destruction, and so may outlive it.
 */
#include "app/frame/compilecheck.h"

#include "app/frame/mainframe.h"
#include "shell/storecompilecheck.h"

#include <QPointer>

std::function<bool(CVXClassStore& store)> MainFrameCompileCheck(CMainFrame& frame)
{
    return [window = QPointer<CMainFrame>(&frame)](CVXClassStore& store) {
        return !window.isNull() ? window->CheckBeforeCompile() : CheckStoreBeforeCompile(store, false);
    };
}
