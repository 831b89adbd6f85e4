/*
 * Swaps message boxes in for the registered prompt and error display when user control begins, and
 * puts the saved ones back when it ends or the object is destroyed.
 */
#include "app/automation/usercontrolshell.h"

#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/userpromptregistry.h"

CUserControlShell::CUserControlShell(QWidget* mainWindow) : prompt_(mainWindow), errorDisplay_(mainWindow) {}

CUserControlShell::~CUserControlShell() { Uninstall(); }

void CUserControlShell::OnUserControlChanged(bool control)
{
    if (control) {
        Install();
    } else {
        Uninstall();
    }
}

void CUserControlShell::Install()
{
    // A second install would save the shell's own prompt and display as the previous ones.
    if (installed_) return;
    previousPrompt_ = UserPromptRegistry::Install(&prompt_);
    previousDisplay_ = ErrorDisplayRegistry::Install(&errorDisplay_);
    installed_ = true;
}

void CUserControlShell::Uninstall()
{
    if (!installed_) return;
    UserPromptRegistry::Install(previousPrompt_);
    ErrorDisplayRegistry::Install(previousDisplay_);
    installed_ = false;
}
