/*
 * Shows one class view attribute in a dialog and passes the user's input to the rules object,
 * which holds the values and does the writing. ShowRules copies rules to controls and ReadControls
 * copies back; handlers read the controls before they call the rules, so typed text is not lost. A
 * type pick or the Select button goes through OnSelect, which reads, lets the rules run a chooser
 * and shows the result. Nothing reaches the attribute until accept calls Commit, and the dialog
 * stays open if that returns false.
 */
#include "dialogs/viewattdlg/classviewattdlg.h"

#include "dialogs/itemdialog/itemdialogrules.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "shell/itemtypeicons.h"
#include "shell/qstringwide.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kCvaOkId = 1;
constexpr int kCvaCancelId = 2;
// The Name and Category labels both carry this id, so only their creation order tells them apart.
constexpr int kCvaLabelId = -1;
constexpr int kCvaNameId = 1201;
constexpr int kCvaDisplayNameLabelId = 1228;
constexpr int kCvaDisplayNameId = 1220;
constexpr int kCvaDescriptionLabelId = 1215;
constexpr int kCvaDescriptionId = 1205;
constexpr int kCvaHelpTextLabelId = 1221;
constexpr int kCvaHelpTextId = 1222;
constexpr int kCvaCategoryId = 1206;
constexpr int kCvaTypeGroupId = 1219;
constexpr int kCvaTypeId = 1216;
constexpr int kCvaDetailId = 1209;
constexpr int kCvaSelectId = 1226;
constexpr int kCvaUnitsId = 1218;
constexpr int kCvaMultiplicityGroupId = 1202;
constexpr int kCvaOneId = 1203;
constexpr int kCvaManyId = 1204;
constexpr int kCvaLinkLabelId = 1224;
constexpr int kCvaLinkId = 1223;
constexpr int kCvaCustomPropertiesId = 1034;

// The designed geometry, in pixels: labels in a column on the left, the
// fields beside them, the two groups across, the buttons along the bottom.
constexpr int kCvaWidth = 470;
constexpr int kCvaHeight = 470;
constexpr int kCvaMargin = 10;
constexpr int kCvaLabelWidth = 95;
// 10 + 95 + 5 = 110, which leaves the fields 470 - 110 - 10 = 350 pixels.
constexpr int kCvaFieldLeft = kCvaMargin + kCvaLabelWidth + 5;
constexpr int kCvaFieldWidth = kCvaWidth - kCvaFieldLeft - kCvaMargin;
constexpr int kCvaLineHeight = 24;
constexpr int kCvaTextHeight = 56;
constexpr int kCvaButtonWidth = 80;

QWidget* CvaLabel(QWidget* parent, const char* text, int id, int top)
{
    return PlaceControl(new QLabel(QString::fromLatin1(text), parent), id,
                        QRect(kCvaMargin, top + 3, kCvaLabelWidth, kCvaLineHeight - 6));
}

void ShowCvaCombo(QComboBox& combo, const std::vector<std::wstring>& entries, const std::wstring& current)
{
    combo.clear();
    for (const std::wstring& entry : entries) combo.addItem(ToQString(entry));
    // An empty or unlisted text gives index -1, a blank box. MatchFixedString ignores case, so
    // "FT" selects "ft". A unit that is not listed shows blank but stays in the rules' fields.
    combo.setCurrentIndex(current.empty() ? -1 : combo.findText(ToQString(current), Qt::MatchFixedString));
}

} // namespace

CClassViewAttDlg::CClassViewAttDlg(CCSClassViewAttribute& attribute, CVXClassStore& store, IUiDialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent), rules_(attribute, store), store_(store), dialogs_(dialogs)
{
    setWindowTitle(ToQString(kClassViewAttDlgCaption));
    setWindowIcon(ItemTypeIcon(ItemClassView));
    BuildControls();
    resize(kCvaWidth, kCvaHeight);
    // The list is filled before ShowRules puts the attribute's category into the edit line.
    FillCategoryCombo(*category_, store_, rules_.Fields().category.c_str());
    ShowRules();
    // ShowRules silences the name's change signal, so OK gets its first enabled state from this
    // call.
    OnNameChanged();
}

