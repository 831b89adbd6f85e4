#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/omclassview.h"
#include "objectmodel/omtypes.h"

#include <cstdint>

class CCSClassView;
class CVXClassStore;

// The merged attribute of a class view: every COMClassViewAttribute definition
// of one attribute among the definitions of the view. The view owns it.
class CCSClassViewAttribute final : public CCSItemT<CCSClassViewAttribute, COMClassViewAttribute> {
public:
    explicit CCSClassViewAttribute(CCSClassView* view);

    CSItemType GetType() const override { return ItemClassViewAttribute; }
    // The last non-empty Name among the definitions, else the item name.
    const wchar_t* GetName() const override;

    CCSClassView* GetClassView() const { return view_; }
    // The store of the view.
    CVXClassStore* GetClassStore() const;

    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }

    // The class view named by the primary's ClassViewName; null when it is
    // empty or names no view.
    class CCSClassView* GetReferencedClassView() const;
    // The owning view when it is public, else the top view above it.
    class CCSClassView* GetTopClassView() const;
    // The first definition whose view definition lies in the library.
    COMClassViewAttribute* FindDefinitionInLibrary(const COMVXClassLibrary* library) const;
    // The owning view's location with the attribute: a public view's becomes a
    // class view attribute location with the attribute's name as sub name, a
    // node view's gets "." and the name after its node path. The index is the
    // column of the class view form to select (Name 0, Type 4, Quantity Type
    // 6, Link 9).
    void GetLocation(CLocationObject& out, std::int32_t index) const;

    // The last non-empty Multiplicity of the definitions; "1" when none has one.
    const wchar_t* GetMultiplicity() const;
    // The last non-empty value of the definitions; null when none has one.
    const wchar_t* GetQuantityType() const;
    const wchar_t* GetUnits() const;
    const wchar_t* GetHelpText() const;
    // The primary's; null without a primary.
    const wchar_t* GetClassViewName() const;
    const wchar_t* GetEnumName() const;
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

    // The referenced view and enumeration are the primary's alone: a non-empty
    // name makes the attribute an Object (an Enumeration) first. Refused when
    // there is no primary or a class store holds it.
    EditResult SetClassViewName(const wchar_t* name);
    EditResult SetEnumName(const wchar_t* name);
    // Into the editable definition (made when needed); a non-empty quantity
    // type then makes the attribute Real.
    EditResult SetQuantityType(const wchar_t* name);
    EditResult SetUnits(const wchar_t* units);
    // An empty text stands for "1"; compared with the editable definition's own
    // value with regard to case.
    EditResult SetMultiplicity(const wchar_t* text);
    // Renames every definition, so that no definition brings the old name back
    // at the next combine, and the mappings of the view's bindings follow.
    // Refused for an empty name and when a definition may not be edited.
    EditResult SetName(const wchar_t* name);

    // After a rename of a class view, an enumeration or a quantity type: a
    // primary that names the old one names the new one, unless a class store
    // holds it (a warning says so). The quantity type is also corrected in
    // every other definition outside the class stores that names the old one,
    // as an extension may give the effective value.
    void CorrectClassViewName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName);

    // A usage, at the type column (the quantity type column), when the
    // primary names the enumeration, or when any definition names the
    // quantity type.
    void FindEnumerationUsages(const wchar_t* enumerationName, class CUsageInfo& usages) const;
    void FindQuantityTypeUsages(const wchar_t* quantityTypeName, class CUsageInfo& usages) const;

    // An empty extension of the primary in the view's editable definition for
    // the target library; null when the view has none there.
    COMClassViewAttribute* CreateExtension(const COMClassViewAttribute& primary, COMVXClassLibrary& target);
    void CompileXML(class CheckedXMLWriter& writer) const;

    // A new automation wrapper of the attribute, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // Checks and usages
    // The bindings of the view that map the attribute, asked through the view.
    void FindUsages(class CUsageInfo& usages) const;
    // A usage, at the type column, when the primary names the class view.
    void FindClassViewUsages(const wchar_t* classViewName, class CUsageInfo& usages) const;
    // The name, namesakes in the view and the type's references when the
    // attribute is in scope; the mappings always, so that a view kept only in
    // a class store still has its quantity types compared.
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    // The items the type names exist; errors only.
    void CheckType(class CReportInfo& list, bool showWarnings) const;
    // The agreement with each composite view attribute that a binding of the
    // view maps the attribute to. Unless forced, only the quantity types of a
    // Real pair are compared.
    void CheckMappings(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library,
                       bool force) const;

    // Attribute list edits and copies
    //
    // Gives the target this attribute's texts, custom properties,
    // multiplicity, help text and type with what the type uses. A node
    // attribute's hidden view is copied into a new hidden view that the target
    // leads to; with copyMappings the mappings of every binding of the view
    // follow into the target view's bindings (made when missing), except for
    // a node attribute, whose hidden view carries them.
    void CopyTo(CCSClassViewAttribute& target, bool copyMappings) const;
    // The columns of the view's form that a location selects.
    static constexpr std::int32_t kNameColumn = 0;
    static constexpr std::int32_t kTypeColumn = 4;
    static constexpr std::int32_t kQuantityTypeColumn = 6;

private:
    EditResult SetPrimaryName(OwnedString COMClassViewAttribute::*field, AttributeType type, const wchar_t* name);
    // Writes the value into the editable definition (made when needed).
    EditResult SetEditableText(OwnedString COMClassViewAttribute::*field, const wchar_t* text, const wchar_t* what);

    CCSClassView* view_;
};
