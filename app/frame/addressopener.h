#pragma once

class QUrl;

// Shows an address (a help page, a web page) in the desktop's browser. The
// desktop's opener is in use unless another is installed, so that tests see
// the addresses without a browser.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;
    // False when the desktop could not open the address.
    [[nodiscard]] virtual bool OpenAddress(const QUrl& address) = 0;
};

IAddressOpener& CurrentAddressOpener();

// Installs the opener (not owned; null puts the desktop's back) and returns
// the one installed before, null for the desktop's.
IAddressOpener* InstallAddressOpener(IAddressOpener* opener);
