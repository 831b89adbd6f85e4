// The lock states of the X server's keyboard through the X keyboard
// extension: its named indicators tell the locks, and its indicator events
// tell when they change, whichever window has the focus. The X headers'
// macros stay in this file: it is kept out of the build's combined sources.
#include "app/frame/lockkeyindicators.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <utility>

#include <X11/XKBlib.h>

namespace {

constexpr std::array<const char*, 3> kIndicatorNames{"Caps Lock", "Num Lock", "Scroll Lock"};

class X11LockKeySource final : public ILockKeySource, private QAbstractNativeEventFilter {
public:
    X11LockKeySource(Display* display, int xkbEventCode) : display_(display), xkbEventCode_(xkbEventCode)
    {
        for (std::size_t i = 0; i < kIndicatorNames.size(); ++i) {
            indicators_[i] = XInternAtom(display_, kIndicatorNames[i], True);
        }
        XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                              XkbAllIndicatorsMask);
        XFlush(display_);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    LockKeys Read() override { return {IsLit(0), IsLit(1), IsLit(2)}; }

    void Watch(std::function<void()> changed) override { changed_ = std::move(changed); }

private:
    // A keyboard without an indicator of the name shows its lock as off.
    bool IsLit(std::size_t index) const
    {
        if (indicators_[index] == None) return false;
        int position = 0;
        Bool lit = False;
        Bool real = False;
        if (!XkbGetNamedIndicator(display_, indicators_[index], &position, &lit, nullptr, &real)) return false;
        return lit != False;
    }

    // Every extension event carries its own kind in its second byte.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (!changed_ || eventType != "xcb_generic_event_t") return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        const int code = bytes[0] & 0x7f;
        if (code == xkbEventCode_ && bytes[1] == XkbIndicatorStateNotify) changed_();
        return false;
    }

    Display* display_;
    int xkbEventCode_;
    std::array<Atom, 3> indicators_{};
    std::function<void()> changed_;
};

} // namespace

std::unique_ptr<ILockKeySource> MakePlatformLockKeySource()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = application != nullptr ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr) return nullptr;
    Display* display = x11->display();
    int opcode = 0;
    int eventCode = 0;
    int errorCode = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventCode, &errorCode, &major, &minor)) return nullptr;
    return std::make_unique<X11LockKeySource>(display, eventCode);
}
