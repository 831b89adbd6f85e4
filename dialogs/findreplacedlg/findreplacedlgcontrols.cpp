/*
 * Lays out the Find and Replace dialog and connects its buttons and list to their handlers.
 * BuildControls runs from the constructor and calls the group, button and connection steps in
 * turn, each storing the controls the dialog needs later. Places are fixed pixels, apart from the
 * property radio buttons, which are spread by the width of their texts. AttachResizer follows on
 * the first show and finds the controls through the ids given at placement.
 */
#include "dialogs/findreplacedlg/findreplacedlg.h"

#include "dialogs/findcommon/finddialogicon.h"
#include "dialogs/findreplacedlg/findreplacedlgids.h"
#include "dialogs/findreplacedlg/foundlistctrl.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <numeric>
#include <vector>

namespace {

// The designed geometry, in pixels: the find text and its options at the
// top, the replace group with its text and the found list below, the buttons
// in a column on the right. Every control is a direct child of the dialog,
// so that the resizer places each one.
constexpr int kFrWidth = 640;
constexpr int kFrHeight = 400;
constexpr int kFrMargin = 10;
constexpr int kFrLineHeight = 24;
constexpr int kFrButtonWidth = 90;
// 640 - 10 - 90 = 540. The column to its left therefore ends at 530, which is the right edge of
// the find text and both groups.
constexpr int kFrButtonLeft = kFrWidth - kFrMargin - kFrButtonWidth;
constexpr int kFrColumnRight = kFrButtonLeft - kFrMargin;
constexpr int kFrTextLeft = 95;
constexpr int kFrReplaceTextLeft = 125;
constexpr int kFrPropertyTop = 40;
constexpr int kFrReplaceTop = 100;

QRect FrButtonRect(int top) { return {kFrButtonLeft, top, kFrButtonWidth, kFrLineHeight}; }

// Controls side by side within the row, each as wide as its text wants and
// the room left over shared out between them; when the row is too narrow for
// that, each gives up room in proportion, so that none leaves the row.
std::vector<QRect> FrSpreadInRow(const QRect& row, const std::vector<int>& wanted)
{
    // With a row 324 wide and wanted widths 60, 90, 80 and 50, total is 280, spare 44 and the gap
    // 44 / 3 = 14. The controls start 0, 74, 178 and 272 pixels into the row, and the two pixels
    // lost by rounding stay free at the right.
    const int count = static_cast<int>(wanted.size());
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    const int spare = row.width() - total;
    // A single control gets no gap and sits at the left; the test on count also prevents a
    // division by zero.
    const int gap = count > 1 && spare > 0 ? spare / (count - 1) : 0;
    std::vector<QRect> places;
    int x = row.left();
    for (const int width : wanted) {
        // Wanted widths 100, 120, 110 and 70 total 400, so in a row of 324 they become 81, 97, 89
        // and 56, together 323. Multiplying before dividing keeps the proportion in integers, and
        // rounding down keeps the sum within the row. The test for a zero total guards the
        // division.
        const int fitted = spare >= 0 || total == 0 ? width : width * row.width() / total;
        places.emplace_back(x, row.top(), fitted, row.height());
        x += fitted + gap;
    }
    return places;
}

} // namespace

void CFindReplaceDlg::BuildControls()
{
    SetUpFindDialogFrame(*this);
    PlaceControl(new QLabel(QStringLiteral("Find What:"), this), kFrFindWhatLabelId,
                 QRect(kFrMargin, kFrMargin + 3, kFrTextLeft - kFrMargin - 5, kFrLineHeight - 6));
    findText_ = PlaceControl(new QComboBox(this), kFrFindTextId,
                             QRect(kFrTextLeft, kFrMargin, kFrColumnRight - kFrTextLeft, kFrLineHeight));
    wholeWord_ = PlaceControl(new QCheckBox(QStringLiteral("Match whole Word"), this), kFrWholeWordId,
                              QRect(kFrMargin, kFrPropertyTop + 6, 180, 20));
    regularExpressions_ = PlaceControl(new QCheckBox(QStringLiteral("Use Regular Expressions"), this),
                                       kFrRegularExpressionsId, QRect(kFrMargin, kFrPropertyTop + 30, 180, 20));
    BuildPropertyGroup();
    BuildReplaceGroup();
    BuildButtons();
    // Comes after the building steps because it connects through the pointers they set.
    ConnectControls();
    resize(kFrWidth, kFrHeight);
}

