#pragma once

#include "dialogs/itemdialog/attributechooser.h"

#include <cstdint>
#include <optional>
#include <string>

// The type half of an attribute dialog: the name of the enumeration, class or
// view the type refers to, the quantity type, the text shown beside the type,
// and whether Select may run.
struct AttributeTypeNames {
    std::wstring target;
    std::wstring detail;
    std::wstring quantityType;
    bool selectEnabled = false;
};

// A pick of a data type, and Select, ask a chooser for the name that goes
// with the type. The dialog's data type is passed in, as the dialog's fields
// hold it. A new type whose choice is cancelled goes back to the type before,
// which would otherwise be written with a name of another kind, or with none.
class AttributeTypePick {
public:
    AttributeTypeNames names;

    // The chooser to run, whose answer goes to End; None for a type that names
    // nothing, and while a chooser runs.
    AttributeChooser Begin(std::int32_t& dataType, std::int32_t pickedType);
    void End(std::int32_t& dataType, const std::optional<std::wstring>& chosen);

    bool IsSelecting() const { return selecting_ != AttributeChooser::None; }
    AttributeChooser Selecting() const { return selecting_; }
    // Whether the running choice is for a type other than the one before.
    bool TypeChanged() const { return before_.has_value(); }

private:
    struct Before {
        std::int32_t dataType = 0;
        AttributeTypeNames names;
    };

    AttributeChooser selecting_ = AttributeChooser::None;
    std::optional<Before> before_;
};
