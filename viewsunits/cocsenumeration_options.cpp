#include "viewsunits/cocsenumeration.h"

#include "classstore/disciplinevector.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "globalinclude/variantutil.h"

#include <vector>

namespace com = vx::com;

namespace {

// The first option of the option list with the name (A-Z folded, two null
// names equal); null when there is none.
COMOption* FindListedOption(const CCSEnumeration& item, const com::Bstr& name)
{
    std::vector<COMOption*> options;
    item.GetOptions(options);
    for (COMOption* option : options) {
        if (StringEqualNoCase(option->Name.c_str(), name.Get())) return option;
    }
    return nullptr;
}

COMOption& ListedOption(VXComException& record, const CCSEnumeration& item, const com::Bstr& name)
{
    COMOption* option = FindListedOption(item, name);
    if (option == nullptr) ThrowVXComException(record, E_FAIL, kUnknownOption, TextRef(name.Get()).view());
    return *option;
}

} // namespace

// The names travel as texts in a vector with lower bound 1.
HRESULT CoCSEnumeration::get_Options(com::SafeArrayPtr* options)
{
    return Run(L"CoCSEnumeration::get_Options", [&](VXComException& record) {
        const CCSEnumeration& item = Connected(record);
        CheckOutPointer(record, options);
        std::vector<COMOption*> listed;
        item.GetOptions(listed);
        OwnedStringArray names;
        for (const COMOption* option : listed) names.Add(option->Name);
        record.SetResult(CreateDisciplineVector(names, *options));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoCSEnumeration::get_OptionValue(const com::Bstr& strName, std::int32_t* value)
{
    if (value != nullptr) *value = 0;
    return Run(L"CoCSEnumeration::get_OptionValue", [&](VXComException& record) {
        const CCSEnumeration& item = Connected(record);
        CheckOutPointer(record, value);
        *value = ListedOption(record, item, strName).IntegerValue;
    });
}

// No test for a value that another option has already: the check reports it.
HRESULT CoCSEnumeration::put_OptionValue(const com::Bstr& strName, std::int32_t value)
{
    return Run(L"CoCSEnumeration::put_OptionValue", [&](VXComException& record) {
        CCSEnumeration& item = Connected(record);
        COMOption& option = ListedOption(record, item, strName);
        if (item.SetOptionValue(option, value) == EditResult::Refused) {
            ThrowVXComException(record, E_FAIL, kOptionValueLocked, TextRef(strName.Get()).view());
        }
    });
}

// The option is made before the value is read, so that a value that is not an
// integer leaves the new option with the value it was given.
HRESULT CoCSEnumeration::AddOption(const com::Bstr& strName, const com::Variant& vIntegerValue)
{
    return Run(L"CoCSEnumeration::AddOption", [&](VXComException& record) {
        CCSEnumeration& item = Connected(record);
        COMOption* option = item.AddOption(strName.Get());
        if (option == nullptr) ThrowVXComException(record, E_FAIL, kOptionNotCreated);
        if (!IsVariantGiven(vIntegerValue)) return;
        std::int32_t value = 0;
        const HRESULT converted = VariantToLong(vIntegerValue, value, false);
        if (Failed(converted)) ThrowVXComException(record, converted, kOptionValueNotInteger);
        if (item.SetOptionValue(*option, value) == EditResult::Refused) {
            ThrowVXComException(record, E_FAIL, kOptionNotCreated);
        }
    });
}

// Only the first option of the name goes, from the definition that holds it.
HRESULT CoCSEnumeration::RemoveOption(const com::Bstr& strName)
{
    return Run(L"CoCSEnumeration::RemoveOption", [&](VXComException& record) {
        CCSEnumeration& item = Connected(record);
        const COMOption& option = ListedOption(record, item, strName);
        if (item.RemoveOption(option) == EditResult::Refused) {
            ThrowVXComException(record, E_FAIL, kOptionRemovalLocked, TextRef(strName.Get()).view());
        }
    });
}
