/*
 * Shows the store's quantity types in a sortable list and refills it as three filters change. The
 * constructor builds the controls, restores the filters from the program-wide memory and then
 * fills the list, in that order, because FillList reads the filter from the controls. A refill
 * carries the selection over by name, since the old list items are destroyed. Closing by either
 * button writes the filters back to the shared memory, and OK also takes the selected name as the
 * result. The resizer is attached on the first show, when the controls have their ids and designed
 * places.
 */
#include "dialogs/choosers/chooseqtypedlg.h"

#include "dialogs/choosers/qtypelistitem.h"
#include "dialogs/choosers/qtyperows.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "shell/controlid.h"
#include "shell/fontscaledpixels.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <cstdint>

namespace {

constexpr int kQTypeOkId = 1;
constexpr int kQTypeCancelId = 2;
constexpr int kQTypeListId = 1128;
constexpr int kQTypeIconId = 1091;
constexpr int kQTypeGroupId = 1136;
constexpr int kQTypeNameCheckId = 1131;
constexpr int kQTypeDerivedFromCheckId = 1132;
constexpr int kQTypeUnitsCheckId = 1134;
constexpr int kQTypeNameComboId = 1139;
constexpr int kQTypeDerivedFromComboId = 1140;
constexpr int kQTypeUnitsComboId = 1141;

// The designed geometry: the list with the buttons to its right, the filters
// in a group below it, the icon in the bottom-right corner.
constexpr int kQTypeWidth = 660;
constexpr int kQTypeHeight = 440;
constexpr int kQTypeMargin = 10;
constexpr int kQTypeListWidth = 540;
constexpr int kQTypeListHeight = 260;
constexpr int kQTypeLineHeight = 24;
constexpr int kQTypeButtonWidth = 90;
// 10 + 260 + 10 = 280, which leaves the filter group 150 pixels of height above the bottom margin.
constexpr int kQTypeGroupTop = kQTypeMargin + kQTypeListHeight + 10;
constexpr int kQTypeCheckWidth = 320;
constexpr int kQTypeComboLeft = 2 * kQTypeMargin + kQTypeCheckWidth + 10;
// The combos start at 20 + 320 + 10 = 350 and are 10 + 540 - 350 - 10 = 190 wide, so they end one
// margin inside the group's right edge.
constexpr int kQTypeComboWidth = kQTypeMargin + kQTypeListWidth - kQTypeComboLeft - kQTypeMargin;
constexpr int kQTypeIconSize = 32;

// The resizer's flags for the controls that do not scale.
constexpr std::uint32_t kQTypeMoveWithRight = 5;
constexpr std::uint32_t kQTypeKeepLeftWidth = 3;
constexpr std::uint32_t kQTypeStretchWidth = 6;
constexpr std::uint32_t kQTypeKeepTopHeight = 0x18;
constexpr std::uint32_t kQTypeMoveWithBottom = 0x28;
constexpr std::uint32_t kQTypeStretchHeight = 0x30;

const char* const kQTypeColumnTitles[] = {"Quantity Type", "Derived From", "Default Units", "Units"};
// One width for each title above, in the same order; together 525, which fits the 540 wide list.
constexpr int kQTypeColumnWidths[] = {125, 125, 75, 200};

} // namespace

// The name is copied, so the caller's view may end after construction; the store is kept by
// reference and read again at each refill.
ChooseQTypeDlg::ChooseQTypeDlg(const CVXClassStore& store, std::wstring_view chosenName, QWidget* parent)
    : QDialog(parent), store_(store), chosenName_(chosenName)
{
    setWindowTitle(QStringLiteral("Quantity Type"));
    BuildControls();
    resize(kQTypeWidth, kQTypeHeight);
    // Restoring sets the check boxes from code, which does not emit clicked, so no refill runs
    // until all three filters are in place.
    const QTypeFilterMemories& memories = ProgramQTypeFilters();
    RestoreFilter(name_, memories.name);
    RestoreFilter(derivedFrom_, memories.derivedFrom);
    RestoreFilter(units_, memories.units);
    // False keeps the caller's name: the list is still empty here, and taking its selection would
    // replace the name with an empty one.
    FillList(false);
}

