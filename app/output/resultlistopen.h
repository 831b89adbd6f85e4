#pragma once

class IMainFrameServices;
struct CLocationObject;

// Opens the item a result row points at, as a double click on the row does:
// the location's construct name is looked up in the open store by the
// location's kind, the item's dialog or form opens, and a form is then told
// the attribute or option the location names. Nothing happens without an open
// library, for a kind that names no openable item, or for a name the store
// does not hold.
void OpenResultLocation(IMainFrameServices& services, const CLocationObject& location);
