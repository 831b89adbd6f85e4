#pragma once

#include "dialogs/importlibrarybrowse.h"

#include <cstdint>
#include <span>

class CDialogResizer;
class QDialog;
class QFontMetrics;
class QLineEdit;
class QRect;
class QSize;
class QWidget;

// The import, merge and route query dialogs place their controls at fixed
// spots, as their templates were drawn, and leave the moves on a resize to
// the dialog resizer. Places are in dialog units: a horizontal unit is a
// quarter of the average width of the font's letters, a vertical one an
// eighth of its line height, so that the dialogs grow with the user's font.

struct DialogUnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One control's resizer flags, by its control id.
struct ControlAnchor {
    int controlId = 0;
    std::uint32_t horizontal = 0;
    std::uint32_t vertical = 0;
};

QRect DialogUnitsToPixels(const DialogUnitRect& rect, const QFontMetrics& metrics);
QSize DialogUnitsToPixels(int width, int height, const QFontMetrics& metrics);

// Gives the control its id and its place in the dialog's font.
void PlaceControl(QWidget& control, int controlId, const DialogUnitRect& rect);

// OK (the default button, control id 1) and Cancel (2) of a dialog, wired to
// its accept and reject.
void AddOkCancelButtons(QDialog& dialog, const DialogUnitRect& ok, const DialogUnitRect& cancel);

// A "Browse..." button beside the edit: the chosen file replaces the edit's
// text, a cancelled choice keeps it.
void AddBrowseButton(QDialog& dialog, int controlId, const DialogUnitRect& rect, QLineEdit& edit,
                     const LibraryFileBrowse& browse);

// Registers the dialog's children with the resizer and sets their anchors,
// on the dialog's first showing only. The resizer measures the window's outer
// size, which is known once the window is shown: registered earlier, the
// frame would count as a resize and shift every anchored control.
void AttachResizerOnFirstShow(CDialogResizer& resizer, QWidget& dialog, std::span<const ControlAnchor> anchors,
                              bool& attached);
