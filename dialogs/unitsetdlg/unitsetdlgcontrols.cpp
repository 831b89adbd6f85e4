/*
 * Creates the unit set dialog's controls at fixed pixel positions, wires their signals and
 * registers how they follow a resize. BuildControls places the upper controls, has
 * BuildDefaultsGroup add the frame, list and buttons, and then calls ConnectControls, which needs
 * the pointers that both have stored. AttachResizer is a separate step that finds controls by id,
 * so it must run after BuildControls. All widgets have the dialog as parent, so Qt deletes them
 * with it.
 */
#include "dialogs/unitsetdlg/unitsetdlg.h"

#include "classstore/csitemtype.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/listgridlines.h"
#include "dialogs/multilineedit.h"
#include "dialogs/unitsetdlg/unitsetdlgids.h"
#include "shell/fontscaledpixels.h"
#include "shell/itemtypeicons.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <cstdint>

namespace {

// The designed geometry, in pixels: name and description on the left with
// OK and Cancel beside them, the defaults below, the picture in the
// bottom-right corner. Every control is a direct child of the dialog, so
// that the resizer places each one.
constexpr int kUnitSetWidth = 440;
constexpr int kUnitSetHeight = 400;
constexpr int kUnitSetMargin = 10;
constexpr int kUnitSetFieldLeft = 90;
constexpr int kUnitSetFieldWidth = 250;
constexpr int kUnitSetLineHeight = 24;
constexpr int kUnitSetButtonWidth = 80;
// 440 - 10 - 80 = 350, which leaves 10 pixels after the fields, as these end at 90 + 250 = 340.
constexpr int kUnitSetButtonLeft = kUnitSetWidth - kUnitSetMargin - kUnitSetButtonWidth;
constexpr int kUnitSetDescriptionTop = 40;
constexpr int kUnitSetDescriptionHeight = 60;
constexpr int kUnitSetGroupTop = 110;
constexpr int kUnitSetGroupHeight = 240;
constexpr int kUnitSetIconSize = 32;

} // namespace

void CUnitSetDlg::BuildControls()
{
    // The label starts 3 pixels lower and is 18 high, so it sits centred on its 24-pixel line: 3 +
    // 18 + 3 = 24.
    PlaceControl(new QLabel(QStringLiteral("Name:"), this), kUnitSetNameLabelId,
                 QRect(kUnitSetMargin, kUnitSetMargin + 3, 75, 18));
    name_ = PlaceControl(new QLineEdit(this), kUnitSetNameId,
                         QRect(kUnitSetFieldLeft, kUnitSetMargin, kUnitSetFieldWidth, kUnitSetLineHeight));
    PlaceControl(new QLabel(QStringLiteral("Description:"), this), kUnitSetDescriptionLabelId,
                 QRect(kUnitSetMargin, kUnitSetDescriptionTop + 3, 75, 18));
    description_ = PlaceControl(
        NewMultiLineEdit(this), kUnitSetDescriptionId,
        QRect(kUnitSetFieldLeft, kUnitSetDescriptionTop, kUnitSetFieldWidth, kUnitSetDescriptionHeight));
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kUnitSetOkId,
                       QRect(kUnitSetButtonLeft, kUnitSetMargin, kUnitSetButtonWidth, kUnitSetLineHeight));
    cancel_ = PlaceControl(
        new QPushButton(QStringLiteral("Cancel"), this), kUnitSetCancelId,
        QRect(kUnitSetButtonLeft, kUnitSetMargin + 30, kUnitSetButtonWidth, kUnitSetLineHeight));
    ok_->setDefault(true);
    BuildDefaultsGroup();
    // The picture's corner is at 440 - 10 - 32 = 398 and 400 - 10 - 32 = 358. The group ends at
    // 110 + 240 = 350, so a taller group would run into the picture unless kUnitSetHeight grows
    // too.
    auto* icon = PlaceControl(new QLabel(this), kUnitSetIconId,
                              QRect(kUnitSetWidth - kUnitSetMargin - kUnitSetIconSize,
                                           kUnitSetHeight - kUnitSetMargin - kUnitSetIconSize, kUnitSetIconSize,
                                           kUnitSetIconSize));
    icon->setPixmap(WorkspaceNodeIcon(ItemUnitSet).pixmap(kUnitSetIconSize, kUnitSetIconSize));
    setWindowIcon(WorkspaceNodeIcon(ItemUnitSet));
    // Comes after BuildDefaultsGroup, because a connect on a list or button pointer that is not
    // yet set would make no connection.
    ConnectControls();
    resize(kUnitSetWidth, kUnitSetHeight);
}

