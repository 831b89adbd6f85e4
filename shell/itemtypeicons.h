#pragma once

#include <QIcon>

#include <cstdint>

// The image of an item kind in the result lists and the library tree: kinds
// 0-16 have their own, an enumeration option shows its enumeration's, and
// 17-24 have none (-1).
int ItemTypeImageIndex(std::int32_t kind);

// The icon of the kind's image; a null icon for a kind without one.
QIcon ItemTypeIcon(std::int32_t kind);
