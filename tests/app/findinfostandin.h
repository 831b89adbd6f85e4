#pragma once

// The find results list of the Output pane. Until the core has its own, the
// fake pane keeps this minimal one, with the same calls the frame's tests use.
#if __has_include("globalinclude/findinfo.h")
#include "globalinclude/findinfo.h"
#else
#include "globalinclude/locationobject.h"
#include "globalinclude/textref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFindInfo {
public:
    void AddFound(const CLocationObject& location, TextRef name, TextRef text, std::int32_t = -1)
    {
        (void)location;
        entries_.push_back(std::wstring(name.view()) + L" " + std::wstring(text.view()));
    }
    void RemoveAll() { entries_.clear(); }
    std::size_t GetCount() const { return entries_.size(); }

private:
    std::vector<std::wstring> entries_;
};
#endif
