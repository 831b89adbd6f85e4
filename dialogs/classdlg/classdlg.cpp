/*
 * Shows a class in a fixed-size dialog and leaves to rules_ what is enabled, shown and stored. The
 * constructor builds the controls, fills them from the opening values and then applies the enabled
 * states; the order matters, as filling needs the controls and the OK state needs the name. While
 * the dialog is open, a change of the name sets the OK button again, and edited custom properties
 * go straight into rules_. OK gathers the other entries into ClassDlgFields for Commit and accepts
 * the dialog only when the outcome is Written.
 */
#include "dialogs/classdlg/classdlg.h"

#include "dialogs/classdlg/superclassedit.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "shell/controlid.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The designed geometry, in pixels: labels above their fields in one column.
constexpr int kClassDlgWidth = 400;
constexpr int kClassDlgHeight = 540;
constexpr int kClassDlgMargin = 10;
constexpr int kClassDlgFieldWidth = kClassDlgWidth - 2 * kClassDlgMargin;
constexpr int kClassDlgLine = 24;
constexpr int kClassDlgLabel = 18;
constexpr int kClassDlgButtonWidth = 80;

} // namespace

CClassDlg::CClassDlg(CVXClassStore& store, IUiDialogs& dialogs, CCSClass* item, COMVXClassLibrary* library,
                     std::wstring_view presetSuperclass, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs), rules_(store, item, library, presetSuperclass)
{
    BuildControls();
    setFixedSize(kClassDlgWidth, kClassDlgHeight);
    ShowOpening();
    ApplyFlags();
}

void CClassDlg::BuildControls()
{
    // Running y position, advanced block by block, so a changed height moves what is below it
    // except OK and Cancel, which are placed from the bottom edge. The order of construction also
    // counts, as Qt takes the default Tab order from it.
    int top = kClassDlgMargin;
    // With top at 10, the first label sits at 10, its field at 28 and the next label at 58: 18 for
    // the label, 24 for the field and 6 for the gap.
    auto labelled = [&](const QString& text, QWidget* field, int id, int height) {
        auto* label = PlaceControl(new QLabel(text, this), 0,
                                   QRect(kClassDlgMargin, top, kClassDlgFieldWidth, kClassDlgLabel));
        label->setBuddy(field);
        top += kClassDlgLabel;
        PlaceControl(field, id, QRect(kClassDlgMargin, top, kClassDlgFieldWidth, height));
        top += height + 6;
        return label;
    };
    labelled(QStringLiteral("&Name:"), name_ = new QLineEdit(this), kNameId, kClassDlgLine);
    labelled(QStringLiteral("&Display Name:"), displayName_ = new QLineEdit(this), kDisplayNameId, kClassDlgLine);
    labelled(QStringLiteral("&Description:"), description_ = NewMultiLineEdit(this), kDescriptionId, 60);
    category_ = new QComboBox(this);
    category_->setEditable(true);
    // Typed text is read from the edit line and is not added to the list when Enter is pressed.
    category_->setInsertPolicy(QComboBox::NoInsert);
    labelled(QStringLiteral("&Category:"), category_, kCategoryId, kClassDlgLine);
    displayNameAttribute_ = new QComboBox(this);
    displayNameLabel_ = labelled(ToQString(kClassDlgDisplayNameLabel), displayNameAttribute_, kDisplayNameAttributeId,
                                 kClassDlgLine);
    SetControlId(*displayNameLabel_, kDisplayNameLabelId);
    superclasses_ = PlaceControl(new CSuperClassEdit(QStringLiteral(" &Superclasses:"), store_, dialogs_, this),
                                 kSuperclassesId, QRect(kClassDlgMargin, top, kClassDlgFieldWidth, 120));
    top += 120 + 8;
    customProperties_ = PlaceControl(new QPushButton(QStringLiteral("Custom Properties..."), this),
                                     kCustomPropertiesId, QRect(kClassDlgMargin, top, 140, kClassDlgLine));
    top += kClassDlgLine + 8;
    PlaceControl(new QLabel(QStringLiteral("Library:"), this), 0,
                 QRect(kClassDlgMargin, top + 3, 60, kClassDlgLabel));
    library_ = PlaceControl(new QLineEdit(this), kLibraryId,
                            QRect(kClassDlgMargin + 65, top, kClassDlgFieldWidth - 65, kClassDlgLine));
    // Display only: ApplyFlags does not enable it and ControlFields does not read it.
    library_->setEnabled(false);

    const int buttonTop = kClassDlgHeight - kClassDlgMargin - kClassDlgLine;
    // 400 - 10 - 80 puts Cancel at 310, and OK then starts at 310 - 8 - 80 = 222.
    const int cancelLeft = kClassDlgWidth - kClassDlgMargin - kClassDlgButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1,
                       QRect(cancelLeft - 8 - kClassDlgButtonWidth, buttonTop, kClassDlgButtonWidth,
                                     kClassDlgLine));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2,
                                QRect(cancelLeft, buttonTop, kClassDlgButtonWidth, kClassDlgLine));
    ok_->setDefault(true);
    ok_->setEnabled(false);

    connect(ok_, &QPushButton::clicked, this, &CClassDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CClassDlg::reject);
    connect(name_, &QLineEdit::textChanged, this, &CClassDlg::OnNameChanged);
    connect(customProperties_, &QPushButton::clicked, this, &CClassDlg::OnCustomProperties);
}

