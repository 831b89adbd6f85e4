#include "shell/itemtypeicons.h"

#include "shell/itemkindtable.h"
#include "shell/resourceicon.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Quantity types, unit sets and their folders: the result lists show them
// without an image, the workspace trees with their own.
constexpr std::array<std::int32_t, 4> kNodeOnlyKinds = {ItemQuantityType, ItemUnitSet, ItemQuantityTypeFolder,
                                                        ItemUnitSetFolder};

// The drawing of each kind of item; a folder shows the folder with its
// contents' kind over it.
struct KindDrawing {
    CSItemType kind;
    const char* file;
};

constexpr KindDrawing kKindDrawings[] = {
    {ItemLibrary, "kinds/library"},
    {ItemClass, "kinds/class"},
    {ItemAttribute, "kinds/attribute"},
    {ItemAssociation, "kinds/association"},
    {ItemEnumeration, "kinds/enumeration"},
    {ItemCompositeView, "kinds/composite-view"},
    {ItemClassView, "kinds/class-view"},
    {ItemClassViewBinding, "kinds/class-view-binding"},
    {ItemCompositeViewAttribute, "kinds/composite-view-attribute"},
    {ItemClassViewAttribute, "kinds/class-view-attribute"},
    {ItemQuantityType, "kinds/quantity-type"},
    {ItemUnitSet, "kinds/unit-set"},
};

constexpr std::size_t kKindCodes = kItemTypeNames.size();
static_assert(
    [] {
        for (const ItemKindRow& row : kItemKindRows) {
            if (row.image < 0) continue;
            const std::size_t drawn = KindRowIndex(row.image);
            if (drawn == kItemKindRows.size() || kItemKindRows[drawn].image != row.image) return false;
        }
        return true;
    }(),
    "an image is the drawing of the kind with its number");

QIcon DrawKind(std::int32_t kind);

std::array<QIcon, kKindCodes>& KindIcons()
{
    static std::array<QIcon, kKindCodes> icons;
    return icons;
}

// As the drawings they hold, they go with the application.
void ForgetKindIcons() { KindIcons().fill(QIcon()); }

// Made once per kind, on first use.
QIcon KindIcon(std::int32_t kind)
{
    [[maybe_unused]] static const bool forgotWithTheApplication = (qAddPostRoutine(ForgetKindIcons), true);
    QIcon& icon = KindIcons()[static_cast<std::size_t>(kind)];
    if (icon.isNull()) icon = DrawKind(kind);
    return icon;
}

QIcon DrawKind(std::int32_t kind)
{
    const ItemKindRow& row = *FindKindRow(kind);
    if (row.contents != kind) return EmblemIcon(ResourceIcon("kinds/folder"), KindIcon(row.contents));
    for (const KindDrawing& drawing : kKindDrawings) {
        if (drawing.kind == kind) return ResourceIcon(drawing.file);
    }
    return {};
}

} // namespace

int ItemTypeImageIndex(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr ? row->image : -1;
}

// Each image is the drawing of the kind with its number.
QIcon ItemTypeIcon(std::int32_t kind)
{
    const int image = ItemTypeImageIndex(kind);
    return image < 0 ? QIcon() : KindIcon(image);
}

QIcon WorkspaceNodeIcon(std::int32_t kind)
{
    const bool nodeOnly = std::find(kNodeOnlyKinds.begin(), kNodeOnlyKinds.end(), kind) != kNodeOnlyKinds.end();
    return nodeOnly ? KindIcon(kind) : ItemTypeIcon(kind);
}
