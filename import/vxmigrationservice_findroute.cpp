#include "import/vxmigrationservice.h"

#include "globalinclude/vxcomexception.h"
#include "platform/safearray.h"
#include "platform/textranks.h"

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the superclass array that are texts, in the array's order; an
// element the callback could not fill is passed over.
std::vector<std::wstring> TextElements(const vx::com::SafeArray& names)
{
    std::vector<std::wstring> texts;
    std::int32_t lower = 0;
    std::int32_t upper = -1;
    if (names.Dimensions() != 1 || Failed(names.GetLBound(1, lower)) || Failed(names.GetUBound(1, upper))) return texts;
    for (std::int32_t i = lower; i <= upper; ++i) {
        vx::com::Variant element;
        if (Failed(names.GetElement({i}, element))) continue;
        vx::com::Variant value;
        if (Failed(element.ReadValue(value)) || value.vt() != vx::com::VT_BSTR) continue;
        texts.emplace_back(value.text().View());
    }
    return texts;
}

} // namespace

// Superclass graphs may run in circles, so every class is asked once.
const std::wstring* VXMigrationService::FindRoute(VXComException& record, const vx::com::Bstr& className,
                                                  std::wstring_view route) const
{
    std::deque<std::wstring> pending{std::wstring(className.View())};
    std::set<std::wstring> visited{FoldedKey(className.View())};
    while (!pending.empty()) {
        const std::wstring current = std::move(pending.front());
        pending.pop_front();
        if (const std::wstring* mapped = mappings_.FindRoute(current, route)) return mapped;
        // The callback may call back into this service; a copy keeps it alive.
        const vx::com::ComPtr<IVXMigrationCB> callback = callback_;
        if (!callback) return nullptr;
        vx::com::SafeArrayPtr names;
        record.SetResult(callback->get_SuperClasses(vx::com::Bstr(current), &names));
        if (Failed(record.hr)) Rethrow(record);
        if (!names) continue;
        for (std::wstring& name : TextElements(*names)) {
            if (visited.insert(FoldedKey(name)).second) pending.push_back(std::move(name));
        }
    }
    return nullptr;
}
