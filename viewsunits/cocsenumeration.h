#pragma once

#include "classstore/cocsitemt.h"
#include "classstore/editresult.h"
#include "platform/classinfo.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/ibxrenumeration.h"
#include "viewsunits/ivxcsenumeration.h"

inline constexpr wchar_t kEnumerationNotEditable[] = L"Enumeration %ls is not in an editable library";
inline constexpr wchar_t kEnumerationNameTaken[] = L"The enumeration name given is a duplicate name";
inline constexpr wchar_t kUnknownOption[] = L"Unknown option %ls";
inline constexpr wchar_t kOptionValueLocked[] = L"Cannot modify the value for option %ls";
inline constexpr wchar_t kOptionRemovalLocked[] = L"Cannot delete option %ls";
inline constexpr wchar_t kOptionNotCreated[] = L"Failed to create option";
inline constexpr wchar_t kOptionValueNotInteger[] = L"Option value must be an integer";

// The automation face of an enumeration: its name, flags and description,
// and its options reached by name (the first one of the option list that has
// the name, A-Z folded).
class CoCSEnumeration final
    : public CoCSItemT<CoCSEnumeration, CCSEnumeration, IBXREnumeration, ivxCSEnumeration> {
public:
    static constexpr vx::com::ClassInfo kClassInfo{
        L"BXREnumeration",
        // {3800020A-C110-4D6D-8299-BF19AB8AF9F5}
        {0x3800020A, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}},
        IBXREnumeration::kIID};

    CoCSEnumeration() = default;
    ~CoCSEnumeration() override = default;

    // Refused while any definition lies in a library that may not be edited,
    // and for the name of another enumeration (A-Z folded).
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override;
    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override;
    // The flags are the primary definition's: false without one, and refused
    // there.
    [[nodiscard]] HRESULT put_EnumIsClosed(vx::com::VARIANT_BOOL isClosed) override;
    [[nodiscard]] HRESULT get_EnumIsClosed(vx::com::VARIANT_BOOL* isClosed) override;
    [[nodiscard]] HRESULT put_StoreAsInteger(vx::com::VARIANT_BOOL asInteger) override;
    [[nodiscard]] HRESULT get_StoreAsInteger(vx::com::VARIANT_BOOL* asInteger) override;
    [[nodiscard]] HRESULT put_Description(const vx::com::Bstr& description) override;
    // A null text when no definition gives one.
    [[nodiscard]] HRESULT get_Description(vx::com::Bstr* description) override;
    [[nodiscard]] HRESULT get_Options(vx::com::SafeArrayPtr* options) override;
    [[nodiscard]] HRESULT get_OptionValue(const vx::com::Bstr& strName, std::int32_t* value) override;
    [[nodiscard]] HRESULT put_OptionValue(const vx::com::Bstr& strName, std::int32_t value) override;
    // The new option takes the value one above the largest; a value given must
    // be an integer. The name is not tested: the check reports it.
    [[nodiscard]] HRESULT AddOption(const vx::com::Bstr& strName, const vx::com::Variant& vIntegerValue) override;
    [[nodiscard]] HRESULT RemoveOption(const vx::com::Bstr& strName) override;

private:
    using FlagSetter = EditResult (CCSEnumeration::*)(bool);

    [[nodiscard]] HRESULT GetFlag(const wchar_t* methodName, vx::com::VARIANT_BOOL* out, bool COMEnumeration::*flag);
    [[nodiscard]] HRESULT PutFlag(const wchar_t* methodName, vx::com::VARIANT_BOOL value, FlagSetter setter);
};

// Raises "Enumeration %ls is not in an editable library" (E_FAIL, with the
// enumeration's name).
[[noreturn]] void RaiseEnumerationNotEditable(VXComException& record, const CCSEnumeration& item);
