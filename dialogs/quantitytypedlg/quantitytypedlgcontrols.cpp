/*
 * Creates the dialog's widgets, sets their geometry and wires their signals. BuildControls is the
 * entry: it places the upper fields itself, then calls BuildLists, BuildButtons and
 * ConnectControls, and sets the dialog's size last. ConnectControls must follow the other two
 * because it uses the pointers they store, such as uoms_ and ok_. AttachResizer names the placed
 * controls again by id, so it belongs after BuildControls. Qt's default tab order is the order of
 * creation, so moving a PlaceControl call also moves its control in the tab order.
 */
#include "dialogs/quantitytypedlg/quantitytypedlg.h"

#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/listgridlines.h"
#include "dialogs/multilineedit.h"
#include "dialogs/quantitytypedlg/quantitytypedlgids.h"
#include "dialogs/quantitytypedlg/uomorderlist.h"
#include "shell/fontscaledpixels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <array>

namespace {

// The designed geometry, in pixels: name and base type on the first line,
// description and category below, the unit-set defaults beside the display
// order, the unit list across the dialog, the buttons along the bottom.
// Every control is a direct child of the dialog, so the resizer places each.
constexpr int kQtDlgWidth = 620;
constexpr int kQtDlgHeight = 520;
constexpr int kQtDlgMargin = 10;
constexpr int kQtDlgFieldLeft = 95;
constexpr int kQtDlgLine = 24;
constexpr int kQtDlgButtonWidth = 80;
constexpr int kQtDlgMiddleTop = 135;
constexpr int kQtDlgUomTop = 330;

// The label box is inset by 3 pixels above and below within a 24-pixel line (3 + 18 + 3), which
// centres it on the field beside it. The default width is 95 - 10 - 5 = 80, so a label at the left
// margin ends 5 pixels short of the field column.
QRect QtDlgLabelRect(int left, int top, int width = kQtDlgFieldLeft - kQtDlgMargin - 5)
{
    return {left, top + 3, width, kQtDlgLine - 6};
}

QTreeWidget* MakeQtDlgList(QWidget* parent, const QStringList& columns, const std::vector<int>& widths)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    // The labels come before the widths because they also create the columns, which the widths
    // then address by index.
    list->setHeaderLabels(columns);
    DrawListGridLines(*list);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        SetFontScaledColumnWidth(*list, static_cast<int>(column), widths[column]);
    }
    // Turning sorting on also shows the sort indicator and sorts at once, so the next two calls
    // must come after it. They hide the indicator and set the sort column to -1, which leaves the
    // rows in the order they are added until a column is chosen.
    list->setSortingEnabled(true);
    list->header()->setSortIndicatorShown(false);
    list->sortByColumn(-1, Qt::AscendingOrder);
    return list;
}

} // namespace

void CQuantityTypeDlg::BuildControls()
{
    const int m = kQtDlgMargin;
    PlaceControl(new QLabel(QStringLiteral("Name:"), this), kQtDlgNameLabelId, QtDlgLabelRect(m, m));
    name_ = PlaceControl(new QLineEdit(this), kQtDlgNameId, QRect(kQtDlgFieldLeft, m, 210, kQtDlgLine));
    PlaceControl(new QLabel(QStringLiteral("Base Type:"), this), kQtDlgBaseTypeLabelId,
                 QtDlgLabelRect(320, m, 70));
    baseType_ = PlaceControl(new QComboBox(this), kQtDlgBaseTypeId,
                             QRect(395, m, kQtDlgWidth - 395 - m, kQtDlgLine));
    PlaceControl(new QLabel(QStringLiteral("Description:"), this), kQtDlgDescriptionLabelId,
                 QtDlgLabelRect(m, 40));
    description_ = PlaceControl(NewMultiLineEdit(this), kQtDlgDescriptionId,
                                QRect(kQtDlgFieldLeft, 40, kQtDlgWidth - kQtDlgFieldLeft - m, 52));
    PlaceControl(new QLabel(QStringLiteral("Category:"), this), kQtDlgCategoryLabelId, QtDlgLabelRect(m, 100));
    category_ = PlaceControl(new QComboBox(this), kQtDlgCategoryId,
                             QRect(kQtDlgFieldLeft, 100, kQtDlgWidth - kQtDlgFieldLeft - m, kQtDlgLine));
    // The user may type a category that is not in the list; NoInsert keeps Return from adding that
    // text as a new entry.
    category_->setEditable(true);
    category_->setInsertPolicy(QComboBox::NoInsert);
    BuildLists();
    BuildButtons();
    ConnectControls();
    resize(kQtDlgWidth, kQtDlgHeight);
}

