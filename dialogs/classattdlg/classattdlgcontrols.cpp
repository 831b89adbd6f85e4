/*
 * Creates the widgets of the class attribute dialog at fixed pixel positions, connects their
 * signals and hands the resizer its anchors. BuildControls drives the construction: it places the
 * upper fields, lets BuildTypeGroup and BuildLowerControls add the rest, and connects last, once
 * the member pointers are set. The ids given to PlaceControl are the ones AttachResizer names in
 * its table, so the controls must exist before it runs. No value of the attribute is read or
 * written here.
 */
#include "dialogs/classattdlg/classattdlg.h"

#include "dialogs/classattdlg/classattdlgids.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

// The designed geometry, in pixels: labels in a column on the left, the
// fields beside them, the type and multiplicity in their groups, the
// buttons along the bottom. Every control is a direct child of the dialog,
// so that the resizer places each one.
constexpr int kClassAttWidth = 460;
constexpr int kClassAttHeight = 440;
constexpr int kClassAttMargin = 10;
constexpr int kClassAttLabelWidth = 95;
constexpr int kClassAttFieldLeft = kClassAttMargin + kClassAttLabelWidth;
// 460 - 105 - 10 = 345, so a field spans 105 to 450 and stops one margin short of the right edge.
constexpr int kClassAttFieldWidth = kClassAttWidth - kClassAttFieldLeft - kClassAttMargin;
constexpr int kClassAttLineHeight = 24;
constexpr int kClassAttRowStep = 30;
constexpr int kClassAttDescriptionHeight = 70;
constexpr int kClassAttButtonWidth = 80;
// The four tops from here on are absolute and do not follow the rows above them. The category row
// starts at 10 + 30 + 30 + 76 = 146 and ends at 170, 8 pixels before this group; a taller
// description needs these values moved by hand.
constexpr int kClassAttTypeTop = 178;
constexpr int kClassAttMultiplicityTop = 268;
constexpr int kClassAttDisciplinesTop = 330;
constexpr int kClassAttCustomTop = 366;

// Moving the label down by 3 and making it 6 lower centres its 18 pixels on the 24 of the field
// beside it; the 5 taken off the width keep a gap before the field.
QRect ClassAttLabelRect(int top)
{
    return {kClassAttMargin, top + 3, kClassAttLabelWidth - 5, kClassAttLineHeight - 6};
}

QRect ClassAttFieldRect(int top, int height = kClassAttLineHeight)
{
    return {kClassAttFieldLeft, top, kClassAttFieldWidth, height};
}

} // namespace

// Qt's default tab order follows the order in which the children are created, so reordering these
// statements also changes how the keyboard walks through the dialog.
void CClassAttDlg::BuildControls()
{
    // First of the children without an id: the resizer anchors it by -1.
    PlaceControl(new QLabel(QStringLiteral("Name:"), this), kClassAttNoId, ClassAttLabelRect(kClassAttMargin));
    name_ = PlaceControl(new QLineEdit(this), kClassAttNameId, ClassAttFieldRect(kClassAttMargin));
    int top = kClassAttMargin + kClassAttRowStep;
    PlaceControl(new QLabel(QStringLiteral("Display Name:"), this), kClassAttDisplayNameLabelId,
                 ClassAttLabelRect(top));
    displayName_ = PlaceControl(new QLineEdit(this), kClassAttDisplayNameId, ClassAttFieldRect(top));
    top += kClassAttRowStep;
    PlaceControl(new QLabel(QStringLiteral("Description:"), this), kClassAttDescriptionLabelId,
                 ClassAttLabelRect(top));
    description_ = PlaceControl(NewMultiLineEdit(this), kClassAttDescriptionId,
                                ClassAttFieldRect(top, kClassAttDescriptionHeight));
    top += kClassAttDescriptionHeight + 6;
    PlaceControl(new QLabel(QStringLiteral("Category:"), this), kClassAttNoId, ClassAttLabelRect(top));
    category_ = PlaceControl(new QComboBox(this), kClassAttCategoryId, ClassAttFieldRect(top));
    category_->setEditable(true);
    // Without NoInsert, Enter in the edit field would add the typed text to the list. A new
    // category joins the store's names only in CommitCategory.
    category_->setInsertPolicy(QComboBox::NoInsert);
    BuildTypeGroup();
    BuildLowerControls();
    ConnectControls();
    resize(kClassAttWidth, kClassAttHeight);
}

void CClassAttDlg::BuildTypeGroup()
{
    const int top = kClassAttTypeTop;
    // The group is made before what it frames, so that it lies below it.
    PlaceControl(new QGroupBox(QStringLiteral("Data Type"), this), kClassAttTypeGroupId,
                 QRect(kClassAttMargin, top, kClassAttWidth - 2 * kClassAttMargin, 82));
    // Measured from the dialog, not from the group box, because the controls in the frame are the
    // dialog's own children.
    const int inner = kClassAttMargin + 10;
    type_ = PlaceControl(new QComboBox(this), kClassAttTypeId,
                         QRect(inner, top + 20, 120, kClassAttLineHeight));
    FillDataTypeCombo(*type_, true);
    typeDetail_ = PlaceControl(new QLineEdit(this), kClassAttTypeDetailId,
                               QRect(inner + 128, top + 20, 200, kClassAttLineHeight));
    // The detail is the name of an enumeration, class or quantity type, which is picked with a
    // chooser and not typed.
    typeDetail_->setReadOnly(true);
    typeDetail_->setEnabled(false);
    typeDetail_->setFont(BoldFont(typeDetail_->font()));
    // Starts at 460 - 20 - 75 = 365 and ends at 440, where the default value field below it ends
    // too: 115 + 325 = 440.
    select_ = PlaceControl(new QPushButton(QStringLiteral("Select"), this), kClassAttSelectId,
                           QRect(kClassAttWidth - 2 * kClassAttMargin - 75, top + 20, 75, kClassAttLineHeight));
    select_->setEnabled(false);
    PlaceControl(new QLabel(QStringLiteral("Default Value:"), this), kClassAttDefaultValueLabelId,
                 QRect(inner, top + 53, 90, kClassAttLineHeight - 6));
    defaultValue_ = PlaceControl(new QLineEdit(this), kClassAttDefaultValueId,
                                 QRect(inner + 95, top + 50, kClassAttWidth - inner - 95 - 2 * kClassAttMargin,
                                               kClassAttLineHeight));
}

