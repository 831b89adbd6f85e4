/*
 * Appends each find to the list as copies, duplicates included.
 */
#include "globalinclude/findinfo.h"

#include <utility>

void CFindInfo::AddFound(const CLocationObject& location, TextRef name, TextRef text, std::int32_t kind)
{
    // A kind of -1 gives way to location.kind, so a location of kind 5 is stored as 5.
    entries_.push_back(CFindEntry{kind == kKindOfLocation ? location.kind : kind, std::wstring(name.view()),
                                  std::wstring(text.view()), location});
}
