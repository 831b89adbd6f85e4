#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omtypes.h"

class CCSQuantityType;
class CVXClassStore;

// The merged unit of measure of a quantity type: every COMUOM definition of one
// name among the definitions of the quantity type. The quantity type owns it.
class CCSUOM final : public CCSItemT<CCSUOM, COMUOM> {
public:
    explicit CCSUOM(CCSQuantityType* quantityType);

    CSItemType GetType() const override { return ItemUOM; }
    CCSQuantityType* GetQuantityType() const { return quantityType_; }
    // The store of the quantity type.
    CVXClassStore* GetClassStore() const;

    // The last value that a definition sets, else the primary's own (which may
    // be "not set"); 0 without a primary.
    double GetFactor() const;
    double GetOffset() const;
    UOMFormula GetFormula() const;

    // An empty extension of the primary (formula, factor and offset not set) in
    // the quantity type's editable definition for the target library; null when
    // the quantity type has none there.
    COMUOM* CreateExtension(const COMUOM& primary, COMVXClassLibrary& target);
    void CompileXML(class CheckedXMLWriter& writer) const;

    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }
    // Renames every definition, then the defaults and display entries of its
    // quantity type and of the types derived from it follow. Unchanged for the
    // same name without regard to case; refused, with nothing changed, for an
    // empty name, a name another unit of the quantity type has, or a unit with
    // a definition in a library that may not be edited.
    EditResult SetName(const wchar_t* newName);

    // Conversion edits and the automation wrapper. Each setter writes where the
    // value shows: over a later definition's value into that definition, else
    // into the editable definition, made when needed. Unchanged when the value
    // equals the effective one; refused, with nothing changed, when that
    // definition may not be edited. A factor or offset at or below -1e60 means
    // "not set": it clears the override, so an earlier definition's value shows.
    EditResult SetFormula(UOMFormula formula);
    EditResult SetFactor(double factor);
    EditResult SetOffset(double offset);
    // A new automation wrapper of the unit, as its internal interface with one
    // reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

private:
    EditResult SetConversionValue(double COMUOM::*field, double value, const wchar_t* what);
    void RenameReferences(const wchar_t* oldName, const wchar_t* newName);
    double GetConversionValue(double COMUOM::*field) const;

    CCSQuantityType* quantityType_;
};
