/*
 * Collects usages by asking attributes. An enumeration or quantity type is sought in this view's
 * own attributes, while references to this view are sought in the attributes of the views indexed
 * in its store, because any of them may name it.
 */
#include "viewsunits/csclassview.h"

#include "classstore/vxclassstore.h"

void CCSClassView::FindUsages(CUsageInfo& usages) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClassView>()) {
        if (entry.item == nullptr) continue;
        for (const auto& attribute : entry.item->attributes_) attribute->FindClassViewUsages(GetName(), usages);
    }
}

void CCSClassView::FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const
{
    for (const auto& attribute : attributes_) attribute->FindEnumerationUsages(enumerationName, usages);
}

void CCSClassView::FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const
{
    for (const auto& attribute : attributes_) attribute->FindQuantityTypeUsages(quantityTypeName, usages);
}
