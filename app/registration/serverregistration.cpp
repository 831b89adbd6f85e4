/*
 * Writes or removes the files of one table under the data folder, then lets the caller's callback
 * refresh the desktop's caches. For writing, a file's bytes come from a Qt resource, are expanded
 * if they are a template, and reach the disk through SafeFileWriter. Every failure goes through
 * Fail, which prints it and hands the code back, so the run ends at the first one.
 */
#include "app/registration/serverregistration.h"

#include "app/registration/desktopexec.h"
#include "app/registration/registrationreplacements.h"
#include "app/registration/registrationtemplate.h"
#include "globalinclude/utf8output.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/errnohresult.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/utf8.h"
#include "shell/programicon.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Writing and removing both walk this table, so a file taken out of it is no longer removed by a
// later unregistration either. The last entry is an image and must not be expanded.
constexpr RegistrationFile kFiles[] = {
    {L"mime/packages/vxbxr.xml", L":/registration/vxbxr.xml"},
    {L"applications/vxbxr.desktop", L":/registration/vxbxr.desktop"},
    {L"vxbxr/automation.ini", L":/registration/automation.ini"},
    {L"icons/hicolor/scalable/apps/vxbxr.svg", kProgramIconResource, false},
};

// Returns the code it was given, so that a caller can report and leave in one statement.
template <class... Args>
HRESULT Fail(const RegistrationSetup& setup, HRESULT hr, std::wstring_view format, const Args&... args)
{
    vx::WriteUtf8(setup.messages, vx::Format(format, args...));
    return hr;
}

std::wstring FullPath(const RegistrationSetup& setup, const RegistrationFile& file)
{
    return setup.dataHome + L"/" + std::wstring(file.relativePath);
}

fs::path NativePath(std::wstring_view path)
{
    // On Linux a native path is a string of bytes, so the wide text is turned into UTF-8 first.
    return fs::path(vx::WideToUtf8(path));
}

// A path the registered lines can hold as it is.
bool IsRegistrablePath(std::wstring_view path)
{
    if (path.empty()) return false;
    for (const wchar_t c : path) {
        // A line break in the path would cut the line it is put into in two. Blanks and letters
        // beyond ASCII pass.
        if (c < L' ' || c == 0x7F) return false;
    }
    return true;
}

HRESULT ResourceBytes(const RegistrationSetup& setup, const RegistrationFile& file, std::string& bytes)
{
    // The length is given because a string view need not end in a null character.
    QFile resource(QString::fromWCharArray(file.resource.data(), static_cast<qsizetype>(file.resource.size())));
    if (!resource.open(QIODevice::ReadOnly)) {
        return Fail(setup, E_UNEXPECTED, L"vxbxr: the registration text %ls is missing\n", file.resource);
    }
    const QByteArray read = resource.readAll();
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    return S_OK;
}

HRESULT RegisteredBytes(const RegistrationSetup& setup, const RegistrationFile& file, std::string& bytes)
{
    const HRESULT read = ResourceBytes(setup, file, bytes);
    // An image's bytes are returned untouched, since a trip through wide text could change them.
    if (Failed(read) || !file.isTemplate) return read;
    ReplacementMap replacements = ModuleReplacements(setup.module);
    // The Exec key needs stricter quoting than MODULE, hence a value of its own. For /a$b it is
    // "/a\\$b" %f, while MODULE gives "/a$b".
    replacements.push_back({L"DesktopExec", DesktopExecValue(setup.module.programPath)});
    TemplateExpansion expansion = ExpandTemplate(vx::Utf8ToWide(bytes), replacements);
    if (!expansion.ok) {
        return Fail(setup, E_UNEXPECTED, L"vxbxr: the registration text %ls holds %ls\n", file.resource,
                    expansion.fault);
    }
    bytes = vx::WideToUtf8(expansion.text);
    return S_OK;
}

HRESULT WriteFile(const RegistrationSetup& setup, const RegistrationFile& file)
{
    std::string bytes;
    // The bytes are made before the disk is touched, so a faulty text leaves no new folder behind.
    const HRESULT expanded = RegisteredBytes(setup, file, bytes);
    if (Failed(expanded)) return expanded;

    const std::wstring path = FullPath(setup, file);
    const fs::path folder = NativePath(path).parent_path();
    std::error_code error;
    // Folders that already exist are no error, and the error code overload reports a failure
    // without throwing.
    fs::create_directories(folder, error);
    if (error) {
        return Fail(setup, vx::HResultFromErrno(error.value(), path), L"vxbxr: cannot create the folder %ls: %ls\n",
                    folder.native(), vx::ErrnoText(error.value()));
    }
    vx::SafeFileWriter writer;
    // Each step runs only if the one before it succeeded, so a failed write is never committed.
    HRESULT hr = writer.Open(path);
    if (Succeeded(hr)) hr = writer.Write(bytes);
    if (Succeeded(hr)) hr = writer.Commit();
    if (Failed(hr)) return Fail(setup, hr, L"vxbxr: cannot write %ls: %ls\n", path, writer.ErrorText());
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Registered %ls\n", path);
    return S_OK;
}

HRESULT RemoveFile(const RegistrationSetup& setup, const RegistrationFile& file)
{
    const std::wstring path = FullPath(setup, file);
    std::error_code error;
    // A file that is absent gives false without an error, which leads to S_OK and no log line. The
    // folders are left in place.
    const bool removed = fs::remove(NativePath(path), error);
    // A data folder that is no folder holds none of the files either.
    if (error && error.value() != ENOTDIR) {
        return Fail(setup, vx::HResultFromErrno(error.value(), path), L"vxbxr: cannot remove %ls: %ls\n", path,
                    vx::ErrnoText(error.value()));
    }
    if (removed) CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Unregistered %ls\n", path);
    return S_OK;
}

} // namespace

std::span<const RegistrationFile> RegistrationFiles() { return kFiles; }

HRESULT UpdateRegistry(const RegistrationSetup& setup, bool doRegister)
{
    // Removal needs only the data folder and the table, so an odd program path does not stop it.
    if (doRegister && !IsRegistrablePath(setup.module.programPath)) {
        return Fail(setup, E_INVALIDARG,
                    L"vxbxr: the program path \"%ls\" cannot be registered: it is empty or holds a control "
                    L"character\n",
                    setup.module.programPath);
    }
    for (const RegistrationFile& file : kFiles) {
        const HRESULT hr = doRegister ? WriteFile(setup, file) : RemoveFile(setup, file);
        // Files handled before the failure stay as they now are, and the refresh is skipped.
        if (Failed(hr)) return hr;
    }
    if (setup.refreshDatabases) setup.refreshDatabases(setup.dataHome);
    return S_OK;
}