void CFindReplaceDlg::BuildPropertyGroup()
{
    // Starts right of the two check boxes, which end at 10 + 180 = 190, and is 530 - 190 = 340
    // wide.
    const int left = 190;
    const int width = kFrColumnRight - left;
    // The group is made before what it frames, so that it lies below it.
    PlaceControl(new QGroupBox(QStringLiteral("Property"), this), kFrPropertyGroupId,
                 QRect(left, kFrPropertyTop, width, 52));
    property_ = new QButtonGroup(this);
    // Each radio button has two numbers: id is for the resizer, while property becomes its id in
    // the button group. ShowRememberedState and ReadRememberedState convert that second one to and
    // from ReplaceProperty, so it must remain the enumeration's value.
    struct Choice {
        const char* text;
        int id;
        ReplaceProperty property;
    };
    static constexpr std::array<Choice, 4> kFrChoices{{
        {"Name", kFrNameId, ReplaceProperty::Name},
        {"Display Name", kFrDisplayNameId, ReplaceProperty::DisplayName},
        {"Description", kFrDescriptionId, ReplaceProperty::Description},
        {"Route", kFrRouteId, ReplaceProperty::Route},
    }};
    // Two passes are needed, because no button can be placed until the wanted widths of all four
    // are known. radios, wanted, places and kFrChoices share the same index.
    std::vector<QRadioButton*> radios;
    std::vector<int> wanted;
    for (const Choice& choice : kFrChoices) {
        auto* radio = new QRadioButton(QString::fromLatin1(choice.text), this);
        property_->addButton(radio, static_cast<int>(choice.property));
        radios.push_back(radio);
        wanted.push_back(radio->sizeHint().width());
    }
    const std::vector<QRect> places = FrSpreadInRow(QRect(left + 8, kFrPropertyTop + 22, width - 16, 20), wanted);
    for (std::size_t index = 0; index < radios.size(); ++index) {
        PlaceControl(radios[index], kFrChoices[index].id, places[index]);
    }
}

void CFindReplaceDlg::BuildReplaceGroup()
{
    // Ten pixels inside the group's left edge. The replace text and the list end at 520, the same
    // distance from its right edge at 530.
    const int inner = kFrMargin + 10;
    PlaceControl(new QGroupBox(QStringLiteral("Replace"), this), kFrReplaceGroupId,
                 QRect(kFrMargin, kFrReplaceTop, kFrColumnRight - kFrMargin, kFrHeight - kFrReplaceTop - kFrMargin));
    auto* label = PlaceControl(new QLabel(QStringLiteral(" Replace with:"), this), kFrReplaceWithLabelId,
                               QRect(inner, kFrReplaceTop + 25, kFrReplaceTextLeft - inner - 5, kFrLineHeight - 6));
    // The label grows with the group; its text stays beside the replace text.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    replaceText_ = PlaceControl(new QComboBox(this), kFrReplaceTextId,
                                QRect(kFrReplaceTextLeft, kFrReplaceTop + 22,
                                      kFrColumnRight - kFrMargin - kFrReplaceTextLeft, kFrLineHeight));
    // 100 + 22 + 24 + 8 = 154. The list is then 400 - 154 - 20 = 226 high and ends at 380, ten
    // pixels above the group's bottom edge.
    const int listTop = kFrReplaceTop + 22 + kFrLineHeight + 8;
    list_ = PlaceControl(new CFoundListCtrl(this), kFrFoundListId,
                         QRect(inner, listTop, kFrColumnRight - kFrMargin - 20, kFrHeight - listTop - 2 * kFrMargin));
}

