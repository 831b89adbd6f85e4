#pragma once

#include <QIcon>

#include <string_view>

// One of the program's own icons, drawn as SVG in the resources under
// ":/icons/": the name is its path there without the ".svg", as
// "commands/save". A null icon for a name with no file. Each icon is read once
// and then shared, since tree nodes by the thousand show the same few.
QIcon ResourceIcon(std::string_view name);

// The icon drawn over the lower right part of the base icon: the folders show
// their contents' kind, the insert commands a new item's mark.
QIcon EmblemIcon(const QIcon& base, const QIcon& emblem);

// The icon turned a quarter clockwise: tabs on the left of a page draw their
// contents turned a quarter the other way, so this one stands upright there.
QIcon QuarterTurnedIcon(const QIcon& icon);