void CQuantityTypeDlg::BuildLists()
{
    const int m = kQtDlgMargin;
    const int top = kQtDlgMiddleTop;
    // Each group is made before what it frames, so that it lies below it.
    PlaceControl(new QGroupBox(QStringLiteral("Unit Set Defaults"), this), kQtDlgUnitSetGroupId,
                 QRect(m, top, 300, 185));
    unitSets_ = PlaceControl(MakeQtDlgList(this, {QStringLiteral("Unit Set"), QStringLiteral("Default UOM")},
                                                {75, 75}),
                             kQtDlgUnitSetListId, QRect(m + 10, top + 20, 280, 125));
    // Replaces the single selection set by MakeQtDlgList, so that several unit sets can be
    // selected at once.
    unitSets_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    changeDefault_ = PlaceControl(new QPushButton(QStringLiteral("Change Unit Set Default..."), this),
                                  kQtDlgChangeDefaultId, QRect(m + 10, top + 151, 200, kQtDlgLine));
    // The order box starts 6 pixels below the group's top and is 6 pixels shorter, so both end at
    // 135 + 185 = 320, 10 pixels above the unit group at 330.
    displayOrder_ = PlaceControl(new CEditUOMOrder(this), kQtDlgDisplayOrderId,
                                 QRect(320, top + 6, kQtDlgWidth - 320 - m, 179));
    PlaceControl(new QGroupBox(QStringLiteral("Units Of Measure"), this), kQtDlgUomGroupId,
                 QRect(m, kQtDlgUomTop, kQtDlgWidth - 2 * m, 140));
    // The list leaves room for the buttons inside the same frame: it runs from 20 to 20 + 490 =
    // 510, the buttons from 520 to 600, and the frame ends at 610.
    uoms_ = PlaceControl(
        MakeQtDlgList(this,
                      {QStringLiteral("Name"), QStringLiteral("Display Name"), QStringLiteral("Formula"),
                       QStringLiteral("Offset"), QStringLiteral("Factor"), QStringLiteral("Description")},
                      {50, 75, 50, 65, 65, 100}),
        kQtDlgUomListId, QRect(m + 10, kQtDlgUomTop + 20, kQtDlgWidth - 2 * m - 30 - kQtDlgButtonWidth, 110));
}

void CQuantityTypeDlg::BuildButtons()
{
    const int m = kQtDlgMargin;
    const int buttonLeft = kQtDlgWidth - m - 10 - kQtDlgButtonWidth;
    // The text is read as Latin-1, so a label with characters outside that set needs another
    // conversion.
    const auto place = [&](const char* text, int id, const QRect& rect) {
        return PlaceControl(new QPushButton(QString::fromLatin1(text), this), id, rect);
    };
    add_ = place("Add", kQtDlgAddId, QRect(buttonLeft, kQtDlgUomTop + 20, kQtDlgButtonWidth, kQtDlgLine));
    edit_ = place("Edit...", kQtDlgEditId, QRect(buttonLeft, kQtDlgUomTop + 50, kQtDlgButtonWidth, kQtDlgLine));
    remove_ = place("Remove", kQtDlgRemoveId, QRect(buttonLeft, kQtDlgUomTop + 80, kQtDlgButtonWidth, kQtDlgLine));
    const int bottom = kQtDlgHeight - m - kQtDlgLine;
    customProperties_ = place("Custom Properties...", kQtDlgCustomPropertiesId, QRect(m, bottom, 160, kQtDlgLine));
    // The 32-pixel icon is raised by 4 pixels so that its middle, 482 + 16, lines up with that of
    // the 24-pixel buttons, 486 + 12.
    auto* icon = PlaceControl(new QLabel(this), kQtDlgIconId, QRect(180, bottom - 4, 32, 32));
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    const int cancelLeft = kQtDlgWidth - m - kQtDlgButtonWidth;
    ok_ = place("OK", kQtDlgOkId, QRect(cancelLeft - 8 - kQtDlgButtonWidth, bottom, kQtDlgButtonWidth, kQtDlgLine));
    cancel_ = place("Cancel", kQtDlgCancelId, QRect(cancelLeft, bottom, kQtDlgButtonWidth, kQtDlgLine));
    // Return presses OK unless another auto-default button has the focus or the focused control
    // keeps the key for itself.
    ok_->setDefault(true);
}

