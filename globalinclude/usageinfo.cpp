#include "globalinclude/usageinfo.h"

#include <new>
#include <utility>

void CUsageInfo::AddUsage(const CLocationObject& location, TextRef name, TextRef text, std::int32_t kind)
{
    CUsageEntry entry{kind == kKindOfLocation ? location.kind : kind, std::wstring(name.view()),
                      std::wstring(text.view()), location};
    // An entry that finds no room is dropped; the query carries on.
    try {
        entries_.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
    }
}
