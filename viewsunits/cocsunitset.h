#pragma once

#include "classstore/cocsitemt.h"
#include "platform/classinfo.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/ibxrunitset.h"
#include "viewsunits/ivxcsunitset.h"

inline constexpr wchar_t kUnitSetNotEditable[] = L"Unit Set %ls is not in an editable library";
inline constexpr wchar_t kUnitSetNameTaken[] = L"The Unit Set name given is a duplicate name";

// The automation face of a unit set: its name and description, read from and
// written to the live item.
class CoCSUnitSet final : public CoCSItemT<CoCSUnitSet, CCSUnitSet, IBXRUnitSet, ivxCSUnitSet> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRUnitSet",
        // {38000225-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000225, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRUnitSet::kIID};

    CoCSUnitSet() = default;
    ~CoCSUnitSet() override = default;

    // Refused while any definition lies in a library that may not be edited,
    // and for the name of another unit set (A-Z folded).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    // Null when the unit set has none.
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
};
