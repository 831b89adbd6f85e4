/*
 * Creates the find dialog's widgets at fixed pixel positions, connects them and later hands them
 * to the resizer. The build methods fill the member pointers that the rest of CFindAttributeDlg
 * uses, so BuildControls has to run before anything reads or sets a control. Each group places its
 * contents relative to its own top, so a group moves as a whole when its top constant changes. The
 * ids given at creation are the ones the anchor table names, which ties the two together.
 */
#include "dialogs/findattributedlg/findattributedlg.h"

#include "dialogs/findattributedlg/findattributedlgids.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <cstdint>

namespace {

// The designed geometry, in pixels: the pattern at the top with Find and
// Cancel beside it, then the three groups one below the other. Every control
// is a direct child of the dialog, so that the resizer places each one.
constexpr int kFattrWidth = 500;
// The last group starts at 272 and is 132 high, so it ends at 404 and leaves 16 pixels below it.
constexpr int kFattrHeight = 420;
constexpr int kFattrMargin = 10;
constexpr int kFattrLine = 24;
constexpr int kFattrButtonWidth = 80;
// 500 - 10 - 80 = 410, the left edge shared by Find and Cancel.
constexpr int kFattrButtonLeft = kFattrWidth - kFattrMargin - kFattrButtonWidth;
constexpr int kFattrFieldLeft = 90;
// Left edge of what stands inside a group: 12 pixels in from the frame, at 22.
constexpr int kFattrInner = kFattrMargin + 12;
constexpr int kFattrRightColumn = 240;
constexpr int kFattrGroupWidth = kFattrWidth - 2 * kFattrMargin;
// The tops must leave room for the group heights set in the build methods: 74 + 74 = 148 before
// the next group at 156, and 156 + 106 = 262 before the one at 272.
constexpr int kFattrFieldsTop = 74;
constexpr int kFattrTypeTop = 156;
constexpr int kFattrOptionsTop = 272;
// The deepest the arrows go; a deeper search is one without a limit (0).
constexpr int kFattrMaxDepth = 256;

QCheckBox* FattrCheck(QWidget* parent, const char* text, int id, QRect geometry)
{
    return PlaceControl(new QCheckBox(QString::fromUtf8(text), parent), id, geometry);
}

// A depth spin box: the box carries the arrows' id, its edit field the field's.
QSpinBox* FattrDepthSpin(QWidget* parent, int spinId, int fieldId, QRect geometry)
{
    auto* spin = PlaceControl(new QSpinBox(parent), spinId, geometry);
    // The range also binds typed numbers and setValue, not just the arrows.
    spin->setRange(0, kFattrMaxDepth);
    // QSpinBox makes its own line edit as a child, so the lookup finds one. The field gets a
    // separate id because box and field are addressed as two controls.
    SetControlId(*spin->findChild<QLineEdit*>(), fieldId);
    return spin;
}

} // namespace

void CFindAttributeDlg::BuildControls()
{
    PlaceControl(new QLabel(QStringLiteral("Find What:"), this), kFindAttributeFindWhatLabelId,
                 QRect(kFattrMargin, kFattrMargin + 4, kFattrFieldLeft - kFattrMargin, kFattrLine - 6));
    // The width is 410 - 90 - 10 = 310, so the field ends at 400, 10 pixels short of Find.
    findWhat_ = PlaceControl(new QComboBox(this), kFindAttributeFindWhatId,
                             QRect(kFattrFieldLeft, kFattrMargin, kFattrButtonLeft - kFattrFieldLeft - 10, kFattrLine));
    wholeWord_ = FattrCheck(this, "Match whole Word", kFindAttributeWholeWordId,
                            QRect(kFattrFieldLeft, kFattrMargin + 32, 150, 20));
    regularExpression_ = FattrCheck(this, "Use Regular Expressions", kFindAttributeRegExpId,
                                    QRect(kFattrRightColumn, kFattrMargin + 32, 168, 20));
    find_ = PlaceControl(new QPushButton(QStringLiteral("Find"), this), kFindAttributeFindId,
                         QRect(kFattrButtonLeft, kFattrMargin, kFattrButtonWidth, kFattrLine));
    // Enter in the dialog presses Find.
    find_->setDefault(true);
    cancel_ = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kFindAttributeCancelId,
                           QRect(kFattrButtonLeft, kFattrMargin + 30, kFattrButtonWidth, kFattrLine));
    // Qt's default tab order follows the order of creation, so moving these calls changes how Tab
    // walks through the dialog. ConnectControls comes after them because it needs the buttons and
    // boxes they make.
    BuildFieldsGroup();
    BuildTypeGroup();
    BuildOptionsGroup();
    ConnectControls();
    // Sets the designed size while the dialog is still being constructed; the resizer is attached
    // later, at the first show.
    resize(kFattrWidth, kFattrHeight);
}

