#pragma once

#include "classstore/cocsitemt.h"
#include "platform/classinfo.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/ibxrquantitytype.h"
#include "viewsunits/ivxcsquantitytype.h"

inline constexpr wchar_t kQuantityTypeNotEditable[] = L"Quantity Type %ls is not in an editable library";
inline constexpr wchar_t kQuantityTypeNameTaken[] = L"The Quantity Type name given is a duplicate name";
inline constexpr wchar_t kQuantityTypeNotExtendable[] = L"Cannot extend Quantity Type %ls";
inline constexpr wchar_t kQuantityTypeDefaultsLocked[] = L"Unable to extend Quantity Type %ls";
inline constexpr wchar_t kInvalidUOMName[] = L"Invalid UOM name";
inline constexpr wchar_t kDerivedTypeTakesNoUOM[] = L"Cannot add to psuedo quantity types";
inline constexpr wchar_t kInvalidUnitSetName[] = L"Invalid unit set name %ls";
inline constexpr wchar_t kNoUOMProvided[] = L"No UOM provided";
inline constexpr wchar_t kInvalidUOM[] = L"Invalid UOM %ls";

// The automation face of a quantity type: its name, description, base type,
// units of measure (those of the root base type), the unit each unit set uses
// and custom properties, read from and written to the live item.
class CoCSQuantityType final
    : public CoCSItemT<CoCSQuantityType, CCSQuantityType, IBXRQuantityType, ivxCSQuantityType> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRQuantityType",
        // {38000223-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000223, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRQuantityType::kIID};

    CoCSQuantityType() = default;
    ~CoCSQuantityType() override = default;

    // Refused while any definition lies in a library that may not be edited,
    // and for the name of another quantity type (A-Z folded).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    // Null when the quantity type has none.
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT get_IsBaseType(vx::com::VARIANT_BOOL* isBaseType) override;
    [[nodiscard]] HRESULT get_BaseTypeName(vx::com::Bstr* baseTypeName) override;
    [[nodiscard]] HRESULT get_UOMs(vx::com::SafeArrayPtr* uoms) override;
    // S_OK with a null unit when the root base type has none of the name.
    [[nodiscard]] HRESULT FindUOM(const vx::com::Bstr& name, IBXRUOM** uom) override;
    // The unit the default names, null when there is none; the unit set itself
    // is not looked for.
    [[nodiscard]] HRESULT get_UnitSetUOM(const vx::com::Bstr& unitSet, IBXRUOM** uom) override;
    // Any object whose Name is a unit of this type (or of its base type) is
    // taken as that unit.
    [[nodiscard]] HRESULT put_UnitSetUOM(const vx::com::Bstr& unitSet, IBXRUOM* uom) override;
    [[nodiscard]] HRESULT AddNewUOM(const vx::com::Bstr& name, IBXRUOM** uom) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;
};
