#include "app/frame/addressopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// xdg-open, or $BROWSER where the desktop names none.
class DesktopAddressOpener final : public IAddressOpener {
public:
    bool OpenAddress(const QUrl& address) override { return QDesktopServices::openUrl(address); }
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