void CQuantityTypeDlg::ConnectControls()
{
    connect(ok_, &QPushButton::clicked, this, &CQuantityTypeDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CQuantityTypeDlg::reject);
    connect(add_, &QPushButton::clicked, this, &CQuantityTypeDlg::OnAddUom);
    connect(edit_, &QPushButton::clicked, this, &CQuantityTypeDlg::OnEditUom);
    connect(remove_, &QPushButton::clicked, this, &CQuantityTypeDlg::OnRemoveUom);
    connect(customProperties_, &QPushButton::clicked, this, &CQuantityTypeDlg::OnCustomProperties);
    // The activated signal comes only from a choice by the user, so filling the combo or setting
    // its entry in code does not count as picking a base type.
    connect(baseType_, &QComboBox::activated, this, &CQuantityTypeDlg::OnBaseTypePicked);
    // A click makes a row current before it selects it: the buttons follow
    // the selection, which is complete only afterwards.
    connect(uoms_, &QTreeWidget::itemSelectionChanged, this, &CQuantityTypeDlg::UpdateUomButtons);
    connect(uoms_, &QTreeWidget::itemDoubleClicked, this, &CQuantityTypeDlg::OnUomActivated);
    // A selected row is not enough: for a quantity type that cannot be edited, a selection change
    // leaves the button off.
    connect(unitSets_, &QTreeWidget::itemSelectionChanged, this, [this] {
        changeDefault_->setEnabled(!unitSets_->selectedItems().isEmpty() && rules_.IsEditable());
    });
    connect(unitSets_, &QTreeWidget::itemDoubleClicked, this, &CQuantityTypeDlg::OnUnitSetActivated);
    // As event filter, the dialog is handed the events of both lists before the lists handle them.
    uoms_->installEventFilter(this);
    unitSets_->installEventFilter(this);
    connect(changeDefault_, &QPushButton::clicked, this,
            [this] { ChangeUnitSetDefault(FirstSelectedUnitSet(), false); });
    connect(displayOrder_, &EditableListBox::textsChanged, this, [this] { ReadControls(); });
    // chooseName is a single callback, not a signal: assigning it again replaces this handler
    // instead of adding a second one.
    displayOrder_->chooseName = [this](int row, bool offerOwnName) { OnChooseOrderName(row, offerOwnName); };
}

void CQuantityTypeDlg::AttachResizer()
{
    resizer_.Attach(this);
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    // The size must match the number of entries: one entry too many does not compile, but one too
    // few leaves an entry of zeros that still reaches SetAnchor. The unit group and its list carry
    // the same pair of values; change them together, so that the list keeps its place inside the
    // frame.
    static constexpr std::array<Anchor, 21> kQtDlgAnchors{{
        {kQtDlgOkId, 5, 0x18},
        {kQtDlgCancelId, 5, 0x18},
        {kQtDlgNameLabelId, 3, 0x18},
        {kQtDlgNameId, 2, 0x18},
        {kQtDlgBaseTypeLabelId, 1, 0x18},
        {kQtDlgBaseTypeId, 4, 0x18},
        {kQtDlgDescriptionLabelId, 3, 0x18},
        {kQtDlgDescriptionId, 6, 0x18},
        {kQtDlgCategoryLabelId, 3, 0x18},
        {kQtDlgCategoryId, 6, 0x18},
        {kQtDlgUnitSetGroupId, 2, 0x18},
        {kQtDlgUnitSetListId, 2, 0x18},
        {kQtDlgChangeDefaultId, 1, 0x18},
        {kQtDlgDisplayOrderId, 4, 0x18},
        {kQtDlgUomGroupId, 6, 0x30},
        {kQtDlgUomListId, 6, 0x30},
        {kQtDlgAddId, 5, 0x18},
        {kQtDlgRemoveId, 5, 0x18},
        {kQtDlgEditId, 5, 0x18},
        {kQtDlgCustomPropertiesId, 3, 0x28},
        {kQtDlgIconId, 5, 0x28},
    }};
    for (const Anchor& anchor : kQtDlgAnchors) {
        // The loop goes on to the next control whatever SetAnchor returns.
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    LockMinimumSize(*this);
}