void ChooseQTypeDlg::BuildControls()
{
    list_ = new QTreeWidget(this);
    SetControlId(*list_, kQTypeListId);
    list_->setGeometry(kQTypeMargin, kQTypeMargin, kQTypeListWidth, kQTypeListHeight);
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setColumnCount(4);
    QStringList titles;
    for (const char* title : kQTypeColumnTitles) titles.append(QString::fromLatin1(title));
    list_->setHeaderLabels(titles);
    for (int column = 0; column < 4; ++column) SetFontScaledColumnWidth(*list_, column, kQTypeColumnWidths[column]);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(true);
    // Section -1 shows no sort arrow, as the rows start in the store's order. Sorting is not
    // switched on for the list itself; a header click sorts it once.
    list_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // The grid lines between the cells.
    list_->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid palette(midlight); border-bottom: 1px solid palette(midlight); }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    connect(list_->header(), &QHeaderView::sectionClicked, this, &ChooseQTypeDlg::OnHeaderClicked);
    // A double-click accepts the dialog just as OK does.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &ChooseQTypeDlg::accept);

    const int buttonLeft = kQTypeWidth - kQTypeMargin - kQTypeButtonWidth;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(*ok, kQTypeOkId);
    ok->setGeometry(buttonLeft, kQTypeMargin, kQTypeButtonWidth, kQTypeLineHeight);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetControlId(*cancel, kQTypeCancelId);
    cancel->setGeometry(buttonLeft, kQTypeMargin + kQTypeLineHeight + 6, kQTypeButtonWidth, kQTypeLineHeight);
    connect(ok, &QPushButton::clicked, this, &ChooseQTypeDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &ChooseQTypeDlg::reject);

    auto* group = new QGroupBox(QStringLiteral("Filter options: "), this);
    SetControlId(*group, kQTypeGroupId);
    group->setGeometry(kQTypeMargin, kQTypeGroupTop, kQTypeListWidth, kQTypeHeight - kQTypeGroupTop - kQTypeMargin);
    // The three filter lines are 38 pixels apart, at 304, 342 and 380; the last ends at 404,
    // inside the group's bottom edge at 430.
    BuildFilter(name_, "Show only Types where Name contains:", kQTypeNameCheckId, kQTypeNameComboId,
                kQTypeGroupTop + 24);
    BuildFilter(derivedFrom_, "Show only Types where Derived From contains:", kQTypeDerivedFromCheckId,
                kQTypeDerivedFromComboId, kQTypeGroupTop + 24 + 38);
    BuildFilter(units_, "Show only Types where the Units include:", kQTypeUnitsCheckId, kQTypeUnitsComboId,
                kQTypeGroupTop + 24 + 2 * 38);

    auto* icon = new QLabel(this);
    SetControlId(*icon, kQTypeIconId);
    icon->setGeometry(kQTypeWidth - kQTypeMargin - kQTypeIconSize, kQTypeHeight - kQTypeMargin - kQTypeIconSize,
                      kQTypeIconSize, kQTypeIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogListView).pixmap(kQTypeIconSize));
}

// The check box and combo of a filter are children of the dialog, not of the
// group box, so that the resizer anchors them.
void ChooseQTypeDlg::BuildFilter(FilterControls& filter, const char* caption, int checkId, int comboId, int top)
{
    filter.check = new QCheckBox(QString::fromLatin1(caption), this);
    SetControlId(*filter.check, checkId);
    filter.check->setGeometry(2 * kQTypeMargin, top, kQTypeCheckWidth, kQTypeLineHeight);
    filter.combo = new QComboBox(this);
    SetControlId(*filter.combo, comboId);
    filter.combo->setEditable(true);
    // Typed texts are not added to the drop-down by the combo itself; the history grows in
    // StoreFilters when the chooser closes.
    filter.combo->setInsertPolicy(QComboBox::NoInsert);
    filter.combo->setGeometry(kQTypeComboLeft, top, kQTypeComboWidth, kQTypeLineHeight);
    ConnectFilter(filter);
}

void ChooseQTypeDlg::ConnectFilter(FilterControls& filter)
{
    // The filter is captured by reference, so it must be a member of this dialog; a local
    // FilterControls would dangle at the first click.
    connect(filter.check, &QCheckBox::clicked, this, [this, &filter] { OnFilterSwitch(filter); });
    // Typing refills; a text picked from the drop-down list does not.
    connect(filter.combo->lineEdit(), &QLineEdit::textEdited, this, [this] { FillList(true); });
}

// Brings one filter to its remembered state. The combo is usable just while its filter is on, the
// same rule OnFilterSwitch keeps later.
void ChooseQTypeDlg::RestoreFilter(FilterControls& filter, const QTypeFilterMemory& memory)
{
    filter.check->setChecked(memory.on);
    filter.combo->clear();
    FillComboBox(*filter.combo, memory.history);
    filter.combo->setEnabled(memory.on);
}

void ChooseQTypeDlg::OnFilterSwitch(const FilterControls& filter)
{
    filter.combo->setEnabled(filter.check->isChecked());
    // With no text in the combo the list is left alone, which also keeps its selection and sort
    // order.
    if (!filter.combo->currentText().isEmpty()) FillList(true);
}

