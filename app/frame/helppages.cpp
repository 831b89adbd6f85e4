#include "app/frame/helppages.h"

#include "shell/qstringwide.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

struct WebHelpTarget {
    const wchar_t* methodName;
    const char* settingsKey;
    const wchar_t* unavailable;
};

WebHelpTarget WebHelpTargetOf(WebHelpPage page)
{
    if (page == WebHelpPage::Training) {
        return {L"CMainFrame::OnHelpTrainingOnTheWeb", "WebHelp/TrainingUrl",
                L"The Training Center website is currently not available for Tolvik Ferrano."};
    }
    return {L"CMainFrame::OnHelpSupportOnTheWeb", "WebHelp/SupportUrl",
            L"The Support Center website is currently not available for Tolvik Ferrano."};
}

QUrl WebHelpAddress(const char* key)
{
    const QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                            QStringLiteral("Tolvik Ferrano"));
    return QUrl(machine.value(QString::fromLatin1(key)).toString(), QUrl::StrictMode);
}

} // namespace

void OpenHelpFile(std::wstring_view path, const wchar_t* methodName, QWidget* owner)
{
    const QFileInfo file(ToQString(path));
    if (file.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return;
    VXComException record;
    record.methodName = methodName;
    if (file.isFile()) {
        record.SetErrorFormat(E_FAIL, L"The help file %ls could not be opened.", path);
    } else {
        record.SetErrorFormat(E_FAIL, L"The help file %ls could not be found.", path);
    }
    ReportError(record, owner);
}

HRESULT OpenWebHelp(WebHelpPage page, QWidget* owner)
{
    const WebHelpTarget target = WebHelpTargetOf(page);
    const QUrl address = WebHelpAddress(target.settingsKey);
    if (address.isValid() && !address.isEmpty() && QDesktopServices::openUrl(address)) return S_OK;
    VXComException record;
    record.methodName = target.methodName;
    record.SetErrorFormat(E_FAIL, target.unavailable);
    ReportError(record, owner);
    return E_FAIL;
}
