/*
 * Shows the six application texts of a class view in a fixed layout and reads them back when the
 * user closes the window. The constructor builds the controls, disables the edits for a read-only
 * view and then fills them from texts_. ReadTexts is the one way back into texts_, and both accept
 * and closeEvent call it before the base class ends the dialog. Callers take the result from
 * Texts(), not from the dialog's result code.
 */
#include "dialogs/classviewdlg/classviewappdlg.h"

#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "shell/qstringwide.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kClassViewAppCloseId = 1;
constexpr int kClassViewAppApplicationId = 1048;
constexpr int kClassViewAppOwnerId = 1001;
constexpr int kClassViewAppVersionId = 1003;
constexpr int kClassViewAppClassId = 1002;
constexpr int kClassViewAppUsageId = 1004;
constexpr int kClassViewAppActivityId = 1005;

// The designed geometry, in pixels: labels on the left, the fields beside
// them, Close at the bottom right.
constexpr int kClassViewAppWidth = 400;
constexpr int kClassViewAppMargin = 10;
constexpr int kClassViewAppLabelWidth = 80;
constexpr int kClassViewAppFieldLeft = kClassViewAppMargin + kClassViewAppLabelWidth + 5;
// The fields start at 10 + 80 + 5 = 95 and are 400 - 95 - 10 = 295 wide, which leaves the same
// margin on the right as on the left.
constexpr int kClassViewAppFieldWidth = kClassViewAppWidth - kClassViewAppFieldLeft - kClassViewAppMargin;
constexpr int kClassViewAppLineHeight = 24;
constexpr int kClassViewAppClassHeight = 70;
constexpr int kClassViewAppButtonWidth = 80;

} // namespace

CClassViewAppDlg::CClassViewAppDlg(const ClassViewAppTexts& texts, bool readOnly, QWidget* parent)
    : QDialog(parent), texts_(texts)
{
    setWindowTitle(QStringLiteral("ClassView Application Properties"));
    BuildControls();
    // The casts give the list one element type, as it mixes line edits with a plain text edit.
    for (QWidget* edit : {static_cast<QWidget*>(application_), static_cast<QWidget*>(owner_),
                          static_cast<QWidget*>(version_), static_cast<QWidget*>(classes_),
                          static_cast<QWidget*>(usage_), static_cast<QWidget*>(activity_)}) {
        edit->setEnabled(!readOnly);
    }
    ShowTexts();
}

void CClassViewAppDlg::BuildControls()
{
    int top = kClassViewAppMargin;
    // The lambda moves top down by the field's height and a gap of 6, so the order of the calls is
    // the order on screen. The label starts 3 lower and is 6 shorter than a line, which centres it
    // on a one-line field.
    auto addRow = [&](const char* text, QWidget* field, int id, int height) {
        auto* label = PlaceControl(new QLabel(QString::fromLatin1(text), this), 0,
                                   QRect(kClassViewAppMargin, top + 3, kClassViewAppLabelWidth,
                                                 kClassViewAppLineHeight - 6));
        // The buddy makes the label's mnemonic put the focus in the field.
        label->setBuddy(field);
        PlaceControl(field, id, QRect(kClassViewAppFieldLeft, top, kClassViewAppFieldWidth, height));
        top += height + 6;
    };
    addRow("&Application:", application_ = new QLineEdit(this), kClassViewAppApplicationId, kClassViewAppLineHeight);
    addRow("&Owner:", owner_ = new QLineEdit(this), kClassViewAppOwnerId, kClassViewAppLineHeight);
    addRow("&Version:", version_ = new QLineEdit(this), kClassViewAppVersionId, kClassViewAppLineHeight);
    addRow("&Class:", classes_ = NewMultiLineEdit(this), kClassViewAppClassId, kClassViewAppClassHeight);
    addRow("&Usage:", usage_ = new QLineEdit(this), kClassViewAppUsageId, kClassViewAppLineHeight);
    addRow("Ac&tivity:", activity_ = new QLineEdit(this), kClassViewAppActivityId, kClassViewAppLineHeight);
    classes_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* close = PlaceControl(new QPushButton(QStringLiteral("Close"), this), kClassViewAppCloseId,
                               QRect(kClassViewAppWidth - kClassViewAppMargin - kClassViewAppButtonWidth,
                                             top + 4, kClassViewAppButtonWidth, kClassViewAppLineHeight));
    // As the default button, Close also answers Enter in a line edit, and so keeps the texts.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CClassViewAppDlg::accept);
    // The five one-line rows take 30 each and the class row 76, so top is 10 + 150 + 76 = 236 here
    // and the window is 236 + 4 + 24 + 10 = 274 high.
    resize(kClassViewAppWidth, top + 4 + kClassViewAppLineHeight + kClassViewAppMargin);
}

void CClassViewAppDlg::ShowTexts()
{
    application_->setText(ToQString(texts_.application));
    owner_->setText(ToQString(texts_.owner));
    version_->setText(ToQString(texts_.version));
    classes_->setPlainText(ToQString(texts_.classes));
    usage_->setText(ToQString(texts_.usage));
    activity_->setText(ToQString(texts_.activity));
}

void CClassViewAppDlg::ReadTexts()
{
    // Designated initializers must follow the order in which the struct declares its members,
    // which is not the order of the rows.
    texts_ = {.application = ToWide(application_->text()),
              .classes = ToWide(classes_->toPlainText()),
              .owner = ToWide(owner_->text()),
              .version = ToWide(version_->text()),
              .usage = ToWide(usage_->text()),
              .activity = ToWide(activity_->text())};
}

void CClassViewAppDlg::accept()
{
    ReadTexts();
    QDialog::accept();
}

void CClassViewAppDlg::closeEvent(QCloseEvent* event)
{
    // The base class ends the dialog as rejected, so the texts are read here without going through
    // accept.
    ReadTexts();
    QDialog::closeEvent(event);
}