void CUnitSetDlg::BuildDefaultsGroup()
{
    // The group is made before what it frames, so that it lies below it.
    PlaceControl(new QGroupBox(QStringLiteral("Default Units of Measure"), this), kUnitSetGroupId,
                 QRect(kUnitSetMargin, kUnitSetGroupTop, kUnitSetWidth - 2 * kUnitSetMargin,
                              kUnitSetGroupHeight));
    // The frame is a sibling of its contents and lays nothing out, so their positions are worked
    // out here in dialog coordinates: inner is 20, innerWidth 400 and buttonTop 110 + 240 - 10 -
    // 24 = 316.
    const int inner = kUnitSetMargin + 10;
    const int innerWidth = kUnitSetWidth - 2 * inner;
    const int buttonTop = kUnitSetGroupTop + kUnitSetGroupHeight - 10 - kUnitSetLineHeight;
    // The list runs from 130 for 316 - 8 - 110 - 20 = 178 pixels and ends at 308, 8 above the
    // buttons.
    list_ = PlaceControl(new QTreeWidget(this), kUnitSetListId,
                         QRect(inner, kUnitSetGroupTop + 20, innerWidth, buttonTop - 8 - kUnitSetGroupTop - 20));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawListGridLines(*list_);
    // Must precede the column widths: a new QTreeWidget has one column, and the three labels
    // create the other two.
    list_->setHeaderLabels(
        {QStringLiteral("Quantity Type"), QStringLiteral("Default UOM"), QStringLiteral("Can Edit")});
    SetFontScaledColumnWidth(*list_, 0, 150);
    SetFontScaledColumnWidth(*list_, 1, 75);
    SetFontScaledColumnWidth(*list_, 2, 75);
    // Shows the arrow in the header but sorts nothing by itself; when a sort runs, the order of
    // the rows comes from UnitSetListItem's comparison.
    list_->header()->setSortIndicatorShown(true);
    changeUOM_ = PlaceControl(new QPushButton(QStringLiteral("Change UOM..."), this), kUnitSetChangeUOMId,
                              QRect(inner, buttonTop, 120, kUnitSetLineHeight));
    copy_ = PlaceControl(new QPushButton(QStringLiteral("Copy Unit Set..."), this), kUnitSetCopyId,
                         QRect(inner + innerWidth - 120, buttonTop, 120, kUnitSetLineHeight));
}

void CUnitSetDlg::ConnectControls()
{
    connect(ok_, &QPushButton::clicked, this, &CUnitSetDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CUnitSetDlg::reject);
    // The current row and the selection can change apart from each other, so both signals lead to
    // one slot. One click can raise both, so the slot must bear being run twice for the same row.
    connect(list_, &QTreeWidget::currentItemChanged, this, &CUnitSetDlg::OnCurrentRowChanged);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CUnitSetDlg::OnCurrentRowChanged);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CUnitSetDlg::OnRowActivated);
    connect(changeUOM_, &QPushButton::clicked, this, &CUnitSetDlg::OnChangeUOM);
    connect(copy_, &QPushButton::clicked, this, &CUnitSetDlg::OnCopyUnitSet);
}

void CUnitSetDlg::AttachResizer()
{
    resizer_.Attach(this);
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    // The size must match the entries: with fewer than 11, the rest would be zero-filled anchors
    // for id 0, and with more the code does not compile. A control added to the dialog needs its
    // own entry here to be anchored.
    static constexpr std::array<Anchor, 11> kUnitSetAnchors{{
        {kUnitSetNameLabelId, 3, 0x18},
        {kUnitSetDescriptionLabelId, 3, 0x18},
        {kUnitSetNameId, 6, 0x18},
        {kUnitSetDescriptionId, 6, 0x18},
        {kUnitSetGroupId, 6, 0x30},
        {kUnitSetListId, 6, 0x30},
        {kUnitSetChangeUOMId, 3, 0x28},
        {kUnitSetCopyId, 5, 0x28},
        {kUnitSetOkId, 5, 0x18},
        {kUnitSetCancelId, 5, 0x18},
        {kUnitSetIconId, 5, 0x28},
    }};
    for (const Anchor& anchor : kUnitSetAnchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    // Comes last, once the anchors are set at the size the dialog has now.
    LockMinimumSize(*this);
}
