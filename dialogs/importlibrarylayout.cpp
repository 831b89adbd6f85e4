/*
 * Places dialog controls from template units and wires the buttons the dialogs share. PlaceControl
 * gives each control its id and pixel rectangle; AttachResizerOnFirstShow later names the controls
 * by those ids, so they must be placed before the first showing.
 */
#include "dialogs/importlibrarylayout.h"

#include "shell/controlid.h"
#include "shell/dialogresizer.h"
#include "shell/qstringwide.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QWidget>

QRect DialogUnitsToPixels(const DialogUnitRect& rect, const QFontMetrics& metrics)
{
    // The corner goes through the size conversion too: x scales like a width, y like a height.
    const QSize origin = DialogUnitsToPixels(rect.x, rect.y, metrics);
    return QRect(QPoint(origin.width(), origin.height()), DialogUnitsToPixels(rect.width, rect.height, metrics));
}

QSize DialogUnitsToPixels(int width, int height, const QFontMetrics& metrics)
{
    // The average width of the letters, as the dialog templates measured it:
    // narrower averages of a font would cut the labels short.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int lettersWidth = metrics.horizontalAdvance(letters);
    // Multiplying before dividing keeps the rounding loss below one pixel. If the 52 letters
    // measure 364 pixels, a width of 50 gives 50 * 364 / 208 = 87; with a line height of 16, a
    // height of 14 gives 28.
    return QSize(width * lettersWidth / (4 * static_cast<int>(letters.size())), height * metrics.height() / 8);
}

void PlaceControl(QWidget& control, int controlId, const DialogUnitRect& rect)
{
    SetControlId(control, controlId);
    control.setGeometry(DialogUnitsToPixels(rect, control.fontMetrics()));
}

void AddOkCancelButtons(QDialog& dialog, const DialogUnitRect& ok, const DialogUnitRect& cancel)
{
    auto* okButton = new QPushButton(QStringLiteral("OK"), &dialog);
    PlaceControl(*okButton, 1, ok);
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), &dialog);
    PlaceControl(*cancelButton, 2, cancel);
    // Push buttons in a QDialog are auto-default: with the focus, Cancel would otherwise take the
    // Enter key from OK.
    cancelButton->setAutoDefault(false);
    QObject::connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void AddBrowseButton(QDialog& dialog, int controlId, const DialogUnitRect& rect, QLineEdit& edit,
                     const LibraryFileBrowse& browse)
{
    auto* button = new QPushButton(QStringLiteral("Browse..."), &dialog);
    PlaceControl(*button, controlId, rect);
    button->setAutoDefault(false);
    // The browse's texts are constants of the dialog's rules, alive as long as the program.
    QObject::connect(button, &QPushButton::clicked, &edit, [&edit, browse] {
        // The edit is also the connection's context object, so the captured reference is not used
        // once the edit is destroyed.
        edit.setText(ToQString(BrowseLibraryFile(browse, ToWide(edit.text()))));
    });
}

void AttachResizerOnFirstShow(CDialogResizer& resizer, QWidget& dialog, std::span<const ControlAnchor> anchors,
                              bool& attached)
{
    if (attached) return;
    attached = true;
    resizer.Attach(&dialog);
    for (const ControlAnchor& anchor : anchors) {
        // The result is tested in debug builds only; where Q_ASSERT compiles to nothing, the
        // variable would draw an unused warning.
        [[maybe_unused]] const bool known = resizer.SetAnchor(anchor.controlId, anchor.horizontal, anchor.vertical);
        Q_ASSERT(known);
    }
}
