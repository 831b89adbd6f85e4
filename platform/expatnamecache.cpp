#include "platform/expatnamecache.h"

#include <utility>

namespace vx::sax {

// A name is split before it is stored, so a failed split leaves no entry behind.
const ExpatName& ExpatNameCache::Split(const char* name)
{
    const std::string_view key(name);
    if (const auto found = names_.find(key); found != names_.end()) return found->second;
    ExpatName split;
    SplitExpatName(name, split);
    return names_.emplace(std::string(key), std::move(split)).first->second;
}

} // namespace vx::sax
