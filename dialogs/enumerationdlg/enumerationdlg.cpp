/*
 * Shows the fields of an enumeration and commits them on OK. The rules object supplies the opening
 * values, the caption, which controls are enabled and whether a name permits OK; the dialog only
 * moves values between it and the controls. Construction builds the controls, fills them and then
 * applies the flags, in that order. On OK the controls are read into one set of fields, and the
 * outcome of the commit decides whether the dialog closes.
 */
#include "dialogs/enumerationdlg/enumerationdlg.h"

#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "shell/qstringwide.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

// The designed geometry, in pixels: labels above their fields in one column,
// the two radio groups side by side.
constexpr int kEnumDlgWidth = 380;
constexpr int kEnumDlgHeight = 400;
constexpr int kEnumDlgMargin = 10;
constexpr int kEnumDlgFieldWidth = kEnumDlgWidth - 2 * kEnumDlgMargin;
constexpr int kEnumDlgLine = 24;
constexpr int kEnumDlgLabel = 18;
constexpr int kEnumDlgButtonWidth = 80;
constexpr int kEnumDlgGroupHeight = 76;

// A group box with two exclusive radio buttons, one above the other.
void PlaceEnumDlgRadioPair(QWidget* parent, const QString& title, const QRect& geometry, QRadioButton* first,
                           int firstId, QRadioButton* second, int secondId)
{
    auto* group = PlaceControl(new QGroupBox(title, parent), 0, geometry);
    auto* exclusive = new QButtonGroup(group);
    int top = 20;
    for (auto [button, id] : {std::pair{first, firstId}, std::pair{second, secondId}}) {
        button->setParent(group);
        PlaceControl(button, id, QRect(10, top, geometry.width() - 20, kEnumDlgLabel + 4));
        exclusive->addButton(button);
        top += kEnumDlgLine;
    }
}

} // namespace

CEnumerationDlg::CEnumerationDlg(CVXClassStore& store, CCSEnumeration* item, COMVXClassLibrary* library,
                                 QWidget* parent)
    : QDialog(parent), store_(store), rules_(store, item, library)
{
    // The controls must exist before the next two steps, which use their pointers unchecked.
    BuildControls();
    setFixedSize(kEnumDlgWidth, kEnumDlgHeight);
    ShowOpening();
    ApplyFlags();
}

void CEnumerationDlg::BuildControls()
{
    int top = kEnumDlgMargin;
    // Places a label with its field below and moves top past both. The name label is at 10, its
    // field at 10 + 18 = 28, and the next label at 28 + 24 + 6 = 58. The buddy makes the label's
    // shortcut key focus the field.
    auto labelled = [&](const QString& text, QWidget* field, int id, int height) {
        auto* label = PlaceControl(new QLabel(text, this), 0,
                                   QRect(kEnumDlgMargin, top, kEnumDlgFieldWidth, kEnumDlgLabel));
        label->setBuddy(field);
        top += kEnumDlgLabel;
        PlaceControl(field, id, QRect(kEnumDlgMargin, top, kEnumDlgFieldWidth, height));
        top += height + 6;
    };
    labelled(QStringLiteral("&Name:"), name_ = new QLineEdit(this), kNameId, kEnumDlgLine);
    labelled(QStringLiteral("&Display Name:"), displayName_ = new QLineEdit(this), kDisplayNameId, kEnumDlgLine);
    labelled(QStringLiteral("&Description:"), description_ = NewMultiLineEdit(this), kDescriptionId, 60);
    category_ = new QComboBox(this);
    category_->setEditable(true);
    category_->setInsertPolicy(QComboBox::NoInsert);
    labelled(QStringLiteral("&Category:"), category_, kCategoryId, kEnumDlgLine);
    // top is 238 here; the groups take 76 and a gap of 10, which puts the library line at 324. It
    // ends at 348, above the buttons at 400 - 10 - 24 = 366.
    BuildRadioGroups(top);
    top += kEnumDlgGroupHeight + 10;
    PlaceControl(new QLabel(QStringLiteral("Library:"), this), 0,
                 QRect(kEnumDlgMargin, top + 3, 60, kEnumDlgLabel));
    library_ = PlaceControl(new QLineEdit(this), kLibraryId,
                            QRect(kEnumDlgMargin + 65, top, kEnumDlgFieldWidth - 65, kEnumDlgLine));
    // The library is for display only: ApplyFlags does not touch this field and ControlFields does
    // not read it.
    library_->setEnabled(false);

    const int buttonTop = kEnumDlgHeight - kEnumDlgMargin - kEnumDlgLine;
    const int cancelLeft = kEnumDlgWidth - kEnumDlgMargin - kEnumDlgButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1,
                       QRect(cancelLeft - 8 - kEnumDlgButtonWidth, buttonTop, kEnumDlgButtonWidth,
                                    kEnumDlgLine));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2,
                                QRect(cancelLeft, buttonTop, kEnumDlgButtonWidth, kEnumDlgLine));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &CEnumerationDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CEnumerationDlg::reject);
    connect(name_, &QLineEdit::textChanged, this, &CEnumerationDlg::OnNameChanged);
}

