#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QStatusBar;

// The keyboard's locks as the status bar shows them.
struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The texts of status panes 2 to 4: "CAP", "NUM" and "SCRL" while their lock
// is on, blank while it is off.
std::array<QString, 3> LockIndicatorTexts(const LockKeys& keys);

// Where the lock states come from: the platform's keyboard, or a stand-in.
class ILockKeySource {
public:
    virtual ~ILockKeySource() = default;
    virtual LockKeys Read() = 0;
    // Called whenever a lock may have changed; the last one given is kept.
    virtual void Watch(std::function<void()> changed) = 0;
};

// The keyboard of the display the program runs on when the platform can tell
// its locks (the X keyboard extension of an X server); null elsewhere
// (Wayland, offscreen).
std::unique_ptr<ILockKeySource> MakePlatformLockKeySource();

// Status panes 2 to 4, at the bar's right end, following the source as its
// locks change. Without a source the platform cannot tell: the panes are
// hidden rather than showing a lock as off that may be on.
class LockKeyPanes final : public QObject {
    Q_OBJECT

public:
    explicit LockKeyPanes(QStatusBar& bar);
    ~LockKeyPanes() override;

    void SetSource(std::unique_ptr<ILockKeySource> source);
    // Pane 2, 3 or 4 as index 0, 1 or 2.
    QLabel* Pane(int index) const { return panes_.at(static_cast<std::size_t>(index)); }

private:
    void Refresh();

    std::array<QLabel*, 3> panes_{};
    std::unique_ptr<ILockKeySource> source_;
};
