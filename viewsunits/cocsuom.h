#pragma once

#include "classstore/cocsitemt.h"
#include "platform/classinfo.h"
#include "viewsunits/csuom.h"
#include "viewsunits/ibxruom.h"
#include "viewsunits/ivxcsuom.h"

inline constexpr wchar_t kUOMNameExists[] = L"A UOM with the name %ls already exists";
inline constexpr wchar_t kUOMNotEditable[] = L"UOM %ls is not in an editable library";
inline constexpr wchar_t kUOMNotEditableAll[] = L"Cannot Edit UOM %ls";
inline constexpr wchar_t kUOMNotExtendable[] = L"Cannot Extend UOM %ls";
inline constexpr wchar_t kFactorNotFinite[] = L"The factor of UOM %ls must be a finite number";
inline constexpr wchar_t kOffsetNotFinite[] = L"The offset of UOM %ls must be a finite number";

// The automation face of a unit of measure: its name, description,
// conversion and custom properties, read from and written to the live item.
class CoCSUOM final : public CoCSItemT<CoCSUOM, CCSUOM, IBXRUOM, ivxCSUOM> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRUOM",
        // {38000224-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000224, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRUOM::kIID};

    CoCSUOM() = default;
    ~CoCSUOM() override = default;

    // Refused while any definition lies in a library that may not be edited,
    // and for the name of another unit of the same quantity type (A-Z folded).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    // Null when the unit has none.
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    // Read by its first letter: only the whole word "DegreesAPI",
    // "GaugePressure" or "VacuumPressure" (A-Z folded) gives that formula;
    // every other text, a null one included, gives Linear.
    [[nodiscard]] HRESULT put_Formula(const vx::com::Bstr& formula) override;
    // Null when no definition sets one.
    [[nodiscard]] HRESULT get_Formula(vx::com::Bstr* formula) override;
    // NaN and infinities are refused; -1e60 and below clear the override.
    [[nodiscard]] HRESULT put_Factor(double factor) override;
    [[nodiscard]] HRESULT get_Factor(double* factor) override;
    // As put_Factor, behind its own editability test.
    [[nodiscard]] HRESULT put_Offset(double offset) override;
    [[nodiscard]] HRESULT get_Offset(double* offset) override;
    [[nodiscard]] HRESULT get_CustomProperty(const vx::com::Bstr& key, vx::com::Bstr* value) override;
    [[nodiscard]] HRESULT put_CustomProperty(const vx::com::Bstr& key, const vx::com::Bstr& value) override;
    [[nodiscard]] HRESULT get_CustomProperties(vx::com::SafeArrayPtr* properties) override;
    [[nodiscard]] HRESULT put_CustomProperties(vx::com::SafeArray* properties) override;
};
