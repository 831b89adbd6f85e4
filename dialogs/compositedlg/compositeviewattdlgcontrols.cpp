/*
 * Creates the dialog's controls at fixed positions, connects them to their handlers and later
 * registers how they follow a resize. The constructor calls BuildControls before it fills in any
 * value, since that sets the control pointers the rest of the class uses. AttachResizer waits for
 * the first show and finds the controls again by the ids they were placed with, so a control and
 * its anchor must use the same id.
 */
#include "dialogs/compositedlg/compositeviewattdlg.h"

#include "dialogs/compositedlg/compositeviewattdlgids.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

// The designed geometry, in pixels: the name on top, the type and the
// multiplicity groups side by side, then description and route, the buttons
// along the bottom. Every control is a direct child of the dialog, so that
// the resizer places each one. The groups scale while the description keeps
// its top, so they stay well above it: a taller dialog moves them down.
constexpr int kCvAttWidth = 480;
constexpr int kCvAttHeight = 360;
constexpr int kCvAttMargin = 10;
constexpr int kCvAttLabelWidth = 85;
constexpr int kCvAttFieldLeft = kCvAttMargin + kCvAttLabelWidth;
// 480 - 95 - 10 = 375, so the fields end at 470, 10 short of the dialog's right edge.
constexpr int kCvAttFieldWidth = kCvAttWidth - kCvAttFieldLeft - kCvAttMargin;
constexpr int kCvAttLine = 24;
constexpr int kCvAttButtonWidth = 80;
// The name row ends at 10 + 24 = 34, which leaves a gap of 10 above the groups.
constexpr int kCvAttGroupTop = 44;
constexpr int kCvAttGroupHeight = 58;
constexpr int kCvAttTypeGroupWidth = 320;
// The groups end at 44 + 58 = 102, so they have 30 pixels to move down before they reach the
// description.
constexpr int kCvAttDescriptionTop = 132;
constexpr int kCvAttDescriptionHeight = 90;

// Three pixels lower and six shorter than the field's line, which centres the label on it: for top
// 10 it spans 13 to 31 beside a field from 10 to 34.
QRect CvAttLabelRect(int top) { return {kCvAttMargin, top + 3, kCvAttLabelWidth - 5, kCvAttLine - 6}; }

} // namespace

void CCompositeViewAttDlg::BuildControls()
{
    // First of the children without an id: the resizer anchors it by -1.
    PlaceControl(new QLabel(QStringLiteral("Name:"), this), kCvAttNoId, CvAttLabelRect(kCvAttMargin));
    name_ = PlaceControl(new QLineEdit(this), kCvAttNameId,
                         QRect(kCvAttFieldLeft, kCvAttMargin, kCvAttFieldWidth, kCvAttLine));
    // Both calls get the same top, which is what puts the two groups side by side.
    BuildTypeGroup(kCvAttGroupTop);
    BuildLowerControls(kCvAttGroupTop);
    // Comes after both build steps, because connecting needs the controls to exist.
    ConnectControls();
    resize(kCvAttWidth, kCvAttHeight);
}

void CCompositeViewAttDlg::BuildTypeGroup(int top)
{
    // The group is made before what it frames, so that it lies below it.
    PlaceControl(new QGroupBox(QStringLiteral("Data Type"), this), 0,
                 QRect(kCvAttMargin, top, kCvAttTypeGroupWidth, kCvAttGroupHeight));
    // The row fills the frame with 10 pixels left on each side: the combo spans 20 to 130, the
    // detail 136 to 256 and Select 262 to 320, while the group ends at 330. Widening one of them
    // means moving those to its right.
    const int inner = kCvAttMargin + 10;
    type_ = PlaceControl(new QComboBox(this), kCvAttTypeId, QRect(inner, top + 22, 110, kCvAttLine));
    FillDataTypeCombo(*type_, true);
    typeDetail_ = PlaceControl(new QLineEdit(this), kCvAttTypeDetailId,
                               QRect(inner + 116, top + 22, 120, kCvAttLine));
    // Only displays what the rules name as the type's detail. EnableControls leaves it alone, so
    // it stays disabled for the dialog's life.
    typeDetail_->setReadOnly(true);
    typeDetail_->setEnabled(false);
    typeDetail_->setFont(BoldFont(typeDetail_->font()));
    select_ = PlaceControl(new QPushButton(QStringLiteral("Select"), this), kCvAttSelectId,
                           QRect(inner + 242, top + 22, 58, kCvAttLine));
    // Only a starting state: EnableControls sets it from the rules at the end of the constructor
    // and after each selection.
    select_->setEnabled(false);
}

