#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Takes the element out of a list that owns its elements, handing ownership to
// the caller; null when the list does not hold it.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* element)
{
    const auto at =
        std::find_if(list.begin(), list.end(), [element](const auto& owned) { return owned.get() == element; });
    if (at == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*at);
    list.erase(at);
    return taken;
}
