#pragma once

#include "globalinclude/stringpairmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCSUOM;

// The quantity type dialog's working copy of one unit of measure: the UOM
// dialog edits it, and only the quantity type dialog's OK writes it into
// the model. A record made for a new unit has empty texts, every permission,
// formula Linear, offset 0 and factor 1.
struct QTUOMRecord {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    StringPairMap customProperties;
    // No definition of the unit lies in a locked library.
    bool fullyWritable = true;
    // The unit's editing library is not locked.
    bool editable = true;
    // Every definition of the unit's quantity type is writable.
    bool quantityTypeWritable = true;
    std::int32_t formula = 0;
    double offset = 0.0;
    double factor = 1.0;
    // The UOM dialog saw the user change the number's text.
    bool factorChanged = false;
    bool offsetChanged = false;
};

using QTUOMRecords = std::vector<std::unique_ptr<QTUOMRecord>>;

// The record of the unit's effective values and permissions.
std::unique_ptr<QTUOMRecord> MakeUOMRecord(const CCSUOM& uom);
// The record of a unit the dialog may not change.
void ClearUOMPermissions(QTUOMRecord& record);

// "Linear", "DegreesAPI", "GaugePressure", "VacuumPressure" for 0 to 3; an
// empty text for any other value.
std::wstring UOMFormulaText(std::int32_t formula);
// The formula a typed text names, without regard to case; Linear for any
// other text, an empty one included.
std::int32_t ParseUOMFormulaText(std::wstring_view text);
// The formula combo's entries in the order the dialog lists them.
std::vector<std::wstring> UOMFormulaEntries();

// The record of that name, without regard to case; null when none has it.
const QTUOMRecord* FindUOMRecord(const QTUOMRecords& records, std::wstring_view name);