void CCompositeViewAttDlg::BuildLowerControls(int top)
{
    // 10 + 320 + 10 = 340, and the group's width of 480 - 340 - 10 = 130 ends it at 470, in line
    // with the fields.
    const int left = kCvAttMargin + kCvAttTypeGroupWidth + 10;
    PlaceControl(new QGroupBox(QStringLiteral("Multiplicity"), this), kCvAttMultiplicityGroupId,
                 QRect(left, top, kCvAttWidth - left - kCvAttMargin, kCvAttGroupHeight));
    // The group box only frames the two buttons. They exclude each other because Qt does so for
    // radio buttons with the same parent, so another one placed on the dialog would join this
    // pair.
    single_ = PlaceControl(new QRadioButton(QStringLiteral("1"), this), kCvAttSingleId,
                           QRect(left + 15, top + 24, 50, 20));
    multiple_ = PlaceControl(new QRadioButton(QStringLiteral("n"), this), kCvAttMultipleId,
                             QRect(left + 75, top + 24, 50, 20));
    category_ = PlaceControl(new QComboBox(this), kCvAttCategoryId,
                             QRect(kCvAttFieldLeft, top + kCvAttGroupHeight + 4, 150, kCvAttLine));
    category_->setEditable(true);
    category_->hide();
    PlaceControl(new QLabel(QStringLiteral("Description:"), this), kCvAttDescriptionLabelId,
                 CvAttLabelRect(kCvAttDescriptionTop));
    description_ = PlaceControl(NewMultiLineEdit(this), kCvAttDescriptionId,
                                QRect(kCvAttFieldLeft, kCvAttDescriptionTop, kCvAttFieldWidth,
                                           kCvAttDescriptionHeight));
    // 132 + 90 + 8 = 230; the route then ends at 254, well above the buttons at 326.
    const int routeTop = kCvAttDescriptionTop + kCvAttDescriptionHeight + 8;
    PlaceControl(new QLabel(QStringLiteral("Route:"), this), kCvAttRouteLabelId, CvAttLabelRect(routeTop));
    route_ = PlaceControl(new QLineEdit(this), kCvAttRouteId,
                          QRect(kCvAttFieldLeft, routeTop, kCvAttFieldWidth, kCvAttLine));
    const int buttonTop = kCvAttHeight - kCvAttMargin - kCvAttLine;
    customProperties_ = PlaceControl(new QPushButton(QStringLiteral("Custom &Properties..."), this),
                                     kCvAttCustomPropertiesId, QRect(kCvAttMargin, buttonTop, 150, kCvAttLine));
    // Placed from the right: Cancel starts at 480 - 10 - 80 = 390 and OK at 390 - 8 - 80 = 302.
    const int cancelLeft = kCvAttWidth - kCvAttMargin - kCvAttButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kCvAttOkId,
                       QRect(cancelLeft - 8 - kCvAttButtonWidth, buttonTop, kCvAttButtonWidth, kCvAttLine));
    cancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kCvAttCancelId,
                           QRect(cancelLeft, buttonTop, kCvAttButtonWidth, kCvAttLine));
    ok_->setDefault(true);
}

void CCompositeViewAttDlg::ConnectControls()
{
    connect(ok_, &QPushButton::clicked, this, &CCompositeViewAttDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCompositeViewAttDlg::reject);
    // Also fires when code sets the text. The constructor therefore blocks the name's signals
    // while filling it: the handler reads all the inputs back, and the ones still empty would
    // overwrite the values just loaded.
    connect(name_, &QLineEdit::textChanged, this, &CCompositeViewAttDlg::OnNameChanged);
    // Fires for the user's picks only, including a repeated pick of the current entry. A signal
    // for every index change would also answer ShowState and start a selection from there.
    connect(type_, &QComboBox::activated, this, &CCompositeViewAttDlg::OnTypePicked);
    connect(select_, &QPushButton::clicked, this, &CCompositeViewAttDlg::OnSelect);
    connect(customProperties_, &QPushButton::clicked, this, &CCompositeViewAttDlg::OnCustomProperties);
}

void CCompositeViewAttDlg::AttachResizer()
{
    resizer_.Attach(this);
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    // The count has to match the rows: with fewer, the rest would be zero-filled and registered
    // for id 0.
    static constexpr std::array<Anchor, 8> kCvAttAnchors{{
        {kCvAttNoId, 3, 0x18},
        {kCvAttNameId, 2, 0x18},
        {kCvAttDescriptionLabelId, 3, 0x18},
        {kCvAttDescriptionId, 2, 0x10},
        {kCvAttRouteLabelId, 3, 0},
        {kCvAttRouteId, 2, 0},
        {kCvAttOkId, 5, 0x28},
        {kCvAttCancelId, 5, 0x28},
    }};
    for (const Anchor& anchor : kCvAttAnchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    LockMinimumSize(*this);
}
