/*
 * Declares the COM object that wraps a class view binding, with the item type and both of its
 * interfaces given to the CoCSItemT base.
 */
#pragma once

#include "classstore/cocsitemt.h"
#include "platform/classinfo.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/ibxrclassviewbinding.h"
#include "viewsunits/ivxcsclassviewbinding.h"

// The automation face of a class view binding: its name.
class CoCSClassViewBinding final
    : public CoCSItemT<CoCSClassViewBinding, CCSClassViewBinding, IBXRClassViewBinding, ivxCSClassViewBinding> {
public:
    // The id stands in the comment and in the initializer, so both have to change together.
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXRClassViewBinding",
        // {38000219-C110-4D6D-8299-BF19AB8AF9F5}
        {0x38000219, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXRClassViewBinding::kIID};

    CoCSClassViewBinding() = default;
    ~CoCSClassViewBinding() override = default;

    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
};
