#pragma once

#include "shell/resizerlayout.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <vector>

class QWidget;

// Keeps the children of a resizable dialog in place while the user drags its
// frame. The dialog registers its children once, after it has its designed
// size and before any layout manager could move them, anchors some of them,
// and from then on every resize of the dialog lays them out again from the
// registration state.
class CDialogResizer final : public QObject {
    Q_OBJECT

public:
    CDialogResizer() = default;
    CDialogResizer(const CDialogResizer&) = delete;
    CDialogResizer& operator=(const CDialogResizer&) = delete;

    // Registers the dialog's size and each direct child, in creation order,
    // with its geometry and no flags; a second call starts the list again.
    // Null leaves everything as it was.
    void Attach(QWidget* dialog);
    // Replaces both flag words of the first registered child with this
    // control id; false when no registered child has it.
    [[nodiscard]] bool SetAnchor(int controlId, std::uint32_t horizontal, std::uint32_t vertical);
    // Moves every registered child that still exists to its place for the
    // dialog's current size. Runs on each resize of the dialog by itself.
    void Resize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Child {
        QPointer<QWidget> widget;
        ResizerRect registered;
        std::uint32_t horizontal = 0;
        std::uint32_t vertical = 0;
    };

    QPointer<QWidget> dialog_;
    QRect initial_;
    std::vector<Child> children_;
};
