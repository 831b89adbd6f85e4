#pragma once

#include "dialogs/quantitytypedlg/uomrecord.h"
#include "globalinclude/stringpairmap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCSQuantityType;
class COMVXClassLibrary;
class CVXClassStore;

// The default unit of one unit set, as the dialog shows and writes it.
struct QTUnitSetDefault {
    std::wstring unitSet;
    std::wstring uom;
};

// Which controls take input.
struct QTDlgControls {
    bool name = false;
    bool description = false;
    bool category = false;
    bool baseType = false;
    bool add = false;
    bool orderButtons = false;
    bool ok = false;
};

// What OK ended with: closed, a message to show (the dialog stays), or a
// setter's or creator's refusal, whose reason is on the thread. A text of
// the type or of its units holding a character that a library file cannot
// hold is refused before any write.
struct QTDlgCommit {
    enum class Outcome { Done, Message, Refused };
    Outcome outcome = Outcome::Done;
    std::wstring message;
    bool warning = false;
};

inline constexpr wchar_t kQTNoBaseType[] = L"<none>";
inline constexpr wchar_t kQTInvalidName[] = L"The Quantity Type name given is not valid, %ls";
inline constexpr wchar_t kQTUnknownBase[] = L"The Base Quantity Type name given is not a valid Quantity Type";
inline constexpr wchar_t kQTBaseNotBase[] = L"The Base Quantity Type name given is not a Base Quantity Type";
inline constexpr wchar_t kQTAllUOMsListed[] = L"You have included all available Units of Measure";

// The quantity type dialog apart from its window: the unit records, the
// display order and the unit-set defaults stay here until OK writes them.
class QuantityTypeDlgRules {
public:
    // Without an item OK makes one in the library (null: the root), based on
    // the base preset when it names a base type.
    QuantityTypeDlgRules(CVXClassStore& store, CCSQuantityType* item, COMVXClassLibrary* library,
                         const std::wstring& basePreset);

    CCSQuantityType* Item() const { return item_; }
    bool IsNew() const { return isNew_; }
    bool IsEditable() const { return editable_; }
    bool IsFullyWritable() const { return fullyWritable_; }
    std::wstring Caption() const;
    QTDlgControls Controls() const;

    std::wstring name;
    std::wstring description;
    std::wstring category;

    // The base type combo's entries and its shown entry.
    const std::vector<std::wstring>& BaseTypeEntries() const { return baseTypeEntries_; }
    const std::wstring& BaseType() const { return baseType_; }
    // A base type picked for a new quantity type: its units replace the
    // records, read-only; "<none>" makes every record the new type's own.
    void SelectBaseType(const std::wstring& text);

    const QTUOMRecords& Records() const { return records_; }
    QTUOMRecord& RecordAt(std::size_t index) { return *records_[index]; }
    // Edit and Remove for the selected record (none: both off).
    bool CanEditRecord(std::optional<std::size_t> index) const;
    bool CanRemoveRecord(std::optional<std::size_t> index) const;
    void AddRecord(std::unique_ptr<QTUOMRecord> record);
    // The display order and the defaults follow at once, so nothing names
    // the removed unit.
    void RemoveRecord(std::size_t index);

    std::vector<std::wstring> displayOrder;
    // The record names a display-order row may take: those not listed in
    // another row (except: the row being edited, -1 for a new one).
    std::vector<std::wstring> OrderChoices(int except) const;

    const std::vector<QTUnitSetDefault>& UnitSetDefaults() const { return unitSetDefaults_; }
    void SetUnitSetDefault(std::size_t index, const std::wstring& uom);
    std::vector<std::wstring> RecordNames() const;

    const StringPairMap& CustomProperties() const { return customProperties_; }
    void SetCustomProperties(StringPairMap properties) { customProperties_ = std::move(properties); }

    // Rows naming no record leave the display order; defaults naming no
    // record take the first row, else the first record, else nothing.
    void RefreshUnitSetDefaults();

    QTDlgCommit Commit();

private:
    void LoadItem();
    void LoadUnitSetDefaults();
    void LoadBaseTypes(const std::wstring& basePreset);
    void LoadRecordsOf(const CCSQuantityType& source, bool readOnly);
    std::optional<QTDlgCommit> CheckName() const;
    std::optional<QTDlgCommit> Create();
    QTDlgCommit CommitItem();

    CVXClassStore& store_;
    CCSQuantityType* item_;
    COMVXClassLibrary* library_;
    bool isNew_;
    bool editable_ = true;
    bool fullyWritable_ = true;
    std::vector<std::wstring> baseTypeEntries_;
    std::wstring baseType_;
    bool addEnabled_ = false;
    QTUOMRecords records_;
    std::vector<QTUnitSetDefault> unitSetDefaults_;
    StringPairMap customProperties_;
};

// Writes the records into the quantity type's units: a record without a
// unit of its name adds one, a unit without a record is deleted; what the
// model refuses (a derived type, a locked unit) is skipped.
void ApplyUOMEdits(CCSQuantityType& quantityType, const QTUOMRecords& records);
