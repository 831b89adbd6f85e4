#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omclassview.h"
#include "objectmodel/omtypes.h"

class CCSClassView;
class CVXClassStore;

// The merged attribute of a class view: every COMClassViewAttribute definition
// of one attribute among the definitions of the view. The view owns it.
class CCSClassViewAttribute final : public CCSItemT<CCSClassViewAttribute, COMClassViewAttribute> {
public:
    explicit CCSClassViewAttribute(CCSClassView* view) : view_(view) {}

    CSItemType GetType() const override { return ItemClassViewAttribute; }
    // The last non-empty Name among the definitions, else the item name.
    const wchar_t* GetName() const override;

    CCSClassView* GetClassView() const { return view_; }
    // The store of the view.
    CVXClassStore* GetClassStore() const;

    // The last non-empty Multiplicity of the definitions; "1" when none has one.
    const wchar_t* GetMultiplicity() const;
    // The Type of the last definition that names a quantity type, when it has
    // one; the primary's Type otherwise (0 without a primary).
    AttributeType GetDataType() const;
    // Writes the type into the editable definition and clears what the new type
    // cannot use: the class view name unless Object, the enumeration unless
    // Enumeration, the quantity type with its units unless Real.
    EditResult SetDataType(AttributeType type);
    // Untrimmed, compared without regard to case with the own category of the
    // definition it goes to (not the effective one): the editable definition,
    // or the one holding the effective category when that comes later or the
    // category is cleared. The name does not join the store's category names.
    EditResult SetCategoryName(const wchar_t* text);

    // An empty extension of the primary in the view's editable definition for
    // the target library; null when the view has none there.
    COMClassViewAttribute* CreateExtension(const COMClassViewAttribute& primary, COMVXClassLibrary& target);
    void CompileXML(class CheckedXMLWriter& writer) const;

private:
    CCSClassView* view_;
};
