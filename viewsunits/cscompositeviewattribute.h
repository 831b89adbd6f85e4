#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omtypes.h"

#include <cstdint>

class CCSClass;
class CCSCompositeView;
class CUsageInfo;
class CVXClassStore;

// The merged attribute of a composite view: every COMCompositeViewAttribute
// definition of one attribute among the definitions of the view. The view owns
// it. Its class and enumeration names are written into the primary definition,
// its quantity type and type into the editable one; reads prefer the editable
// definition for the route and the type.
class CCSCompositeViewAttribute final : public CCSItemT<CCSCompositeViewAttribute, COMCompositeViewAttribute> {
public:
    explicit CCSCompositeViewAttribute(CCSCompositeView* view);

    CSItemType GetType() const override { return ItemCompositeViewAttribute; }

    CCSCompositeView* GetCompositeView() const { return view_; }
    // The store of the view.
    CVXClassStore* GetClassStore() const;

    // The editable definition's value when set, else the primary's; "" when
    // neither has one.
    const wchar_t* GetMultiplicity() const;
    // The multiplicity is not "n", without regard to case.
    bool IsScalar() const;
    // The editable definition's value when set, else the primary's; null when
    // neither has one.
    const wchar_t* GetQuantityType() const;
    const wchar_t* GetRoute() const;
    // The editable definition's Type when set, else the primary's; 0 without either.
    AttributeType GetDataType() const;

    // Writes the type into the editable definition and clears what the new type
    // cannot use: the class unless Object, the enumeration unless Enumeration,
    // the quantity type unless Real.
    EditResult SetDataType(AttributeType type);
    // Compared with the primary's value without regard to case; a name makes
    // the attribute an Object (an Enumeration) first, then goes into the primary.
    EditResult SetClassName(const wchar_t* text);
    EditResult SetEnumName(const wchar_t* text);
    // A name goes into the editable definition, the type unchanged. Null clears
    // it there, unless the attribute is Real, which keeps its quantity type.
    EditResult SetQuantityTypeName(const wchar_t* text);

    // An empty extension of the primary in the view's editable definition for
    // the target library; null when the view has none there.
    COMCompositeViewAttribute* CreateExtension(const COMCompositeViewAttribute& primary, COMVXClassLibrary& target);
    void CompileXML(class CheckedXMLWriter& writer) const;

    // Checks: the name, namesakes in the view, the type's references and the
    // route with the class attribute it reaches.
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CheckTypeReferences(class CReportInfo& list) const;
    void CheckRoute(class CReportInfo& list, bool showWarnings) const;
    void CheckRouteTarget(class CReportInfo& list, bool showWarnings, const class CCSClassAttribute& target) const;

    // Editing the attribute, following renames and answering usages.

    // Written to the editable definition (made when needed); empty becomes
    // "1"; nothing when it equals the effective value without regard to case.
    EditResult SetMultiplicity(const wchar_t* text);
    // Written to the editable definition (made when needed) when it differs
    // from the effective route with regard to case.
    EditResult SetRoute(const wchar_t* text);
    // Renames every definition, and the mappings of the view's bindings that
    // name the attribute follow; refused while a definition lies in a library
    // that may not be edited. Names are not tested: the check reports them.
    EditResult SetName(const wchar_t* name);
    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }
    // The class the primary names; null when it names none.
    CCSClass* GetTypeClass() const;
    // The columns of the view's form that a location selects.
    static constexpr std::int32_t kNameColumn = 0;
    static constexpr std::int32_t kTypeColumn = 2;
    static constexpr std::int32_t kQuantityTypeColumn = 4;
    static constexpr std::int32_t kRouteColumn = 5;
    // Kind 15 with the view's and the attribute's names; the column selects
    // the field.
    CLocationObject GetLocation(std::int32_t column) const;
    // The first definition held in the library; null when none is.
    COMCompositeViewAttribute* GetDefinitionInLibrary(const COMVXClassLibrary* library) const;
    // Gives the target this attribute's texts, custom properties,
    // multiplicity, route, type and the type's names.
    void CopyTo(CCSCompositeViewAttribute& target) const;
    // The primary's enumeration follows the rename; every source definition
    // that names the quantity type follows its rename. A compiled definition
    // keeps the old name with a warning.
    void OnEnumerationRenamed(const wchar_t* oldName, const wchar_t* newName);
    void OnQuantityTypeRenamed(const wchar_t* oldName, const wchar_t* newName);
    // The class view attributes that the view's bindings map to this attribute.
    void FindUsages(CUsageInfo& usages) const;
    // A usage when the effective route, resolved from the start class, passes
    // through the class attribute. With a name, a route that does not contain
    // it (without regard to case) is not parsed.
    void AddRouteUsage(const class CCSClassAttribute& attribute, const wchar_t* attributeName, CUsageInfo& usages,
                       CCSClass* startClass) const;
    // A usage when the primary names the enumeration, or when any definition
    // names the quantity type (an extension may give the effective one).
    void AddEnumerationUsage(const wchar_t* enumerationName, CUsageInfo& usages) const;
    void AddQuantityTypeUsage(const wchar_t* quantityTypeName, CUsageInfo& usages) const;

    // Automation.
    // A new automation wrapper of the attribute, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

private:
    // The value of the editable definition (none made) when set, else the primary's.
    const OwnedString* PreferEditable(OwnedString COMCompositeViewAttribute::*field) const;
    // The editable definition (none made) when its Type is set, else the primary.
    const COMCompositeViewAttribute* TypedDefinition() const;
    EditResult SetPrimaryTypeName(OwnedString COMCompositeViewAttribute::*field, AttributeType type,
                                  const wchar_t* text);
    EditResult ClearQuantityType();

    CCSCompositeView* view_;
};
