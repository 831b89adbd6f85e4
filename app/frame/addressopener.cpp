#include "app/frame/addressopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// xdg-open, or $BROWSER where the desktop names none. Qt hands a local file
// without a fragment to the document opener alone, which a machine without
// xdg-open lacks; help pages are for a browser, so such an address goes with
// a present but empty fragment, which takes the browser's road.
class DesktopAddressOpener final : public IAddressOpener {
public:
    bool OpenAddress(const QUrl& address) override
    {
        if (!address.isLocalFile() || address.hasFragment()) return QDesktopServices::openUrl(address);
        QUrl page = address;
        page.setFragment(QStringLiteral(""));
        return QDesktopServices::openUrl(page);
    }
};

DesktopAddressOpener desktopOpener;
IAddressOpener* installedOpener = nullptr;

} // namespace

IAddressOpener& CurrentAddressOpener()
{
    return installedOpener != nullptr ? *installedOpener : desktopOpener;
}

IAddressOpener* InstallAddressOpener(IAddressOpener* opener)
{
    IAddressOpener* const before = installedOpener;
    installedOpener = opener;
    return before;
}