void CFindAttributeDlg::BuildFieldsGroup()
{
    const int top = kFattrFieldsTop;
    // Each group is made before what it frames, so that it lies below it.
    PlaceControl(new QGroupBox(QStringLiteral("Compare With: "), this), kFindAttributeFieldsGroupId,
                 QRect(kFattrMargin, top, kFattrGroupWidth, 74));
    // Columns start at 22, 130 and 240, rows at 22 and 46 below the group's top, which is y 96 and
    // 120 here.
    name_ = FattrCheck(this, "Name", kFindAttributeNameId, QRect(kFattrInner, top + 22, 100, 20));
    displayName_ = FattrCheck(this, "Display Name", kFindAttributeDisplayNameId, QRect(130, top + 22, 110, 20));
    description_ = FattrCheck(this, "Description", kFindAttributeDescriptionId,
                              QRect(kFattrRightColumn, top + 22, 110, 20));
    category_ = FattrCheck(this, "Category", kFindAttributeCategoryId, QRect(kFattrInner, top + 46, 100, 20));
    disciplines_ = FattrCheck(this, "Disciplines", kFindAttributeDisciplinesId, QRect(130, top + 46, 110, 20));
}

void CFindAttributeDlg::BuildTypeGroup()
{
    const int top = kFattrTypeTop;
    PlaceControl(new QGroupBox(QStringLiteral("Find by Type:"), this), kFindAttributeTypeGroupId,
                 QRect(kFattrMargin, top, kFattrGroupWidth, 106));
    filter_ = FattrCheck(this, "Filter search by attribute data type", kFindAttributeFilterId,
                         QRect(kFattrInner, top + 22, 280, 20));
    dataType_ = PlaceControl(new QComboBox(this), kFindAttributeDataTypeId,
                             QRect(kFattrInner, top + 48, 110, kFattrLine));
    // ShowControls selects an entry by its text, and OnBrowse picks its chooser by the same text,
    // so these strings are values as well as labels.
    for (const wchar_t* type : kFindAttributeDataTypes) dataType_->addItem(QString::fromWCharArray(type));
    const int nameLeft = kFattrInner + 120;
    // 500 - 10 - 12 - 80 = 398, so Browse ends at 478, 12 pixels inside the frame. The type name
    // starts at 142 and gets 398 - 142 - 8 = 248, ending 8 pixels before the button.
    const int browseLeft = kFattrWidth - kFattrMargin - 12 - kFattrButtonWidth;
    typeName_ = PlaceControl(new QComboBox(this), kFindAttributeTypeNameId,
                             QRect(nameLeft, top + 48, browseLeft - nameLeft - 8, kFattrLine));
    browse_ = PlaceControl(new QPushButton(QStringLiteral("Browse..."), this), kFindAttributeBrowseId,
                           QRect(browseLeft, top + 48, kFattrButtonWidth, kFattrLine));
    typeWholeWord_ = FattrCheck(this, "Match whole Word", kFindAttributeTypeWholeWordId,
                                QRect(nameLeft, top + 78, 140, 20));
    typeRegularExpression_ = FattrCheck(this, "Use Regular Expressions", kFindAttributeTypeRegExpId,
                                        QRect(nameLeft + 150, top + 78, 170, 20));
}

