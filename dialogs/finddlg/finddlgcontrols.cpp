/*
 * Builds the Find dialog's controls at fixed pixel places and registers them for resizing. The
 * constructor calls BuildControls once. It hands the check boxes inside the two groups to
 * BuildFlagBoxes, and between them they fill flagBoxes_, which the dialog later reads and writes
 * by FindDlgFlag. AttachResizer runs later, on the first show, and refers to the same controls by
 * the ids they were placed with. A new control therefore needs an id, a place and an anchor row.
 */
#include "dialogs/finddlg/finddlg.h"

#include "dialogs/finddlg/finddlgids.h"
#include "dialogs/itemdialog/placecontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace {

// The designed geometry, in pixels: the find text across the top, the two
// matching options under it, then the two groups of check boxes, the
// buttons on the right. Every control is a direct child of the dialog, so
// that the resizer places each one.
constexpr int kFindDlgWidth = 500;
constexpr int kFindDlgHeight = 232;
constexpr int kFindDlgMargin = 10;
constexpr int kFindDlgButtonWidth = 80;
constexpr int kFindDlgButtonHeight = 24;
// Left edge of the button column: 500 - 10 - 80 = 410.
constexpr int kFindDlgButtonLeft = kFindDlgWidth - kFindDlgMargin - kFindDlgButtonWidth;
// 410 - 2 * 10 = 390, so a group reaches from x = 10 to 400 and leaves one margin before the
// buttons.
constexpr int kFindDlgGroupWidth = kFindDlgButtonLeft - 2 * kFindDlgMargin;
constexpr int kFindDlgLabelWidth = 70;
constexpr int kFindDlgBoxHeight = 20;
constexpr int kFindDlgCompareTop = 70;
// The first group ends at 70 + 72 = 142, eight pixels above this one. This one ends at 222, one
// margin above the dialog's bottom edge at 232.
constexpr int kFindDlgSearchForTop = 150;
constexpr int kFindDlgGroupHeight = 72;

// One check box inside a group. The flag decides which slot of flagBoxes_ receives it, so the
// order of the tables affects only creation, not what is remembered.
struct FindDlgBox {
    FindDlgFlag flag;
    int id;
    const char* text;
    // Place inside its group: column left edge and width, row 0 or 1.
    int left;
    int width;
    int row;
};

constexpr FindDlgBox kFindDlgCompareBoxes[] = {
    {FindDlgFlag::Name, kFindDlgNameId, "Name", 20, 90, 0},
    {FindDlgFlag::DisplayName, kFindDlgDisplayNameId, "Display Name", 120, 115, 0},
    {FindDlgFlag::Description, kFindDlgDescriptionId, "Description", 245, 115, 0},
    {FindDlgFlag::Category, kFindDlgCategoryId, "Category", 20, 90, 1},
    {FindDlgFlag::EnumerationOptions, kFindDlgEnumerationOptionsId, "Enumeration Options", 120, 180, 1},
};

constexpr FindDlgBox kFindDlgKindBoxes[] = {
    {FindDlgFlag::Classes, kFindDlgClassesId, "Search for Classes", 20, 195, 0},
    {FindDlgFlag::ClassViews, kFindDlgClassViewsId, "Search for Class Views", 220, 170, 0},
    {FindDlgFlag::CompositeViews, kFindDlgCompositeViewsId, "Search for Composite Views", 20, 195, 1},
    {FindDlgFlag::Enumerations, kFindDlgEnumerationsId, "Search for Enumerations", 220, 170, 1},
};

// How one control follows a change of the dialog's size, with one value for each direction, passed
// unchanged to the resizer.
struct FindDlgAnchor {
    int id;
    std::uint32_t horizontal;
    std::uint32_t vertical;
};

// Fixed but for the find text and the groups, which widen, and the buttons,
// which follow the right edge.
constexpr FindDlgAnchor kFindDlgAnchors[] = {
    {kFindDlgFindWhatLabelId, 3, 0x18},
    {kFindDlgFindWhatId, 6, 0x18},
    {kFindDlgWholeWordId, 3, 0x18},
    {kFindDlgRegularExpressionId, 3, 0x18},
    {kFindDlgCompareGroupId, 6, 0x18},
    {kFindDlgNameId, 3, 0x18},
    {kFindDlgDisplayNameId, 3, 0x18},
    {kFindDlgDescriptionId, 3, 0x18},
    {kFindDlgCategoryId, 3, 0x18},
    {kFindDlgEnumerationOptionsId, 3, 0x18},
    {kFindDlgSearchForGroupId, 6, 0x18},
    {kFindDlgClassesId, 3, 0x18},
    {kFindDlgClassViewsId, 3, 0x18},
    {kFindDlgCompositeViewsId, 3, 0x18},
    {kFindDlgEnumerationsId, 3, 0x18},
    {kFindDlgFindId, 5, 0x18},
    {kFindDlgCancelId, 5, 0x18},
};

} // namespace