void CClassViewAttDlg::BuildControls()
{
    // Created first: the resizer anchors the first control without an id.
    CvaLabel(this, "Name:", kCvaLabelId, kCvaMargin);
    int top = kCvaMargin;
    // Places a field and moves top past it with a gap of 6, so the next label and field share the
    // new top. The name at 10 is 24 high, which puts the display name at 40; the category lands at
    // 194 and leaves top at 224.
    auto addField = [&](QWidget* field, int id, int height) {
        PlaceControl(field, id, QRect(kCvaFieldLeft, top, kCvaFieldWidth, height));
        top += height + 6;
    };
    addField(name_ = new QLineEdit(this), kCvaNameId, kCvaLineHeight);
    CvaLabel(this, "Display Name:", kCvaDisplayNameLabelId, top);
    addField(displayName_ = new QLineEdit(this), kCvaDisplayNameId, kCvaLineHeight);
    CvaLabel(this, "Description:", kCvaDescriptionLabelId, top);
    addField(description_ = NewMultiLineEdit(this), kCvaDescriptionId, kCvaTextHeight);
    CvaLabel(this, "Help Text:", kCvaHelpTextLabelId, top);
    addField(helpText_ = NewMultiLineEdit(this), kCvaHelpTextId, kCvaTextHeight);
    CvaLabel(this, "Category:", kCvaLabelId, top);
    addField(category_ = new QComboBox(this), kCvaCategoryId, kCvaLineHeight);
    category_->setEditable(true);
    // The user may type a category of their own; NoInsert keeps Enter from adding that text to the
    // list.
    category_->setInsertPolicy(QComboBox::NoInsert);
    BuildTypeControls(top + 4);

    const int buttonTop = kCvaHeight - kCvaMargin - kCvaLineHeight;
    customProperties_ = PlaceControl(new QPushButton(QStringLiteral("Custom &Properties..."), this),
                                     kCvaCustomPropertiesId, QRect(kCvaMargin, buttonTop, 140, kCvaLineHeight));
    const int cancelLeft = kCvaWidth - kCvaMargin - kCvaButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kCvaOkId,
                       QRect(cancelLeft - 8 - kCvaButtonWidth, buttonTop, kCvaButtonWidth, kCvaLineHeight));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kCvaCancelId,
                                QRect(cancelLeft, buttonTop, kCvaButtonWidth, kCvaLineHeight));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &CClassViewAttDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CClassViewAttDlg::reject);
    connect(name_, &QLineEdit::textChanged, this, &CClassViewAttDlg::OnNameChanged);
    // activated fires for a user's pick and not for setCurrentIndex, so ShowRules cannot open a
    // chooser. It also fires when the current entry is picked again, which reopens that type's
    // chooser.
    connect(type_, &QComboBox::activated, this, &CClassViewAttDlg::OnTypePicked);
    connect(select_, &QPushButton::clicked, this, &CClassViewAttDlg::OnSelect);
    connect(units_, &QComboBox::activated, this, &CClassViewAttDlg::OnUnitPicked);
    connect(customProperties_, &QPushButton::clicked, this, &CClassViewAttDlg::OnCustomProperties);
}

// The data type and multiplicity groups, then the link below them.
void CClassViewAttDlg::BuildTypeControls(int top)
{
    const int groupWidth = kCvaWidth - 2 * kCvaMargin;
    PlaceControl(new QGroupBox(QStringLiteral("Data Type"), this), kCvaTypeGroupId,
                 QRect(kCvaMargin, top, groupWidth, 84));
    const int inner = kCvaMargin + 10;
    type_ = PlaceControl(new QComboBox(this), kCvaTypeId, QRect(inner, top + 22, 130, kCvaLineHeight));
    // Needed before ShowRules, which selects the attribute's type among these entries.
    FillDataTypeCombo(*type_, false);
    detail_ = PlaceControl(new QLineEdit(this), kCvaDetailId, QRect(inner + 140, top + 22, 200, kCvaLineHeight));
    // Only a choice made through the rules changes this text, so ReadControls does not read it
    // back.
    detail_->setReadOnly(true);
    detail_->setEnabled(false);
    detail_->setFont(BoldFont(detail_->font()));
    select_ = PlaceControl(new QPushButton(QStringLiteral("Select"), this), kCvaSelectId,
                           QRect(inner + 350, top + 22, kCvaButtonWidth, kCvaLineHeight));
    units_ = PlaceControl(new QComboBox(this), kCvaUnitsId, QRect(inner + 140, top + 52, 200, kCvaLineHeight));

    // The first group is 84 high, so 90 leaves a gap of 6. With top at 228 on entry, Multiplicity
    // starts at 318 and the link at 376, ending at 400, clear of the buttons at 436.
    top += 90;
    PlaceControl(new QGroupBox(QStringLiteral("Multiplicity"), this), kCvaMultiplicityGroupId,
                 QRect(kCvaMargin, top, groupWidth, 50));
    // Both radio buttons have the dialog as parent, and that makes them exclude each other; the
    // group box is only a frame. Another radio button placed straight on the dialog would join the
    // same choice.
    one_ = PlaceControl(new QRadioButton(QStringLiteral("1"), this), kCvaOneId,
                        QRect(inner, top + 20, 60, kCvaLineHeight));
    many_ = PlaceControl(new QRadioButton(QStringLiteral("n"), this), kCvaManyId,
                         QRect(inner + 70, top + 20, 60, kCvaLineHeight));

    top += 58;
    CvaLabel(this, "Link:", kCvaLinkLabelId, top);
    link_ = PlaceControl(new QLineEdit(this), kCvaLinkId, QRect(kCvaFieldLeft, top, kCvaFieldWidth, kCvaLineHeight));
    link_->setEnabled(false);
}

void CClassViewAttDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the opening size.
    if (attached_) return;
    // A dialog hidden and shown again gets another show event. The flag keeps the anchors and the
    // minimum size from being taken anew at whatever size it has by then.
    attached_ = true;
    resizer_.Attach(this);
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    for (const Anchor& anchor : {Anchor{kCvaLabelId, 3, 0x18}, Anchor{kCvaNameId, 2, 0x18},
                                 Anchor{kCvaDisplayNameLabelId, 3, 0x18}, Anchor{kCvaDisplayNameId, 2, 0x18},
                                 Anchor{kCvaDescriptionLabelId, 3, 0x18}, Anchor{kCvaDescriptionId, 2, 0x10},
                                 Anchor{kCvaHelpTextLabelId, 3, 0}, Anchor{kCvaHelpTextId, 2, 0},
                                 Anchor{kCvaLinkLabelId, 3, 0}, Anchor{kCvaLinkId, 2, 0},
                                 Anchor{kCvaOkId, 5, 0x28}, Anchor{kCvaCancelId, 5, 0x28}}) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    LockMinimumSize(*this);
}

void CClassViewAttDlg::ShowRules()
{
    // fields refers to the live rules. Without the flag, setting the name would run OnNameChanged,
    // whose ReadControls would overwrite the display name and the rest with what the controls
    // still hold, before they are filled.
    showing_ = true;
    const ClassViewAttFields& fields = rules_.Fields();
    name_->setText(ToQString(fields.name));
    displayName_->setText(ToQString(fields.displayName));
    description_->setPlainText(ToQString(fields.description));
    helpText_->setPlainText(ToQString(fields.helpText));
    category_->setEditText(ToQString(fields.category));
    // A node or reference has no type text and shows as no selection, which ReadControls turns
    // back into an empty text.
    if (fields.typeText.empty()) {
        type_->setCurrentIndex(-1);
    } else {
        SelectDataType(*type_, ParseDataTypeText(fields.typeText));
    }
    detail_->setText(ToQString(fields.detail));
    ShowCvaCombo(*units_, rules_.UnitEntries(), fields.units);
    (fields.many ? many_ : one_)->setChecked(true);
    link_->setText(ToQString(rules_.Link()));

    const ClassViewAttEnables enables = rules_.Enables();
    // The casts give the list one element type; the pointers are of different widget classes, from
    // which none could be deduced.
    for (QWidget* structural : {static_cast<QWidget*>(name_), static_cast<QWidget*>(type_),
                                static_cast<QWidget*>(one_), static_cast<QWidget*>(many_)}) {
        structural->setEnabled(enables.structure);
    }
    // Select and the units have their own switches, as they depend on the chosen type as well as
    // on the edit rights.
    select_->setEnabled(enables.select);
    units_->setEnabled(enables.units);
    for (QWidget* descriptive : {static_cast<QWidget*>(displayName_), static_cast<QWidget*>(description_),
                                 static_cast<QWidget*>(helpText_)}) {
        descriptive->setEnabled(enables.descriptive);
    }
    category_->setEnabled(enables.category);
    showing_ = false;
}

// The units stay as the rules hold them: only a pick in the list changes them.
void CClassViewAttDlg::ReadControls()
{
    ClassViewAttFields& fields = rules_.Fields();
    fields.name = ToWide(name_->text());
    fields.displayName = ToWide(displayName_->text());
    fields.description = ToWide(description_->toPlainText());
    fields.helpText = ToWide(helpText_->toPlainText());
    fields.category = ToWide(category_->currentText());
    // The empty text tells CommitStructure to leave the stored type alone.
    fields.typeText = type_->currentIndex() < 0 ? std::wstring() : ToWide(type_->currentText());
    fields.many = many_->isChecked();
}

void CClassViewAttDlg::OnNameChanged()
{
    if (showing_) return;
    ReadControls();
    // Runs after ReadControls, because OkEnabled judges the name in the rules, not the one in the
    // control.
    ok_->setEnabled(rules_.OkEnabled());
}

void CClassViewAttDlg::OnTypePicked() { OnSelect(); }

void CClassViewAttDlg::OnSelect()
{
    if (selecting_) return;
    selecting_ = true;
    // Takes in both the newly picked type and any text typed so far, which ShowRules would
    // otherwise replace with older values.
    ReadControls();
    rules_.Select(dialogs_, this);
    // Also needed after a cancelled chooser: the rules then hold the former type, while the combo
    // box still shows the new pick.
    ShowRules();
    selecting_ = false;
}

void CClassViewAttDlg::OnUnitPicked()
{
    if (showing_) return;
    rules_.Fields().units = ToWide(units_->currentText());
}

void CClassViewAttDlg::OnCustomProperties()
{
    ReadControls();
    // The edited properties stay in the rules until OK, so Cancel on this dialog drops them as
    // well.
    rules_.EditCustomProperties(dialogs_, this);
}

void CClassViewAttDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    ReadControls();
    // The callback can run several times, and Commit still returns true when only writes after the
    // name were refused. The dialog then closes with those values unchanged.
    if (!rules_.Commit([this] { ShowThreadRefusal(this); })) return;
    QDialog::accept();
}
