/*
 * Lays out the binding dialog at fixed pixel positions and carries values between its widgets and
 * the rules object, which decides what is shown, enabled and written. Construction has a fixed
 * order: the rules read the binding, the controls are built, and then the opening values are put
 * into them. OK passes the three box states back to the rules before the dialog closes; Cancel
 * passes nothing.
 */
#include "dialogs/bindingdlg/bindingdlg.h"

#include "dialogs/itemdialog/placecontrol.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The designed geometry, in pixels: a label column beside the fields, the
// direction boxes in one row.
constexpr int kBindingDlgWidth = 380;
constexpr int kBindingDlgHeight = 170;
constexpr int kBindingDlgMargin = 10;
constexpr int kBindingDlgLabelWidth = 110;
constexpr int kBindingDlgFieldLeft = kBindingDlgMargin + kBindingDlgLabelWidth;
// 380 - 120 - 10 = 250, so the fields end at 370, one margin short of the right edge.
constexpr int kBindingDlgFieldWidth = kBindingDlgWidth - kBindingDlgFieldLeft - kBindingDlgMargin;
constexpr int kBindingDlgLine = 24;
constexpr int kBindingDlgButtonWidth = 80;

} // namespace

CClassViewBindingDlg::CClassViewBindingDlg(CCSClassViewBinding* binding, QWidget* parent)
    : QDialog(parent), rules_(binding)
{
    BuildControls();
    setFixedSize(kBindingDlgWidth, kBindingDlgHeight);
    setWindowTitle(QString::fromWCharArray(kBindingDlgCaption));
    ShowOpening();
}

void CClassViewBindingDlg::BuildControls()
{
    // The helper below captures this by reference and moves it down 30 a row: the fields sit at
    // 10, 40 and 70, which leaves 100 for the direction row.
    int top = kBindingDlgMargin;
    auto labelled = [&](const QString& text, int id) {
        auto* field = PlaceControl(new QLineEdit(this), id,
                                   QRect(kBindingDlgFieldLeft, top, kBindingDlgFieldWidth, kBindingDlgLine));
        // The store names bindings after their views: nothing typed here
        // could be written, so nothing may be typed.
        field->setReadOnly(true);
        // An 18 pixel label set 3 pixels down is centred on the 24 pixel line.
        auto* label = PlaceControl(new QLabel(text, this), 0,
                                   QRect(kBindingDlgMargin, top + 3, kBindingDlgLabelWidth, 18));
        // The buddy is what makes the ampersand in the label a shortcut to the field; without one
        // QLabel shows it as plain text.
        label->setBuddy(field);
        top += kBindingDlgLine + 6;
        return field;
    };
    name_ = labelled(QStringLiteral("&Name:"), kNameId);
    compositeView_ = labelled(QStringLiteral("&Composite View:"), kCompositeViewId);
    classView_ = labelled(QStringLiteral("Class &View:"), kClassViewId);
    PlaceControl(new QLabel(QStringLiteral("Direction:"), this), 0,
                 QRect(kBindingDlgMargin, top + 3, kBindingDlgLabelWidth, 18));
    // The boxes start at 120, 205 and 290; the last is 80 wide and ends at 370, flush with the
    // fields. A wider box or a fourth one would break that.
    int left = kBindingDlgFieldLeft;
    auto box = [&](const QString& text, int id) {
        auto* check = PlaceControl(new QCheckBox(text, this), id, QRect(left, top, 80, kBindingDlgLine));
        left += 85;
        return check;
    };
    read_ = box(QStringLiteral("&Read"), kReadId);
    write_ = box(QStringLiteral("&Write"), kWriteId);
    multiMap_ = box(QStringLiteral("&MultiMap"), kMultiMapId);

    // Placed from the bottom right corner: top 170 - 10 - 24 = 136, Cancel at 290 and OK at 290 -
    // 8 - 80 = 202. The direction row ends at 124, so 12 pixels stay free between them.
    const int buttonTop = kBindingDlgHeight - kBindingDlgMargin - kBindingDlgLine;
    const int cancelLeft = kBindingDlgWidth - kBindingDlgMargin - kBindingDlgButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1,
                       QRect(cancelLeft - 8 - kBindingDlgButtonWidth, buttonTop, kBindingDlgButtonWidth,
                                       kBindingDlgLine));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2,
                                QRect(cancelLeft, buttonTop, kBindingDlgButtonWidth, kBindingDlgLine));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CClassViewBindingDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CClassViewBindingDlg::reject);
}

void CClassViewBindingDlg::ShowOpening()
{
    name_->setText(ToQString(rules_.Name()));
    compositeView_->setText(ToQString(rules_.CompositeViewName()));
    classView_->setText(ToQString(rules_.ClassViewName()));
    const BindingDlgFlags& opening = rules_.Opening();
    read_->setChecked(opening.read);
    write_->setChecked(opening.write);
    multiMap_->setChecked(opening.multiMap);
    // Disabled boxes still show the flags as they stand.
    for (QCheckBox* box : {read_, write_, multiMap_}) box->setEnabled(rules_.FlagsEnabled());
    // Without a binding the name is empty, so OK stays disabled and the dialog can only be
    // cancelled.
    ok_->setEnabled(rules_.OkEnabled());
}

void CClassViewBindingDlg::accept()
{
    // Runs before the base call so that the flags are written by the time exec returns. The dialog
    // closes as accepted even when nothing differed and nothing was written.
    rules_.Commit({.read = read_->isChecked(), .write = write_->isChecked(), .multiMap = multiMap_->isChecked()});
    QDialog::accept();
}