void CFindAttributeDlg::BuildOptionsGroup()
{
    const int top = kFattrOptionsTop;
    PlaceControl(new QGroupBox(QStringLiteral("Search Options:"), this), kFindAttributeOptionsGroupId,
                 QRect(kFattrMargin, top, kFattrGroupWidth, 132));
    subObjects_ = FattrCheck(this, "Search Sub-Objects", kFindAttributeSubObjectsId,
                             QRect(kFattrInner, top + 22, 200, 20));
    associations_ = FattrCheck(this, "Include Associations", kFindAttributeAssociationsId,
                               QRect(kFattrRightColumn, top + 22, 160, 20));
    // The text stands left of its box.
    associations_->setLayoutDirection(Qt::RightToLeft);
    // Kept in a member because the constructor replaces this text, like that of the sub-objects
    // box, with one from the rules. The sub-class label below keeps its text and needs no pointer.
    subObjectDepthLabel_ =
        PlaceControl(new QLabel(QStringLiteral("Maximum Sub-Object Depth:"), this), kFindAttributeSubObjectDepthLabelId,
                     QRect(kFattrInner + 18, top + 50, 190, 18));
    subObjectDepth_ = FattrDepthSpin(this, kFindAttributeSubObjectSpinId, kFindAttributeSubObjectDepthId,
                                     QRect(kFattrInner + 212, top + 47, 60, kFattrLine));
    // The sub-class rows repeat the sub-object rows 56 pixels lower: check box 22 to 78, label 50
    // to 106, depth 47 to 103. The last one ends at 127, inside the group's 132.
    subClasses_ = FattrCheck(this, "Search Sub-Classes", kFindAttributeSubClassesId,
                             QRect(kFattrInner, top + 78, 200, 20));
    PlaceControl(new QLabel(QStringLiteral("Maximum Sub-Class Depth:"), this), kFindAttributeSubClassDepthLabelId,
                 QRect(kFattrInner + 18, top + 106, 190, 18));
    subClassDepth_ = FattrDepthSpin(this, kFindAttributeSubClassSpinId, kFindAttributeSubClassDepthId,
                                    QRect(kFattrInner + 212, top + 103, 60, kFattrLine));
    inheritance_ = FattrCheck(this, "Search Inheritance", kFindAttributeInheritanceId,
                              QRect(kFattrRightColumn + 60, top + 78, 140, 20));
}

// The check boxes use clicked, which setChecked does not emit, so filling in the opening values
// runs no handler. The data type's currentIndexChanged does fire on such changes; that is why it
// is missing here and is connected by the constructor afterwards.
void CFindAttributeDlg::ConnectControls()
{
    connect(find_, &QPushButton::clicked, this, &CFindAttributeDlg::OnFind);
    // The button shares reject() with Escape, so all its behavior during a search sits in that one
    // place.
    connect(cancel_, &QPushButton::clicked, this, &CFindAttributeDlg::reject);
    connect(filter_, &QCheckBox::clicked, this, &CFindAttributeDlg::OnFilterByType);
    connect(subObjects_, &QCheckBox::clicked, this, &CFindAttributeDlg::OnSearchSubObjects);
    connect(subClasses_, &QCheckBox::clicked, this, &CFindAttributeDlg::OnSearchSubClasses);
    connect(browse_, &QPushButton::clicked, this, &CFindAttributeDlg::OnBrowse);
}

void CFindAttributeDlg::AttachResizer()
{
    resizer_.Attach(this);
    // One row per anchored control, found by its id. A depth box is listed under its spin id
    // alone, as its edit field is a child of the box and moves with it. The array size is part of
    // the type: a row more than 27 does not compile, and a row fewer leaves an entry of zeros, so
    // change both together.
    struct Anchor {
        int id;
        std::uint32_t horizontal;
        std::uint32_t vertical;
    };
    // The search inheritance box has no anchors: it scales with the dialog.
    static constexpr std::array<Anchor, 27> kFattrAnchors{{
        {kFindAttributeFindWhatLabelId, 3, 0x18},  {kFindAttributeFindWhatId, 6, 0x18},
        {kFindAttributeWholeWordId, 3, 0x18},      {kFindAttributeRegExpId, 3, 0x18},
        {kFindAttributeFieldsGroupId, 6, 0x18},    {kFindAttributeNameId, 3, 0x18},
        {kFindAttributeDisplayNameId, 3, 0x18},    {kFindAttributeDescriptionId, 3, 0x18},
        {kFindAttributeCategoryId, 3, 0x18},       {kFindAttributeDisciplinesId, 3, 0x18},
        {kFindAttributeTypeGroupId, 6, 0x18},      {kFindAttributeFilterId, 3, 0x18},
        {kFindAttributeDataTypeId, 3, 0x18},       {kFindAttributeTypeNameId, 6, 0x18},
        {kFindAttributeBrowseId, 5, 0x18},         {kFindAttributeTypeWholeWordId, 3, 0x18},
        {kFindAttributeTypeRegExpId, 3, 0x18},     {kFindAttributeOptionsGroupId, 6, 0x18},
        {kFindAttributeSubObjectsId, 3, 0x18},     {kFindAttributeAssociationsId, 3, 0x18},
        {kFindAttributeSubObjectDepthLabelId, 3, 0x18}, {kFindAttributeSubObjectSpinId, 3, 0x18},
        {kFindAttributeSubClassesId, 3, 0x18},     {kFindAttributeSubClassDepthLabelId, 3, 0x18},
        {kFindAttributeSubClassSpinId, 3, 0x18},   {kFindAttributeFindId, 5, 0x18},
        {kFindAttributeCancelId, 5, 0x18},
    }};
    for (const Anchor& anchor : kFattrAnchors) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
    LockMinimumSize(*this);
}
