#pragma once

#include "forms/inplaceeditend.h"

#include <QComboBox>

#include <string>
#include <vector>

class QRect;

// The combo box that edits a tree-list cell in place with a list of choices,
// editable or pick-only. It opens over the cell, in the list's font, with the
// choices in the order given and the cell's text, and drops its list at once.
// Enter, Escape or the list closing end the edit, once: the chosen entry's
// text, or the text field's when none is chosen, is reported even when it is
// the value the cell had ("<Clear>" in any case reports the empty text);
// Escape reports nothing. Then the combo deletes itself.
class CTreeListComboCtrl final : public QComboBox {
    Q_OBJECT

public:
    // A child of host (the list's viewport), over cellRect in host's
    // coordinates; list gets the focus back when the edit ends.
    CTreeListComboCtrl(QWidget& list, QWidget& host, const QRect& cellRect, const std::vector<std::wstring>& choices,
                       bool editable, const std::wstring& initialText, InPlaceEditEnd onEnd);

    bool Cancelled() const { return cancelled_; }
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetInitialText(const std::vector<std::wstring>& choices, const std::wstring& initialText);
    bool FilterPopupKey(QKeyEvent& key);
    // The focus has gone into the combo's own dropped list.
    bool FocusInOwnList() const;
    void Close();
    void Commit();

    QWidget& list_;
    InPlaceEditEnd onEnd_;
    bool cancelled_ = false;
    bool closing_ = false;
};
