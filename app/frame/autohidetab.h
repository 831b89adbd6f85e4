#pragma once

#include <QAbstractButton>

// The tab an unpinned pane leaves on its window edge: the pane's caption on a
// button, read upwards on a left or right edge. It never takes the focus, so
// that a click on it leaves the focus where the user works.
class AutoHideTab : public QAbstractButton {
    Q_OBJECT

public:
    AutoHideTab(const QString& caption, QWidget* parent = nullptr);

    void SetVertical(bool vertical);
    bool IsVertical() const { return vertical_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void pointerEntered();
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool vertical_ = false;
};
