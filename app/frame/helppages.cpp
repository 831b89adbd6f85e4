/*
 * Opens help through the current address opener, either a bundled page or a web address from the
 * machine settings. When nothing opens, both entry points report through the error display and
 * return E_FAIL. OpenWebHelp hands over to OpenHelpTopic when no address is set, and passes its
 * own method name along so that the error still names the command that was called.
 */
#include "app/frame/helppages.h"

#include "app/frame/addressopener.h"
#include "shell/qstringwide.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <string>

namespace {

struct WebHelpTarget {
    const wchar_t* methodName;
    const char* settingsKey;
    const wchar_t* unavailable;
    HelpTopic bundled;
};

WebHelpTarget WebHelpTargetOf(WebHelpPage page)
{
    if (page == WebHelpPage::Training) {
        return {L"CMainFrame::OnHelpTrainingOnTheWeb", "WebHelp/TrainingUrl",
                L"The Training Center website is currently not available for Tolvik Ferrano.", kTrainingTopic};
    }
    return {L"CMainFrame::OnHelpSupportOnTheWeb", "WebHelp/SupportUrl",
            L"The Support Center website is currently not available for Tolvik Ferrano.", kContentsTopic};
}

QUrl WebHelpAddress(const char* key)
{
    const QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                            QStringLiteral("Tolvik Ferrano"));
    return QUrl(machine.value(QString::fromLatin1(key)).toString(), QUrl::StrictMode);
}

// Returns E_FAIL whatever was reported, so that callers can return its result directly.
HRESULT ReportFailure(const wchar_t* methodName, const wchar_t* format, std::wstring_view path, QWidget* owner)
{
    VXComException record;
    record.methodName = methodName;
    record.SetErrorFormat(E_FAIL, format, path);
    ReportError(record, owner);
    return E_FAIL;
}

} // namespace

HRESULT OpenHelpTopic(std::wstring_view folder, const HelpTopic& topic, const wchar_t* methodName, QWidget* owner)
{
    const std::wstring path = HelpPagePath(folder, topic);
    const QFileInfo page(ToQString(path));
    if (!page.isFile()) return ReportFailure(methodName, L"The help page %ls could not be found.", path, owner);
    // The folder may be relative, as "help" is, while a file address needs the absolute path. The
    // anchor is set apart from the path, as a '#' inside a local path would be encoded as part of
    // the file name.
    QUrl address = QUrl::fromLocalFile(page.absoluteFilePath());
    if (!topic.anchor.empty()) address.setFragment(ToQString(topic.anchor));
    if (CurrentAddressOpener().OpenAddress(address)) return S_OK;
    return ReportFailure(methodName, L"The help page %ls could not be opened.", path, owner);
}

HRESULT OpenWebHelp(WebHelpPage page, std::wstring_view folder, QWidget* owner)
{
    const WebHelpTarget target = WebHelpTargetOf(page);
    const QUrl address = WebHelpAddress(target.settingsKey);
    // An empty address is invalid as well, so this test has to come before the one for validity;
    // otherwise a missing setting would be reported as an unavailable site instead of opening the
    // bundled page.
    if (address.isEmpty()) return OpenHelpTopic(folder, target.bundled, target.methodName, owner);
    if (address.isValid() && CurrentAddressOpener().OpenAddress(address)) return S_OK;
    VXComException record;
    record.methodName = target.methodName;
    record.SetErrorFormat(E_FAIL, target.unavailable);
    ReportError(record, owner);
    return E_FAIL;
}
