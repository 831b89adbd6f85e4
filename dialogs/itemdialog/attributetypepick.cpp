/*
 * Carries a type pick through a modal chooser in two steps. Begin switches the data type at once
 * and, when a chooser is needed, remembers what stood before; End takes the answer and either
 * keeps the new type or restores the old state.
 */
#include "dialogs/itemdialog/attributetypepick.h"

#include "classstore/vxclassstore.h"

#include <utility>

AttributeChooser AttributeTypePick::Begin(std::int32_t& dataType, std::int32_t pickedType)
{
    if (IsSelecting()) return AttributeChooser::None;
    const Before before{dataType, names};
    dataType = pickedType;
    const AttributeChooser chooser = AttributeChooserOf(pickedType);
    if (chooser == AttributeChooser::None) {
        names = AttributeTypeNames{};
        return chooser;
    }
    before_.reset();
    // With the type unchanged nothing is remembered, so a cancelled chooser leaves End nothing to
    // restore and the target stays.
    if (pickedType != before.dataType) before_ = before;
    if (chooser == AttributeChooser::QuantityType) names.detail = names.quantityType;
    selecting_ = chooser;
    return chooser;
}

void AttributeTypePick::End(std::int32_t& dataType, const std::optional<std::wstring>& chosen)
{
    // Both members are emptied before any return, so a second End finds None and changes nothing.
    const AttributeChooser chooser = std::exchange(selecting_, AttributeChooser::None);
    const std::optional<Before> before = std::exchange(before_, std::nullopt);
    if (chooser == AttributeChooser::None) return;
    if (!chosen && before) {
        dataType = before->dataType;
        names = before->names;
        return;
    }
    names.selectEnabled = true;
    if (chooser == AttributeChooser::QuantityType) {
        // Choosing the same quantity type again does not add it to the recent names.
        if (chosen && *chosen != names.quantityType) {
            names.quantityType = *chosen;
            names.detail = *chosen;
            CVXClassStore::AddRecentTypeName(chosen->c_str());
        }
        return;
    }
    if (chosen) {
        names.target = *chosen;
        names.detail = *chosen;
    }
    // An enumeration or class attribute carries no quantity type, so one left from an earlier type
    // is dropped.
    names.quantityType.clear();
}
