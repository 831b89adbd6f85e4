/*
 * Runs the two desktop tools that rebuild the MIME type and application databases beneath a data
 * folder, one after the other. Each is handed its own subfolder as the single argument. A failure
 * ends in a line on the message stream and is not reported to the caller.
 */
#include "app/registration/desktopdatabases.h"

#include "globalinclude/utf8output.h"
#include "platform/format.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace {

struct DatabaseTool {
    const char* program;
    const char* subfolder;
};

constexpr DatabaseTool kTools[] = {
    {"update-mime-database", "mime"},
    {"update-desktop-database", "applications"},
};

// Long enough for a slow disk, short enough that a hung tool cannot hold the
// registration for ever.
constexpr int kToolTimeoutMs = 60000;

void RunTool(const QString& executable, const QString& folder, std::FILE* messages)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // Ordinary output is discarded, while the tool's error output passes through to this program's
    // own.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(executable, {folder});
    const bool finished = process.waitForStarted() && process.waitForFinished(kToolTimeoutMs);
    // Success takes all three: finished in time, no crash, and exit code 0.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return;
    // True for a tool that outlasted the timeout; one that never started has nothing to kill.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    vx::WriteUtf8(messages, vx::Format(L"vxbxr: %ls %ls did not succeed; the registration stands\n",
                                       executable.toStdWString(), folder.toStdWString()));
}

} // namespace

void RefreshDesktopDatabases(const std::wstring& dataHome, std::FILE* messages)
{
    const QString home = QString::fromStdWString(dataHome);
    for (const DatabaseTool& tool : kTools) {
        const QString executable = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
        const QString folder = home + u'/' + QString::fromLatin1(tool.subfolder);
        // A tool that is not installed or a folder that does not exist is skipped without a
        // message, and the loop goes on.
        if (executable.isEmpty() || !QDir(folder).exists()) continue;
        RunTool(executable, folder, messages);
    }
}
