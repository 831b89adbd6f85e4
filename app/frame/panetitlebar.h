#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The title bar of a pane: its caption, then the pin, float and close
// buttons. The buttons only say they were clicked; the pane's owner decides.
class PaneTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit PaneTitleBar(const QString& caption, QWidget* parent = nullptr);

    // The pin shows the pane's state: upright while pinned.
    void SetPinned(bool pinned);
    void SetPinShown(bool shown);
    void SetFloatShown(bool shown);

    QToolButton* GetPinButton() const { return pin_; }
    QToolButton* GetFloatButton() const { return float_; }
    QToolButton* GetCloseButton() const { return close_; }

signals:
    void pinClicked();
    void floatClicked();
    void closeClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QToolButton* AddButton(const QString& toolTip);

    QLabel* caption_ = nullptr;
    QToolButton* pin_ = nullptr;
    QToolButton* float_ = nullptr;
    QToolButton* close_ = nullptr;
    bool pinned_ = true;
};