void CEnumerationDlg::BuildRadioGroups(int top)
{
    // Each group is (360 - 10) / 2 = 175 wide; the second starts at 10 + 175 + 10 = 195 and ends
    // at 370, which leaves the right margin of 10.
    const int half = (kEnumDlgFieldWidth - 10) / 2;
    integer_ = new QRadioButton(QStringLiteral("&Integer"));
    string_ = new QRadioButton(QStringLiteral("&String"));
    PlaceEnumDlgRadioPair(this, QStringLiteral("Store As"), QRect(kEnumDlgMargin, top, half, kEnumDlgGroupHeight),
                          integer_, kIntegerId, string_, kStringId);
    open_ = new QRadioButton(QStringLiteral("&Open"));
    closed_ = new QRadioButton(QStringLiteral("&Closed"));
    PlaceEnumDlgRadioPair(this, QStringLiteral("Open or Closed"),
                          QRect(kEnumDlgMargin + half + 10, top, half, kEnumDlgGroupHeight), open_, kOpenId, closed_,
                          kClosedId);
}

// Checks one button of each pair, so a later reading needs to look at only one of the two.
void CEnumerationDlg::ShowOpening()
{
    const EnumerationDlgFields& opening = rules_.Opening();
    name_->setText(ToQString(opening.name));
    displayName_->setText(ToQString(opening.displayName));
    description_->setPlainText(ToQString(opening.description));
    FillCategoryCombo(*category_, store_, opening.category.c_str());
    (opening.storeAsInteger ? integer_ : string_)->setChecked(true);
    (opening.closed ? closed_ : open_)->setChecked(true);
    library_->setText(ToQString(rules_.LibraryName()));
}

// Enables the controls in two sets, since the rules may allow the descriptive fields to change
// while the name and the radio choices are fixed, or the reverse.
void CEnumerationDlg::ApplyFlags()
{
    setWindowTitle(ToQString(rules_.Caption()));
    for (QWidget* control : {static_cast<QWidget*>(name_), static_cast<QWidget*>(integer_),
                             static_cast<QWidget*>(string_), static_cast<QWidget*>(open_),
                             static_cast<QWidget*>(closed_)}) {
        control->setEnabled(rules_.StructureEnabled());
    }
    for (QWidget* control : {static_cast<QWidget*>(category_), static_cast<QWidget*>(displayName_),
                             static_cast<QWidget*>(description_)}) {
        control->setEnabled(rules_.DescriptiveEnabled());
    }
    // Setting an empty name on an empty field emits no textChanged, so the OK button gets its
    // first state from this call.
    OnNameChanged();
}

// Takes the texts just as they stand, without trimming. The category is the combo's current text,
// so a typed one counts as well as a picked one.
EnumerationDlgFields CEnumerationDlg::ControlFields() const
{
    return EnumerationDlgFields{
        .name = ToWide(name_->text()),
        .displayName = ToWide(displayName_->text()),
        .description = ToWide(description_->toPlainText()),
        .category = ToWide(category_->currentText()),
        .storeAsInteger = integer_->isChecked(),
        .closed = closed_->isChecked(),
    };
}

void CEnumerationDlg::OnNameChanged() { ok_->setEnabled(rules_.OkEnabled(ToWide(name_->text()))); }

// Only a written result reaches QDialog::accept. After a duplicate name or a refusal the user gets
// a message and the dialog stays open with the entries intact, ready to be corrected or tried
// again.
void CEnumerationDlg::accept()
{
    switch (rules_.Commit(ControlFields(), [this] { ShowThreadRefusal(this); })) {
    case EnumerationDlgOutcome::Duplicate:
        ShowDuplicateName(kDuplicateEnumerationName);
        return;
    case EnumerationDlgOutcome::Refused:
        ShowThreadRefusal(this);
        return;
    case EnumerationDlgOutcome::Written:
        QDialog::accept();
        return;
    }
}
