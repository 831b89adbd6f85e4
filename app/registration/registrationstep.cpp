/*
 * Carries out one registration run and turns its HRESULT into the exit status. It finds the data
 * folder, describes the running program in a RegistrationSetup together with a refresh callback,
 * and passes that to UpdateRegistry. A mode other than Register removes the files.
 */
#include "app/registration/registrationstep.h"

#include "app/registration/desktopdatabases.h"
#include "app/registration/serverregistration.h"
#include "app/registration/xdgdatahome.h"
#include "globalinclude/utf8output.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

constexpr int kRegistered = 0;
constexpr int kRegistrationFailed = 1;

} // namespace

int RunRegistrationStep(StartMode mode, int& argc, char** argv)
{
    // The desktop tools run as child processes, which Qt watches only with an
    // application object.
    std::optional<QCoreApplication> application;
    // Qt allows one application object at a time, so an existing one is used. One made here lives
    // until the function returns and so still exists when the refresh callback runs.
    if (QCoreApplication::instance() == nullptr) application.emplace(argc, argv);

    const std::optional<std::wstring> dataHome = XdgDataHome();
    if (!dataHome) {
        vx::WriteUtf8(stderr, L"vxbxr: no data folder to register in: neither XDG_DATA_HOME nor HOME is an "
                              L"absolute path\n");
        return kRegistrationFailed;
    }
    RegistrationSetup setup;
    setup.module = ModuleIdentity::OfRunningProgram();
    setup.dataHome = *dataHome;
    setup.refreshDatabases = [](const std::wstring& home) { RefreshDesktopDatabases(home, stderr); };
    return Succeeded(UpdateRegistry(setup, mode == StartMode::Register)) ? kRegistered : kRegistrationFailed;
}
