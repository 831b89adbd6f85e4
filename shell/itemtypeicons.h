#pragma once

#include "classstore/csitemtype.h"

#include <QIcon>

#include <cstdint>

// The image of an item kind in the result lists and the library tree: kinds
// 0-16 have their own, an enumeration option shows its enumeration's, and
// 17-24 have none (-1).
int ItemTypeImageIndex(std::int32_t kind);

// The icon of the kind's image; a null icon for a kind without one.
QIcon ItemTypeIcon(std::int32_t kind);

// The icon of a workspace tree node of the kind: the kind's image, and for
// quantity types, unit sets and their folders, which the result lists show
// without one, images of their own.
QIcon WorkspaceNodeIcon(std::int32_t kind);
