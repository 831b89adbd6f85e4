#pragma once

#include <cstdint>

class CCSBase;
class COMVXClassLibrary;

// Moves the item's definition in the source library to the target library,
// by the kind's own move; false, moving nothing, for a kind that does not
// move or an item that is not of the kind.
bool MoveItemToLibrary(std::int32_t kind, CCSBase& item, COMVXClassLibrary& source, COMVXClassLibrary& target);
