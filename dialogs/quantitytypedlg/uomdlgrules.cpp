/*
 * Decides whether the dialog's input is acceptable and writes it to the record. Commit asks
 * Refusal first and changes nothing until that passes, so the user can correct the input and press
 * OK again. An existing record is edited in place; a new one is owned by created_ until
 * TakeCreated hands it over, with record_ pointing to it.
 */
#include "dialogs/quantitytypedlg/uomdlgrules.h"

#include "classstore/unstorabletextrefusal.h"
#include "dialogs/itemdialog/itemdialogrules.h"

#include <cmath>

namespace {

// A number the user left as it was shown is not the user's to refuse.
UOMDlgOutcome UOMDlgNumbersOutcome(const UOMDlgInput& input)
{
    if (input.factorChanged && !std::isfinite(input.factor)) return UOMDlgOutcome::FactorNotFinite;
    if (input.offsetChanged && !std::isfinite(input.offset)) return UOMDlgOutcome::OffsetNotFinite;
    return UOMDlgOutcome::Accepted;
}

} // namespace

UOMDlgRules::UOMDlgRules(QTUOMRecord* record, const QTUOMRecords& ownerRecords)
    : record_(record), ownerRecords_(ownerRecords)
{
    // Working on a copy keeps edited properties out of the record if the dialog is cancelled.
    if (record_ != nullptr) customProperties_ = record_->customProperties;
}

std::wstring UOMDlgRules::Caption() const
{
    return CaptionWithSuffix(L"Unit of Measurement", {.editable = IsEditable(), .fullyWritable = IsFullyWritable()},
                             CaptionSuffixes::UnitStyle);
}

void UOMDlgRules::SetCustomProperties(StringPairMap properties)
{
    customProperties_ = std::move(properties);
    customPropertiesChanged_ = true;
}

UOMDlgOutcome UOMDlgRules::Refusal(const UOMDlgInput& input) const
{
    // The formula is not checked, because it is parsed to a number and its text is not stored.
    if (RefuseUnstorableText({input.name, input.displayName, input.description}) ||
        RefuseUnstorableText(customProperties_)) {
        return UOMDlgOutcome::TextRefused;
    }
    // Only a new unit's name is checked; an existing one would find its own record among the
    // owner's. The search ignores case, so "Meter" is refused beside "meter".
    if (record_ == nullptr) {
        if (input.name.empty()) return UOMDlgOutcome::EmptyName;
        if (FindUOMRecord(ownerRecords_, input.name) != nullptr) return UOMDlgOutcome::DuplicateName;
    }
    return IsEditable() ? UOMDlgNumbersOutcome(input) : UOMDlgOutcome::Accepted;
}

UOMDlgOutcome UOMDlgRules::Commit(const UOMDlgInput& input)
{
    const UOMDlgOutcome refusal = Refusal(input);
    if (refusal != UOMDlgOutcome::Accepted) return refusal;
    if (record_ == nullptr) {
        created_ = std::make_unique<QTUOMRecord>();
        created_->name = input.name;
        created_->factorChanged = true;
        created_->offsetChanged = true;
        // From here IsNew() is false, so a later Commit would edit this record without checking
        // the name again.
        record_ = created_.get();
    }
    // A record that is not editable is accepted unwritten, which lets OK close the dialog. A
    // record just made passes this test too.
    if (!record_->editable) return UOMDlgOutcome::Accepted;
    record_->description = input.description;
    record_->displayName = input.displayName;
    if (customPropertiesChanged_) record_->customProperties = customProperties_;
    if (input.factorChanged) {
        record_->factorChanged = true;
        record_->factor = input.factor;
    }
    record_->formula = ParseUOMFormulaText(input.formula);
    if (input.offsetChanged) {
        record_->offsetChanged = true;
        record_->offset = input.offset;
    }
    return UOMDlgOutcome::Accepted;
}
