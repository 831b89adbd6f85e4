#pragma once

#include <cstdint>

class CCSBase;
class COMVXClassLibrary;
class CVXClassStore;

// Moves the item's definition in the source library to the target library,
// by the kind's own move; false, moving nothing, for a kind that does not
// move or an item that is not of the kind. A class view takes its node views
// and bindings along, after which the store combines again, quietly.
bool MoveItemToLibrary(CVXClassStore& store, std::int32_t kind, CCSBase& item, COMVXClassLibrary& source,
                       COMVXClassLibrary& target);
