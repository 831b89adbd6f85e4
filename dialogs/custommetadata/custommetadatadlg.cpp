/*
 * Edits name/value pairs in a two-column list backed by a rules object that holds the working
 * rows. Add, Update and Remove first ask the rules and touch the list only when they agree, so a
 * row's index means the same in both. Selecting a row copies its texts into the two edits, from
 * which Add and Update read. The pairs handed in stay as they were until OK replaces them with the
 * folded rows, so Cancel needs no undo.
 */
#include "dialogs/custommetadata/custommetadatadlg.h"

#include "dialogs/itemdialog/placecontrol.h"
#include "shell/qstringwide.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int kCustomMetaOkId = 1;
constexpr int kCustomMetaCancelId = 2;
constexpr int kCustomMetaListId = 1064;
constexpr int kCustomMetaPropertyId = 1066;
constexpr int kCustomMetaValueId = 1001;
constexpr int kCustomMetaAddId = 1032;
constexpr int kCustomMetaUpdateId = 1065;
constexpr int kCustomMetaRemoveId = 1034;

// The designed geometry, in pixels: the list on top, the property group below
// it, OK and Cancel in a column on the right.
constexpr int kCustomMetaWidth = 460;
constexpr int kCustomMetaHeight = 300;
constexpr int kCustomMetaMargin = 10;
constexpr int kCustomMetaListWidth = 340;
constexpr int kCustomMetaListHeight = 160;
constexpr int kCustomMetaLineHeight = 24;
constexpr int kCustomMetaButtonWidth = 80;

// The item is created without a parent; the caller must add it to the list, which then owns it.
QTreeWidgetItem* NewCustomMetaItem(const CustomPropertyRow& row)
{
    return new QTreeWidgetItem(QStringList{ToQString(row.name), ToQString(row.value)});
}

} // namespace

// The pairs are copied, and the rules get their own rows from the same input, so edits never reach
// the caller's map directly.
CCustomMetaData::CCustomMetaData(const StringPairMap& pairs, bool readOnly, QWidget* parent)
    : QDialog(parent), pairs_(pairs), rules_(pairs), readOnly_(readOnly)
{
    setWindowTitle(QStringLiteral("Custom Properties"));
    BuildControls();
    resize(kCustomMetaWidth, kCustomMetaHeight);
    FillList();
    // Comes last because it disables controls that BuildControls creates.
    ApplyReadOnly();
}

void CCustomMetaData::BuildControls()
{
    list_ = PlaceControl(new QTreeWidget(this), kCustomMetaListId,
                         QRect(kCustomMetaMargin, kCustomMetaMargin, kCustomMetaListWidth,
                                         kCustomMetaListHeight));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    // The two columns fill the list exactly, the first taking the smaller half.
    const int listWidth = list_->contentsRect().width();
    // An odd width such as 337 gives 168 to the first column and leaves 169 to the stretched
    // second one.
    list_->setColumnWidth(0, listWidth / 2);
    list_->header()->setStretchLastSection(true);

    const int groupTop = kCustomMetaMargin * 2 + kCustomMetaListHeight;
    const int groupHeight = kCustomMetaHeight - groupTop - kCustomMetaMargin;
    // The box is a sibling of the controls drawn inside it, not their parent, so their positions
    // are those of the dialog. It is created before them to stay beneath them. It starts at 180
    // and is 110 high, which leaves a margin of 10 at the bottom.
    PlaceControl(new QGroupBox(QStringLiteral("Property"), this), 0,
                 QRect(kCustomMetaMargin, groupTop, kCustomMetaListWidth, groupHeight));
    const int labelLeft = kCustomMetaMargin * 2;
    const int editLeft = labelLeft + 60;
    // The list and the box end at 350, so a button from 260 to 340 stays 10 pixels inside the box.
    // The edits then get 260 - 10 - 80 = 170 pixels.
    const int buttonLeft = kCustomMetaListWidth - kCustomMetaButtonWidth;
    const int editWidth = buttonLeft - 10 - editLeft;
    const int rowTop = groupTop + 22;
    const int rowStep = kCustomMetaLineHeight + 6;
    PlaceControl(new QLabel(QStringLiteral("Property"), this), 0,
                 QRect(labelLeft, rowTop, 55, kCustomMetaLineHeight));
    property_ = PlaceControl(new QLineEdit(this), kCustomMetaPropertyId,
                             QRect(editLeft, rowTop, editWidth, kCustomMetaLineHeight));
    PlaceControl(new QLabel(QStringLiteral("Value"), this), 0,
                 QRect(labelLeft, rowTop + rowStep, 55, kCustomMetaLineHeight));
    value_ = PlaceControl(new QLineEdit(this), kCustomMetaValueId,
                          QRect(editLeft, rowTop + rowStep, editWidth, kCustomMetaLineHeight));
    // The row number gives the height: rows 0, 1 and 2 start at 202, 232 and 262, and the first
    // two line up with the edits.
    const auto button = [&](const char* text, int id, int row) {
        return PlaceControl(new QPushButton(QString::fromLatin1(text), this), id,
                            QRect(buttonLeft, rowTop + row * rowStep, kCustomMetaButtonWidth,
                                            kCustomMetaLineHeight));
    };
    add_ = button("Add", kCustomMetaAddId, 0);
    update_ = button("Update", kCustomMetaUpdateId, 1);
    remove_ = button("Remove", kCustomMetaRemoveId, 2);

    const int closeLeft = kCustomMetaWidth - kCustomMetaMargin - kCustomMetaButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kCustomMetaOkId,
                       QRect(closeLeft, kCustomMetaMargin, kCustomMetaButtonWidth, kCustomMetaLineHeight));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kCustomMetaCancelId,
                                QRect(closeLeft, kCustomMetaMargin + rowStep, kCustomMetaButtonWidth,
                                                kCustomMetaLineHeight));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &CCustomMetaData::accept);
    connect(cancel, &QPushButton::clicked, this, &CCustomMetaData::reject);
    connect(add_, &QPushButton::clicked, this, &CCustomMetaData::OnAdd);
    connect(update_, &QPushButton::clicked, this, &CCustomMetaData::OnUpdate);
    connect(remove_, &QPushButton::clicked, this, &CCustomMetaData::OnRemove);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CCustomMetaData::OnRowChanged);
}