void CClassDlg::ShowOpening()
{
    const ClassDlgFields& opening = rules_.Opening();
    name_->setText(ToQString(opening.name));
    displayName_->setText(ToQString(opening.displayName));
    description_->setPlainText(ToQString(opening.description));
    FillCategoryCombo(*category_, store_, opening.category.c_str());
    const ClassDlgDisplayNameChoice& choice = rules_.DisplayNameChoice();
    for (const std::wstring& entry : choice.entries) displayNameAttribute_->addItem(ToQString(entry));
    // Set after the entries are added, because the index refers to them. ControlFields hands back
    // an index too, so the combo must keep the order of choice.entries.
    displayNameAttribute_->setCurrentIndex(choice.selected);
    displayNameLabel_->setText(ToQString(rules_.DisplayNameLabel()));
    for (const std::wstring& superclass : opening.superclasses) superclasses_->AddText(ToQString(superclass));
    library_->setText(ToQString(rules_.LibraryName()));
}

void CClassDlg::ApplyFlags()
{
    setWindowTitle(ToQString(rules_.Caption()));
    name_->setEnabled(rules_.NameEnabled());
    // The custom properties button is left out and stays enabled, so the properties can still be
    // opened when they are read only.
    for (QWidget* control : {static_cast<QWidget*>(superclasses_), static_cast<QWidget*>(displayNameAttribute_),
                             static_cast<QWidget*>(description_), static_cast<QWidget*>(displayName_),
                             static_cast<QWidget*>(category_)}) {
        control->setEnabled(rules_.DescriptiveEnabled());
    }
    // Needed although the name edit is connected: setText emits no textChanged when the text stays
    // the same, as with an empty opening name.
    OnNameChanged();
}

ClassDlgFields CClassDlg::ControlFields() const
{
    ClassDlgFields fields{
        .name = ToWide(name_->text()),
        .displayName = ToWide(displayName_->text()),
        .description = ToWide(description_->toPlainText()),
        .category = ToWide(category_->currentText()),
        .superclasses = {},
        .displayNameAttributeIndex = displayNameAttribute_->currentIndex(),
    };
    for (const QString& superclass : superclasses_->Texts()) fields.superclasses.push_back(ToWide(superclass));
    return fields;
}

void CClassDlg::OnNameChanged() { ok_->setEnabled(rules_.OkEnabled(ToWide(name_->text()))); }

void CClassDlg::OnCustomProperties()
{
    std::optional<StringPairMap> edited =
        dialogs_.EditCustomProperties(rules_.CustomProperties(), rules_.CustomPropertiesReadOnly(), this);
    // No result leaves the map in rules_ as it was.
    if (edited) rules_.CustomProperties() = std::move(*edited);
}

void CClassDlg::accept()
{
    // ControlFields reads the superclass texts, so the list has to be done with editing first.
    superclasses_->FinishEditing();
    // The callback shows refusals raised while Commit runs; a Refused outcome is shown below,
    // after it returns. Duplicate and Refused return without QDialog::accept, so the dialog stays
    // open with what was entered.
    switch (rules_.Commit(ControlFields(), [this] { ShowThreadRefusal(this); })) {
    case ClassDlgOutcome::Duplicate:
        ShowDuplicateName(kDuplicateClassName);
        return;
    case ClassDlgOutcome::Refused:
        ShowThreadRefusal(this);
        return;
    case ClassDlgOutcome::Written:
        QDialog::accept();
        return;
    }
}
