#pragma once

#include "forms/inplaceeditend.h"

#include <QLineEdit>

#include <string>

class QRect;

// The edit box that edits a tree-list cell in place. It opens over the cell,
// in the list's font, with the cell's text, the caret at the start and the
// focus, and its edit ends when it loses the focus: Enter hands the focus
// back to the list, Escape cancels first. The end is reported once: the text
// when it differs from the initial one, nothing when cancelled or unchanged;
// then the box deletes itself. It widens as the text grows, up to the right
// edge of the widget it lies on.
class CTreeListEditCtrl final : public QLineEdit {
    Q_OBJECT

public:
    // A child of host (the list's viewport), over cellRect in host's
    // coordinates; list gets the focus back when the edit ends.
    CTreeListEditCtrl(QWidget& list, QWidget& host, const QRect& cellRect, const std::wstring& initialText,
                      InPlaceEditEnd onEnd);

    bool Cancelled() const { return cancelled_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Insert(QKeyEvent* event);
    void WidenToText();
    void ReturnFocus();
    void End();

    QWidget& list_;
    std::wstring initialText_;
    InPlaceEditEnd onEnd_;
    bool cancelled_ = false;
    bool ended_ = false;
};
