/*
 * Looks up and lists what the merged composite view holds, and resets it for a new combine. The
 * view owns its attribute items but keeps plain pointers to bindings, which each binding adds in
 * its own PostCombine. ClearDefinitions empties that list, so the bindings have to register again
 * afterwards.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/attributemerge.h"
#include "classstore/toplevelextension.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>

CCSClass* CCSCompositeView::GetViewClass() const
{
    const COMCompositeView* primary = GetPrimaryDefinition();
    if (primary == nullptr || store_ == nullptr || IsEmptyText(primary->ClassName.c_str())) return nullptr;
    return store_->FindClass(primary->ClassName.c_str());
}

void CCSCompositeView::ClearDefinitions()
{
    // The attribute items stay, merely without definitions, so pointers to them remain valid while
    // the definitions are merged again. The pending extensions must go too, since they point into
    // the definitions being forgotten.
    CCSItemT::ClearDefinitions();
    for (const auto& attribute : attributes_) attribute->ClearDefinitions();
    bindings_.clear();
    pendingExtensions_.clear();
}

void CCSCompositeView::GetAttributes(std::vector<CCSCompositeViewAttribute*>& out) const
{
    out.clear();
    for (const auto& attribute : attributes_) out.push_back(attribute.get());
}

void CCSCompositeView::GetBindings(std::vector<CCSClassViewBinding*>& out) const
{
    out.insert(out.end(), bindings_.begin(), bindings_.end());
}

CCSCompositeViewAttribute* CCSCompositeView::FindAttribute(const wchar_t* name) const
{
    return FindAttributeByName(attributes_, name);
}

bool CCSCompositeView::AddBinding(CCSClassViewBinding* binding)
{
    // Compared by pointer, so registering the same binding twice leaves one entry.
    if (std::find(bindings_.begin(), bindings_.end(), binding) != bindings_.end()) return false;
    bindings_.push_back(binding);
    return true;
}

COMCompositeView* CCSCompositeView::CreateExtension(const COMCompositeView& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddCompositeView(), primary, target, true);
}

void CCSCompositeView::DisconnectWrappers()
{
    for (const auto& attribute : attributes_) attribute->DisconnectWrapper();
    DisconnectWrapper();
}

bool CCSCompositeView::IndexOfAttribute(const CCSCompositeViewAttribute* attribute, std::size_t& position) const
{
    const auto at = std::find_if(attributes_.begin(), attributes_.end(),
                                 [attribute](const auto& owned) { return owned.get() == attribute; });
    // On failure position is left as it was; CreateAttribute passes a null anchor here and relies
    // on the false result to insert at the top.
    if (attribute == nullptr || at == attributes_.end()) return false;
    position = static_cast<std::size_t>(at - attributes_.begin());
    return true;
}

CLocationObject CCSCompositeView::GetLocation() const
{
    return CLocationObject{ItemCompositeView, std::wstring(TextRef(GetName()).view()), L"", 0};
}
