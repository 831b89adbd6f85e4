/*
 * Reports what is wrong with an enumeration: first its name, then the total length of its option
 * names, then each effective option in turn. The option tests compare within the merged list, so
 * clashes between definitions are found as well as those inside one.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/itemnamerules.h"
#include "globalinclude/reportinfo.h"
#include "platform/nocase.h"

#include <string>
#include <vector>

namespace {

constexpr std::size_t kSheetOptionTextLimit = 255;

using Options = std::vector<COMOption*>;

// Compares addresses to leave out the option itself, which would otherwise always match.
template <class Same>
bool HasOther(const Options& options, const COMOption& option, Same same)
{
    for (const COMOption* other : options) {
        if (other != &option && same(*other)) return true;
    }
    return false;
}

bool HasSameName(const Options& options, const COMOption& option)
{
    return HasOther(options, option,
                    [&](const COMOption& other) { return vx::EqualNoCase(other.Name.view(), option.Name.view()); });
}

// The caller leaves out disabled options and this leaves out disabled others: with A=1, B=1
// disabled and C=1, A and C are reported and B is not.
bool HasSameEnabledValue(const Options& options, const COMOption& option)
{
    return HasOther(options, option, [&](const COMOption& other) {
        return other.Status != OptionStatusDisabled && other.IntegerValue == option.IntegerValue;
    });
}

// An extension that disables an option its primary makes compulsory.
bool DisablesCompulsory(const COMOption& option, const COMEnumeration* primary)
{
    if (option.Status != OptionStatusDisabled || primary == nullptr) return false;
    // Only options outside the primary count; the primary may disable its own.
    if (option.Owner == nullptr || option.Owner->IsPrimary()) return false;
    const COMOption* original = primary->FindOption(option.Name.c_str());
    return original != nullptr && original->Status == OptionStatusCompulsory;
}

} // namespace

// Runs whatever the scope: options merged from included class stores can clash
// with those a library adds.
void CCSEnumeration::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary*, bool) const
{
    std::wstring error;
    if (!ValidateItemName(GetName(), error)) {
        list.AddReport(CheckMessageId::InvalidName, {ItemEnumeration, GetName() != nullptr ? GetName() : L"", L"", 0}, GetName(), error);
    }
    Options options;
    GetOptions(options);
    // Counts the names of every definition, also those GetOptions left out, so the length can
    // exceed that of the effective list. A length of 255 passes and 256 is reported, at the first
    // effective option.
    const std::size_t length = GetOptionsTextLength();
    if (!options.empty() && length > kSheetOptionTextLimit) {
        const std::wstring total = std::to_wstring(length);
        list.AddReport(CheckMessageId::OptionTextTooLong, options.front()->GetLocation(0), total, total);
    }
    const COMEnumeration* primary = GetPrimaryDefinition();
    const bool storedAsInteger = primary != nullptr && primary->StoreAsInteger;
    for (const COMOption* option : options) {
        const CLocationObject location = option->GetLocation(0);
        // Nameless options are kept from the duplicate test, where two of them would match each
        // other.
        if (option->Name.IsEmpty()) {
            list.AddReport(CheckMessageId::OptionNameNotSet, location, GetName());
        } else if (HasSameName(options, *option)) {
            list.AddReport(CheckMessageId::OptionDuplicate, location, GetName(), option->Name);
        }
        if (option->Status != OptionStatusDisabled && HasSameEnabledValue(options, *option)) {
            // Repeated values are always reported when the primary stores integers, otherwise only
            // when warnings are wanted.
            if (storedAsInteger) {
                list.AddReport(CheckMessageId::OptionValueNotUnique, location, GetName(), option->Name);
            } else if (showWarnings) {
                list.AddReport(CheckMessageId::OptionValueRepeated, location, GetName(), option->Name);
            }
        }
        if (DisablesCompulsory(*option, primary)) list.AddReport(CheckMessageId::CompulsoryOptionDisabled, location, GetName(), option->Name);
    }
}
