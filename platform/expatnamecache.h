#pragma once

#include "platform/expatname.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vx::sax {

// The names of one parse, each split and decoded once: a document names the
// same few elements and attributes over and over. A name handed out stays
// valid as long as the cache.
class ExpatNameCache {
public:
    const ExpatName& Split(const char* name);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, ExpatName, Hash, std::equal_to<>> names_;
};

} // namespace vx::sax