// The tops are offsets from the replace group's top, so the lower five buttons move with it:
// Replace is level with the replace text at 122, and Cancel ends at 284.
void CFindReplaceDlg::BuildButtons()
{
    find_ = PlaceControl(new QPushButton(QStringLiteral("Find"), this), kFrFindId, FrButtonRect(kFrMargin));
    find_->setDefault(true);
    replace_ = PlaceControl(new QPushButton(QStringLiteral("Replace"), this), kFrReplaceId,
                            FrButtonRect(kFrReplaceTop + 22));
    replaceAll_ = PlaceControl(new QPushButton(QStringLiteral("Replace All"), this), kFrReplaceAllId,
                               FrButtonRect(kFrReplaceTop + 52));
    remove_ = PlaceControl(new QPushButton(QStringLiteral("Remove"), this), kFrRemoveId,
                           FrButtonRect(kFrReplaceTop + 82));
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kFrOkId, FrButtonRect(kFrReplaceTop + 130));
    cancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kFrCancelId,
                           FrButtonRect(kFrReplaceTop + 160));
    // Enter runs Find from anywhere in the dialog, the other buttons only when pressed.
    for (QPushButton* button : {replace_, replaceAll_, remove_, ok_, cancel_}) button->setAutoDefault(false);
}

// OK and Cancel go to the overridden accept and reject, so the question before writing and the
// stopping of a running search apply to them as well.
void CFindReplaceDlg::ConnectControls()
{
    connect(find_, &QPushButton::clicked, this, &CFindReplaceDlg::OnFind);
    connect(replace_, &QPushButton::clicked, this, &CFindReplaceDlg::OnReplace);
    connect(replaceAll_, &QPushButton::clicked, this, &CFindReplaceDlg::OnReplaceAll);
    connect(remove_, &QPushButton::clicked, this, &CFindReplaceDlg::OnRemove);
    connect(ok_, &QPushButton::clicked, this, &CFindReplaceDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CFindReplaceDlg::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CFindReplaceDlg::OnSelectionChanged);
}

void CFindReplaceDlg::AttachResizer()
{
    resizer_.Attach(this);
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    // One row for each placed control. The replace group, its label and the found list share a
    // vertical value of their own, as they take up added height. The size is written out, so
    // raising it without adding a row would leave an entry with id 0.
    static constexpr std::array<Anchor, 19> kFrAnchors{{
        {kFrFindWhatLabelId, 3, 0x18},
        {kFrFindTextId, 6, 0x18},
        {kFrWholeWordId, 3, 0x18},
        {kFrRegularExpressionsId, 3, 0x18},
        {kFrPropertyGroupId, 6, 0x18},
        {kFrNameId, 6, 0x18},
        {kFrDisplayNameId, 6, 0x18},
        {kFrDescriptionId, 6, 0x18},
        {kFrRouteId, 6, 0x18},
        {kFrFindId, 5, 0x18},
        {kFrReplaceGroupId, 6, 0x30},
        {kFrReplaceWithLabelId, 3, 0x30},
        {kFrReplaceTextId, 6, 0x18},
        {kFrFoundListId, 6, 0x30},
        {kFrReplaceId, 5, 0x18},
        {kFrReplaceAllId, 5, 0x18},
        {kFrRemoveId, 5, 0x18},
        {kFrOkId, 5, 0x18},
        {kFrCancelId, 5, 0x18},
    }};
    for (const Anchor& anchor : kFrAnchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    // Done here, on the first show, while the dialog still has its opening size, which becomes the
    // smallest one allowed.
    LockMinimumSize(*this);
}