void CCustomMetaData::FillList()
{
    // Rows are added in the order the rules hold them, and the list is not sorted; the row index
    // passed to Update and Remove depends on that.
    for (const CustomPropertyRow& row : rules_.Rows()) list_->addTopLevelItem(NewCustomMetaItem(row));
}

void CCustomMetaData::ApplyReadOnly()
{
    if (!readOnly_) return;
    // The list and Cancel are left out, so the rows can still be selected and their texts shown in
    // the disabled edits. The casts give the braced list one element type.
    for (QWidget* control : {static_cast<QWidget*>(ok_), static_cast<QWidget*>(add_),
                             static_cast<QWidget*>(update_), static_cast<QWidget*>(remove_),
                             static_cast<QWidget*>(property_), static_cast<QWidget*>(value_)}) {
        control->setEnabled(false);
    }
}

int CCustomMetaData::MarkedRow() const
{
    // The selected row, not the current one: the list makes its first row
    // current when it takes the focus, and Remove must not act on a row the
    // user never picked.
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // Single selection allows at most one entry, so the first is the row.
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.front());
}

void CCustomMetaData::OnRowChanged()
{
    const int row = MarkedRow();
    // The signal also comes when the selection is cleared; the edits then keep what they show.
    if (row < 0) return;
    property_->setText(list_->topLevelItem(row)->text(0));
    value_->setText(list_->topLevelItem(row)->text(1));
}

void CCustomMetaData::OnAdd()
{
    // When the rules turn the pair down, neither the list nor the edits change.
    if (!rules_.Add(ToWide(property_->text()), ToWide(value_->text()))) return;
    // The new row is read back from the rules, so the list shows what they stored.
    list_->addTopLevelItem(NewCustomMetaItem(rules_.Rows().back()));
}

void CCustomMetaData::OnUpdate()
{
    const int row = MarkedRow();
    if (row < 0) return;
    const auto index = static_cast<std::size_t>(row);
    // Rules first: a refused change leaves the list row with its old texts.
    if (!rules_.Update(index, ToWide(property_->text()), ToWide(value_->text()))) return;
    QTreeWidgetItem* item = list_->topLevelItem(row);
    item->setText(0, ToQString(rules_.Rows()[index].name));
    item->setText(1, ToQString(rules_.Rows()[index].value));
}

void CCustomMetaData::OnRemove()
{
    const int row = MarkedRow();
    // Both sides must drop the row. After row 1 of three is removed, the former row 2 is row 1 in
    // the list, and the rules have to count it the same way.
    if (row < 0 || !rules_.Remove(static_cast<std::size_t>(row))) return;
    // The edits keep their texts, and no neighbour becomes the row that the
    // next Update or Remove would change unasked.
    const QSignalBlocker blocker(list_);
    // Taking the item out ends the list's ownership, so it has to be deleted here. The blocker is
    // already in place because this step can move the selection, and OnRowChanged would then
    // overwrite the edits.
    delete list_->takeTopLevelItem(row);
    list_->setCurrentItem(nullptr);
    list_->clearSelection();
}

void CCustomMetaData::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    // The one place where pairs_ changes. It must happen before the dialog closes, as the caller
    // reads Pairs afterwards.
    pairs_ = rules_.Fold();
    QDialog::accept();
}