// The first click on a column sorts it ascending, the next one descending.
void ChooseQTypeDlg::OnHeaderClicked(int column)
{
    // Clicks on columns 1, 1 and 0 sort ascending, descending and ascending. After a refill
    // sortColumn_ is -1, so the next click on any column starts ascending again.
    sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
    sortColumn_ = column;
    list_->sortItems(column, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Rebuilds the list from the store through the current filter and selects the chosen name again if
// it is still listed. With takeSelection the name comes from the present selection, otherwise from
// chosenName_ as it stands.
void ChooseQTypeDlg::FillList(bool takeSelection)
{
    // Must come before the clear, which destroys the selected item. When a filter hides the chosen
    // row, nothing is selected afterwards, so the next refill takes an empty name unless the user
    // has picked another row.
    if (takeSelection) chosenName_ = SelectedName();
    // Painting is held back while the rows are replaced, so the empty list does not flash at each
    // keystroke.
    list_->setUpdatesEnabled(false);
    list_->clear();
    std::vector<QTypeRow> rows = FilteredQTypeRows(store_, CurrentFilter());
    // Looked up before the loop below, which moves the rows into the list items and leaves their
    // names unusable.
    const std::optional<std::size_t> chosen = LastRowNamed(rows, chosenName_);
    for (QTypeRow& row : rows) new QTypeListItem(list_, std::move(row));
    // The new rows stand in the store's order, whatever the header showed.
    sortColumn_ = -1;
    list_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    list_->setUpdatesEnabled(true);
    if (!chosen) return;
    // The index into the rows is also the item's index, because the items were appended in the
    // same order and the list has not been sorted since.
    QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(*chosen));
    list_->setCurrentItem(item);
    item->setSelected(true);
    list_->scrollToItem(item);
}

// Reads the filter from the controls. The text of a switched-off filter stays empty, although its
// combo may still show one.
QTypeFilter ChooseQTypeDlg::CurrentFilter() const
{
    QTypeFilter filter;
    filter.nameOn = name_.check->isChecked();
    if (filter.nameOn) filter.name = ToWide(name_.combo->currentText());
    filter.derivedFromOn = derivedFrom_.check->isChecked();
    if (filter.derivedFromOn) filter.derivedFrom = ToWide(derivedFrom_.combo->currentText());
    filter.unitsOn = units_.check->isChecked();
    // The units text is a list: "m, ft" becomes two pieces, and a type must have a match for both.
    if (filter.unitsOn) filter.units = SplitList(ToWide(units_.combo->currentText()));
    return filter;
}

// The selected row's name, or an empty string when no row is selected.
std::wstring ChooseQTypeDlg::SelectedName() const
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return {};
    // The cast holds because FillList puts nothing but QTypeListItem objects into the list.
    return static_cast<const QTypeListItem*>(selected.front())->Row().name;
}

// Writes the three filters to the program-wide memory, from which the next chooser's constructor
// restores them.
void ChooseQTypeDlg::StoreFilters() const
{
    QTypeFilterMemories& memories = ProgramQTypeFilters();
    // The converted text is a temporary that lives until the call ends, so its pointer must not be
    // kept beyond it.
    RememberQTypeFilter(memories.name, name_.check->isChecked(), ToWide(name_.combo->currentText()).c_str());
    RememberQTypeFilter(memories.derivedFrom, derivedFrom_.check->isChecked(),
                        ToWide(derivedFrom_.combo->currentText()).c_str());
    RememberQTypeFilter(memories.units, units_.check->isChecked(), ToWide(units_.combo->currentText()).c_str());
}

void ChooseQTypeDlg::accept()
{
    StoreFilters();
    // Read again here, since a click in the list changes the selection without touching
    // chosenName_.
    chosenName_ = SelectedName();
    QDialog::accept();
}

// Escape and the window's close button also end here in a QDialog, so the filters are kept on
// those ways out too. chosenName_ may have changed during refills and is no result after a cancel.
void ChooseQTypeDlg::reject()
{
    StoreFilters();
    QDialog::reject();
}

void ChooseQTypeDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; attaching again would take a size the user has changed
    // as the designed one.
    if (attached_) return;
    attached_ = true;
    resizer_.Attach(this);
    // The controls are named by the ids set in BuildControls, so an id changed there must stay the
    // same constant here. The list is the one control that stretches both ways; the filters below
    // it move with the bottom edge.
    const struct {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    } anchors[] = {
        {kQTypeOkId, kQTypeMoveWithRight, kQTypeKeepTopHeight},
        {kQTypeCancelId, kQTypeMoveWithRight, kQTypeKeepTopHeight},
        {kQTypeListId, kQTypeStretchWidth, kQTypeStretchHeight},
        {kQTypeIconId, kQTypeMoveWithRight, kQTypeMoveWithBottom},
        {kQTypeGroupId, kQTypeStretchWidth, kQTypeMoveWithBottom},
        {kQTypeNameCheckId, kQTypeKeepLeftWidth, kQTypeMoveWithBottom},
        {kQTypeDerivedFromCheckId, kQTypeKeepLeftWidth, kQTypeMoveWithBottom},
        {kQTypeUnitsCheckId, kQTypeKeepLeftWidth, kQTypeMoveWithBottom},
        {kQTypeNameComboId, kQTypeStretchWidth, kQTypeMoveWithBottom},
        {kQTypeDerivedFromComboId, kQTypeStretchWidth, kQTypeMoveWithBottom},
        {kQTypeUnitsComboId, kQTypeStretchWidth, kQTypeMoveWithBottom},
    };
    for (const auto& anchor : anchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    LockMinimumSize(*this);
}

std::optional<std::wstring> ChooseQuantityTypeName(const CVXClassStore& store, std::wstring_view chosenName,
                                                   QWidget* parent)
{
    ChooseQTypeDlg dialog(store, chosenName, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The returned optional copies the name, as the reference would end with the dialog.
    return dialog.GetChosenName();
}
