#pragma once

#include "dialogs/quantitytypedlg/uomrecord.h"

#include <memory>
#include <string>

// What the user entered in the UOM dialog. A changed flag says the number's
// text differs from the one shown at opening; the value is what it reads as.
struct UOMDlgInput {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    std::wstring formula;
    bool factorChanged = false;
    double factor = 0.0;
    bool offsetChanged = false;
    double offset = 0.0;
};

// A refused number names the edit that holds it. TextRefused: a text holds a
// character that a library file cannot hold; the reason is on the thread and
// the record is left as it was.
enum class UOMDlgOutcome { Accepted, EmptyName, DuplicateName, FactorNotFinite, OffsetNotFinite, TextRefused };

inline constexpr wchar_t kUOMWithoutName[] = L"You cannot create a UOM without providing a name";
inline constexpr wchar_t kUOMNameTaken[] = L"A UOM with the specified name is already defined";

// The UOM dialog apart from its window: it edits a record of the quantity
// type dialog in place, or makes a new one, and never touches the model.
class UOMDlgRules {
public:
    // Without a record the dialog makes one; the records are the owner's,
    // searched for a name the new unit would share.
    UOMDlgRules(QTUOMRecord* record, const QTUOMRecords& ownerRecords);

    bool IsNew() const { return record_ == nullptr; }
    bool IsEditable() const { return record_ == nullptr || record_->editable; }
    bool IsFullyWritable() const { return record_ == nullptr || record_->fullyWritable; }
    std::wstring Caption() const;
    bool OkEnabled() const { return IsFullyWritable() || IsEditable(); }
    const QTUOMRecord* Record() const { return record_; }

    const StringPairMap& CustomProperties() const { return customProperties_; }
    // What the custom properties dialog returned.
    void SetCustomProperties(StringPairMap properties);

    // Writes the input into the record (made first for a new unit); a name
    // or text refusal, or a changed factor or offset that is infinite or not a
    // number, leaves everything as it was.
    UOMDlgOutcome Commit(const UOMDlgInput& input);
    // The record a new unit's OK made, for the owner to keep.
    std::unique_ptr<QTUOMRecord> TakeCreated() { return std::move(created_); }

private:
    // What keeps the dialog open, Accepted when nothing does.
    UOMDlgOutcome Refusal(const UOMDlgInput& input) const;

    QTUOMRecord* record_;
    const QTUOMRecords& ownerRecords_;
    StringPairMap customProperties_;
    bool customPropertiesChanged_ = false;
    std::unique_ptr<QTUOMRecord> created_;
};
