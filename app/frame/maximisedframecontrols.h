#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QToolButton;
class QWidget;

// A maximised item view merges into the main window: its own title bar hides,
// its minimise, restore and close buttons stand at the end of the menu bar,
// and its caption joins the main window's title. Restoring, minimising or
// closing it gives the title bar back and takes the buttons away.
class MaximisedFrameControls final : public QObject {
    Q_OBJECT

public:
    // The buttons become the bar's corner widget; neither is owned.
    MaximisedFrameControls(QMdiArea& area, QMenuBar& bar, QObject* parent = nullptr);

    // The maximised frame in front; null when there is none.
    QMdiSubWindow* GetFrame() const { return frame_; }
    // Its caption as its title bar would show it, "[*]" escaped; empty
    // without one.
    QString GetCaption() const { return caption_; }
    QWidget* GetButtons() const { return buttons_; }

signals:
    // The maximised frame in front or its caption changed.
    void captionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddButton(const char* name, const QString& tip, int icon);
    // After the frames have taken the change: a state change reaches the
    // filter before the frame lays itself out.
    void RequestRefresh();
    void Refresh();

    // The area may go first at the end of the run.
    QPointer<QMdiArea> area_;
    // Compared only: it may be on its way out when its events come.
    const QObject* viewport_ = nullptr;
    QWidget* buttons_ = nullptr;
    QPointer<QMdiSubWindow> frame_;
    QString caption_;
    bool refreshPending_ = false;
};