void CClassAttDlg::BuildLowerControls()
{
    const int top = kClassAttMultiplicityTop;
    PlaceControl(new QGroupBox(QStringLiteral("Multiplicity"), this), kClassAttMultiplicityGroupId,
                 QRect(kClassAttMargin, top, 160, 52));
    // Qt makes radio buttons with the same parent exclude each other. These two share the dialog
    // as parent, not the group box, so a further radio button placed directly in the dialog would
    // join their choice.
    single_ = PlaceControl(new QRadioButton(QStringLiteral("1"), this), kClassAttSingleId,
                           QRect(kClassAttMargin + 15, top + 22, 60, 20));
    multiple_ = PlaceControl(new QRadioButton(QStringLiteral("n"), this), kClassAttMultipleId,
                             QRect(kClassAttMargin + 85, top + 22, 60, 20));
    caseFixed_ = PlaceControl(new QCheckBox(QStringLiteral("Case Fixed"), this), kClassAttCaseFixedId,
                              QRect(190, top + 6, 150, 20));
    cloneFixed_ = PlaceControl(new QCheckBox(QStringLiteral("Clone Fixed"), this), kClassAttCloneFixedId,
                               QRect(190, top + 30, 150, 20));
    PlaceControl(new QLabel(QStringLiteral("Disciplines:"), this), kClassAttDisciplinesLabelId,
                 ClassAttLabelRect(kClassAttDisciplinesTop));
    // 345 - 80 - 8 = 257 wide, so the list ends at 362 and Edit follows at 370.
    disciplines_ = PlaceControl(new QComboBox(this), kClassAttDisciplinesId,
                                QRect(kClassAttFieldLeft, kClassAttDisciplinesTop,
                                              kClassAttFieldWidth - kClassAttButtonWidth - 8, kClassAttLineHeight));
    editDisciplines_ = PlaceControl(
        new QPushButton(QStringLiteral("Edit"), this), kClassAttEditDisciplinesId,
        QRect(kClassAttWidth - kClassAttMargin - kClassAttButtonWidth, kClassAttDisciplinesTop, kClassAttButtonWidth,
              kClassAttLineHeight));
    customProperties_ = PlaceControl(new QPushButton(QStringLiteral("Custom &Properties..."), this),
                                     kClassAttCustomPropertiesId,
                                     QRect(kClassAttMargin, kClassAttCustomTop, 160, kClassAttLineHeight));
    // 440 - 10 - 24 = 406, which stays clear of the custom properties button that ends at 390.
    const int buttonTop = kClassAttHeight - kClassAttMargin - kClassAttLineHeight;
    const int cancelLeft = kClassAttWidth - kClassAttMargin - kClassAttButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kClassAttOkId,
                       QRect(cancelLeft - 8 - kClassAttButtonWidth, buttonTop, kClassAttButtonWidth,
                                     kClassAttLineHeight));
    cancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kClassAttCancelId,
                           QRect(cancelLeft, buttonTop, kClassAttButtonWidth, kClassAttLineHeight));
    ok_->setDefault(true);
}

void CClassAttDlg::ConnectControls()
{
    connect(ok_, &QPushButton::clicked, this, &CClassAttDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CClassAttDlg::reject);
    // textChanged also fires when code sets a different text, so filling the name field runs
    // OnNameChanged as typing does.
    connect(name_, &QLineEdit::textChanged, this, &CClassAttDlg::OnNameChanged);
    // activated fires for the user's picks only, not for setCurrentIndex, so selecting the current
    // type from code starts no chooser. It also fires when the entry already selected is picked
    // again.
    connect(type_, &QComboBox::activated, this, &CClassAttDlg::OnTypePicked);
    connect(select_, &QPushButton::clicked, this, &CClassAttDlg::OnSelect);
    connect(editDisciplines_, &QPushButton::clicked, this, &CClassAttDlg::OnEditDisciplines);
    connect(customProperties_, &QPushButton::clicked, this, &CClassAttDlg::OnCustomProperties);
}

void CClassAttDlg::AttachResizer()
{
    resizer_.Attach(this);
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    // A control that should not simply scale needs a row here, and the array size must follow: too
    // many rows fail to compile, while too few leave zero-filled anchors at the end.
    static constexpr std::array<Anchor, 8> kClassAttAnchors{{
        {kClassAttNoId, 3, 0x18},
        {kClassAttNameId, 2, 0x18},
        {kClassAttDisplayNameLabelId, 3, 0x18},
        {kClassAttDisplayNameId, 2, 0x18},
        {kClassAttDescriptionLabelId, 3, 0x18},
        {kClassAttDescriptionId, 2, 0x10},
        {kClassAttOkId, 5, 0x28},
        {kClassAttCancelId, 5, 0x28},
    }};
    for (const Anchor& anchor : kClassAttAnchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    // The size held at this point becomes the lower limit, so the dialog must already have its
    // opening size.
    LockMinimumSize(*this);
}
