#pragma once

#include <string>
#include <string_view>

namespace vx::com {

// What the protocol cannot carry: a request line it cannot read, or a value a
// reply cannot hold. Raised inside the codec and turned into a reply at its
// boundary, so it never reaches a caller of the codec.
class WireFault {
public:
    // where is the place in the message ("args[1].v[0]"), empty for the message itself.
    WireFault(std::wstring_view where, std::wstring_view what)
        : text_(where.empty() ? std::wstring(what) : std::wstring(where).append(L": ").append(what))
    {
    }

    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

} // namespace vx::com
