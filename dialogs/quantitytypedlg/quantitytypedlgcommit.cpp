/*
 * Checks the dialog's values and writes them to the model. Commit tests the texts for characters
 * that cannot be stored, then the name, makes the type if there is none yet, and leaves the
 * remaining writes to CommitItem. A step that fails ends the run with a QTDlgCommit: Message
 * carries a text to show, Refused leaves the reason on the thread. A default QTDlgCommit means
 * success. The text and name tests stand before the first write, so a failure there leaves the
 * model untouched.
 */
#include "dialogs/quantitytypedlg/quantitytypedlgrules.h"

#include "classstore/custompropertyedits.h"
#include "classstore/itemnamerules.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"

#include <functional>

// What OK writes, in order: the name checks, the creation of a new type,
// the name, the descriptive values, the units, then the defaults and the
// display order, each only where it differs from what the model shows.

namespace {

QTDlgCommit QtDlgMessage(std::wstring text, bool warning)
{
    return {.outcome = QTDlgCommit::Outcome::Message, .message = std::move(text), .warning = warning};
}

QTDlgCommit QtDlgRefused()
{
    return {.outcome = QTDlgCommit::Outcome::Refused, .message = {}, .warning = false};
}

// Stops at the first refusal, so nothing after it is written.
bool QtDlgRefusedAny(std::initializer_list<std::function<EditResult()>> writes)
{
    for (const auto& write : writes) {
        if (write() == EditResult::Refused) return true;
    }
    return false;
}

EditResult QtDlgWriteCustomProperties(CCSQuantityType& item, const StringPairMap& wanted)
{
    StringPairMap effective;
    item.GetCustomProperties(effective);
    // Compared with what the item reports now, so an unchanged map causes no write.
    return CustomPropertiesDiffer(wanted, effective) ? item.SetCustomProperties(wanted) : EditResult::Unchanged;
}

bool QtDlgHoldsUnstorable(const QTUOMRecords& records)
{
    for (const auto& record : records) {
        // Returns at the first refusal, whose reason is then the one on the thread.
        if (RefuseUnstorableText({record->name, record->displayName, record->description}) ||
            RefuseUnstorableText(record->customProperties)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<QTDlgCommit> QuantityTypeDlgRules::CheckName() const
{
    const std::wstring_view current = item_ != nullptr ? TextRef(item_->GetName()).view() : std::wstring_view();
    // A type that keeps its name skips the tests; the search below would find the type itself.
    if (!NeedsDuplicateCheck(isNew_, name, current)) return std::nullopt;
    std::wstring error;
    if (!ValidateItemName(name.c_str(), error)) return QtDlgMessage(vx::Format(kQTInvalidName, error), true);
    if (store_.FindQuantityType(name.c_str()) != nullptr) return QtDlgMessage(kDuplicateQuantityTypeName, true);
    return std::nullopt;
}

std::optional<QTDlgCommit> QuantityTypeDlgRules::Create()
{
    const CCSQuantityType* base = nullptr;
    // An empty text and the entry for no base both leave base null.
    if (!baseType_.empty() && !vx::EqualNoCase(baseType_, kQTNoBaseType)) {
        base = store_.FindQuantityType(baseType_.c_str());
        if (base == nullptr) return QtDlgMessage(kQTUnknownBase, false);
        if (!base->IsBaseType()) return QtDlgMessage(kQTBaseNotBase, false);
    }
    // Kept in item_, so that CommitItem fills in the type just made. A null library_ stands for
    // the root.
    item_ = store_.NewQuantityType(name.c_str(), base, library_);
    if (item_ == nullptr) return QtDlgRefused();
    return std::nullopt;
}

QTDlgCommit QuantityTypeDlgRules::Commit()
{
    if (RefuseUnstorableText({name, description, category}) || RefuseUnstorableText(customProperties_) ||
        QtDlgHoldsUnstorable(records_)) {
        return QtDlgRefused();
    }
    if (std::optional<QTDlgCommit> refusal = CheckName()) return *refusal;
    if (item_ == nullptr) {
        if (std::optional<QTDlgCommit> refusal = Create()) return *refusal;
    }
    return CommitItem();
}

QTDlgCommit QuantityTypeDlgRules::CommitItem()
{
    CCSQuantityType& item = *item_;
    // The name needs a fully writable type, while the values below need just an editable one.
    if (fullyWritable_ && item.SetName(name.c_str()) == EditResult::Refused) return QtDlgRefused();
    // Passed as lambdas, so a refused description leaves the category and the custom properties
    // unwritten.
    if (editable_ && QtDlgRefusedAny({[&] { return item.SetDescription(description.c_str()); },
                                      [&] { return item.SetCategoryName(category.c_str()); },
                                      [&] { return QtDlgWriteCustomProperties(item, customProperties_); }})) {
        return QtDlgRefused();
    }
    // Units go in before the defaults and the display order, which refer to them by name. This
    // step also runs for a type that is not editable.
    ApplyUOMEdits(item, records_);
    if (!editable_) return {};
    for (const QTUnitSetDefault& pair : unitSetDefaults_) {
        // A pair without a unit names nothing the file could keep.
        if (pair.uom.empty()) continue;
        // No default differs from every text.
        const wchar_t* current = item.GetDefaultUOM(pair.unitSet.c_str());
        // Case does not count: with "Meter" as the current default, "meter" is skipped and "Meter"
        // stays.
        if (current != nullptr && vx::EqualNoCase(current, pair.uom)) continue;
        if (item.SetUnitSetUOM(pair.unitSet.c_str(), pair.uom.c_str()) == EditResult::Refused) return QtDlgRefused();
    }
    // The order is handed over as a whole, in the sequence of the dialog's rows.
    OwnedStringArray order;
    for (const std::wstring& row : displayOrder) order.Add(OwnedString(std::wstring_view(row)));
    if (item.SetUOMDisplayOrder(order) == EditResult::Refused) return QtDlgRefused();
    return {};
}