// Creates the controls from top to bottom. Qt's default tab order follows creation, so moving a
// block here also moves its place in the Tab sequence. The dialog is the parent of each control
// and deletes it.
void CFindDlg::BuildControls()
{
    PlaceControl(new QLabel(QStringLiteral("Find What:"), this), kFindDlgFindWhatLabelId,
                 QRect(kFindDlgMargin, kFindDlgMargin + 3, kFindDlgLabelWidth, kFindDlgBoxHeight));
    // 10 + 70 + 5 = 85. The combo is then 410 - 10 - 85 = 315 wide and ends at 400, level with the
    // groups.
    const int comboLeft = kFindDlgMargin + kFindDlgLabelWidth + 5;
    findWhat_ = PlaceControl(new QComboBox(this), kFindDlgFindWhatId,
                             QRect(comboLeft, kFindDlgMargin, kFindDlgButtonLeft - kFindDlgMargin - comboLeft,
                                   kFindDlgButtonHeight));
    // These two matching options lie outside the groups and are stored here; BuildFlagBoxes stores
    // the other nine. ShowRememberedState and SaveDialogState dereference every slot, so a flag
    // added before Count needs a box too.
    flagBoxes_[static_cast<std::size_t>(FindDlgFlag::WholeWord)] =
        PlaceControl(new QCheckBox(QStringLiteral("Match whole Word"), this), kFindDlgWholeWordId,
                     QRect(kFindDlgMargin, 42, 170, kFindDlgBoxHeight));
    flagBoxes_[static_cast<std::size_t>(FindDlgFlag::RegularExpression)] =
        PlaceControl(new QCheckBox(QStringLiteral("Use Regular Expressions"), this), kFindDlgRegularExpressionId,
                     QRect(190, 42, 190, kFindDlgBoxHeight));
    BuildFlagBoxes();
    find_ = PlaceControl(new QPushButton(QStringLiteral("Find"), this), kFindDlgFindId,
                         QRect(kFindDlgButtonLeft, kFindDlgMargin, kFindDlgButtonWidth, kFindDlgButtonHeight));
    find_->setDefault(true);
    cancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kFindDlgCancelId,
                           QRect(kFindDlgButtonLeft, kFindDlgMargin + kFindDlgButtonHeight + 6, kFindDlgButtonWidth,
                                 kFindDlgButtonHeight));
    // Both buttons go through the dialog's overrides, so Cancel during a search stops the search
    // instead of closing the dialog at once.
    connect(find_, &QPushButton::clicked, this, &CFindDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CFindDlg::reject);
    resize(kFindDlgWidth, kFindDlgHeight);
}

// Makes both groups with one loop, each from its own table, so adding a box to a group means
// adding a table row.
void CFindDlg::BuildFlagBoxes()
{
    struct Group {
        int id;
        const char* caption;
        int top;
        const FindDlgBox* first;
        const FindDlgBox* last;
    };
    const Group groups[] = {
        {kFindDlgCompareGroupId, "Compare with:  ", kFindDlgCompareTop, std::begin(kFindDlgCompareBoxes),
         std::end(kFindDlgCompareBoxes)},
        {kFindDlgSearchForGroupId, "Search For: ", kFindDlgSearchForTop, std::begin(kFindDlgKindBoxes),
         std::end(kFindDlgKindBoxes)},
    };
    for (const Group& group : groups) {
        // The group is made before what it frames, so that it lies below it.
        PlaceControl(new QGroupBox(QString::fromLatin1(group.caption), this), group.id,
                     QRect(kFindDlgMargin, group.top, kFindDlgGroupWidth, kFindDlgGroupHeight));
        for (const FindDlgBox* box = group.first; box != group.last; ++box) {
            // Places in the tables are relative to the group, but the boxes are children of the
            // dialog, so the group's origin is added. Category, with left 20 and row 1, lands at x
            // = 10 + 20 = 30 and y = 70 + 20 + 24 = 114.
            const QRect place(kFindDlgMargin + box->left, group.top + 20 + box->row * 24, box->width,
                              kFindDlgBoxHeight);
            flagBoxes_[static_cast<std::size_t>(box->flag)] =
                PlaceControl(new QCheckBox(QString::fromLatin1(box->text), this), box->id, place);
        }
    }
}

// Must run after BuildControls, since the anchors name controls by id, and only once, which
// showEvent ensures with attached_.
void CFindDlg::AttachResizer()
{
    resizer_.Attach(this);
    for (const FindDlgAnchor& anchor : kFindDlgAnchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
}
