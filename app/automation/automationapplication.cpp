/*
 * Holds one process-wide pointer to the application, null until one is installed; installing swaps
 * it and hands back the previous one, which a caller can later put back.
 */
#include "app/automation/automationapplication.h"

#include <utility>

namespace {

IAutomationApplication* g_running = nullptr;

} // namespace

IAutomationApplication* InstallAutomationApplication(IAutomationApplication* application)
{
    return std::exchange(g_running, application);
}

IAutomationApplication* RunningAutomationApplication() { return g_running; }
