/*
 * Reports which class view attributes are mapped to a given composite view attribute. For each
 * binding it asks for the mapped names, resolves each name in the bound class view, and adds one
 * usage per attribute found. The location comes from the attribute itself, while the message names
 * the top view and the path below it.
 */
#include "viewsunits/cscompositeview.h"

#include "globalinclude/textref.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kLinkColumn = 9;
constexpr wchar_t kMappedByClassViewAttribute[] = L"The Composite Attribute is mapped by Class View attribute %ls::%ls";

// The class view attribute as its top view shows it: the node path below the
// top view, a period, and the attribute's name.
std::wstring PathBelowTop(const CCSClassView& view, const CCSClassViewAttribute& attribute)
{
    std::wstring path;
    view.GetFullName(path, false);
    // The period is added just when there is a path: "Body" and "Width" give "Body.Width", an
    // empty path gives "Width".
    if (!path.empty()) path += L'.';
    path += TextRef(attribute.GetName()).view();
    return path;
}

} // namespace

void CCSCompositeView::FindAttributeMappingUsages(const wchar_t* attributeName, CUsageInfo& usages) const
{
    for (const CCSClassViewBinding* binding : bindings_) {
        CCSClassView* classView = binding->GetClassView();
        if (classView == nullptr) continue;
        std::vector<std::wstring> mapped;
        binding->GetAttributesMappedTo(attributeName, mapped);
        for (const std::wstring& name : mapped) {
            const CCSClassViewAttribute* attribute = classView->FindAttribute(name.c_str());
            // A mapping is stored by name and may name an attribute the class view does not have;
            // it yields no usage.
            if (attribute == nullptr) continue;
            CLocationObject location;
            attribute->GetLocation(location, kLinkColumn);
            const CCSClassView* top = classView->GetTopParentView();
            usages.AddUsage(location, attribute->GetName(),
                            vx::Format(kMappedByClassViewAttribute, top->GetName(),
                                       PathBelowTop(*classView, *attribute).c_str()));
        }
    }
}
