#pragma once

#include "classstore/editresult.h"
#include "dialogs/itemdialog/attributechooser.h"
#include "dialogs/itemdialog/attributetypepick.h"
#include "globalinclude/stringpairmap.h"

#include <cstdint>
#include <optional>
#include <string>

class CCSCompositeViewAttribute;

inline constexpr wchar_t kCompositeViewAttDlgCaption[] = L"Composite View Attribute";

// What the user edits in the composite view attribute dialog. dataType is
// the code of the type combo's entry, 0 while none is selected.
struct CvAttFields {
    std::wstring name;
    std::wstring description;
    std::wstring route;
    std::int32_t dataType = 0;
    bool multiple = false;
};

// Which controls take input; ok is the OK button.
struct CvAttControls {
    bool name = false;
    bool type = false;
    bool multiplicity = false;
    bool select = false;
    bool description = false;
    bool route = false;
    bool ok = false;
};

using CvAttChooser = AttributeChooser;

// The state of the composite view attribute dialog and what its OK writes,
// apart from any window. Name, type and multiplicity need every definition
// writable; description and custom properties an editable attribute; the
// route either.
class CompositeViewAttDlgRules {
public:
    // Reads the attribute's effective values; the attribute must outlive the rules.
    explicit CompositeViewAttDlgRules(CCSCompositeViewAttribute& attribute);

    CCSCompositeViewAttribute& Attribute() const { return attribute_; }
    bool IsEditable() const { return editable_; }
    bool IsFullyWritable() const { return fullyWritable_; }

    CvAttFields fields;

    // The enumeration, class or quantity type named beside the type.
    const std::wstring& TypeDetail() const { return typePick_.names.detail; }
    const std::wstring& TypeTarget() const { return typePick_.names.target; }
    const std::wstring& QuantityType() const { return typePick_.names.quantityType; }
    // The category the hidden combo holds: the last definition's non-empty one.
    const std::wstring& Category() const { return category_; }
    const StringPairMap& CustomProperties() const { return customProperties_; }
    void SetCustomProperties(StringPairMap properties) { customProperties_ = std::move(properties); }

    CvAttControls Controls() const;

    // The type picked in the combo (or Select pressed on the current one):
    // the chooser to run, whose answer goes to EndSelect, or None when the
    // type needs no choice and has been taken already.
    CvAttChooser BeginSelect(std::int32_t pickedType);
    // The name to preset the running chooser with: the quantity type for
    // Real, none for the item choosers.
    std::wstring ChooserPreset() const;
    // The chooser's answer: the chosen name, or none after Cancel, which
    // restores the type, target and detail held before a changed type.
    void EndSelect(const std::optional<std::wstring>& chosen);
    bool IsSelecting() const { return typePick_.IsSelecting(); }

    // Writes what differs from the attribute. Refused, with the reason on the
    // thread, when a setter refused; the writes before it stay. A text holding
    // a character that a library file cannot hold is refused before any write.
    EditResult Commit();

private:
    void LoadType();
    EditResult CommitStructure();
    EditResult CommitTypeNames();
    EditResult CommitDescriptive();

    CCSCompositeViewAttribute& attribute_;
    bool editable_ = false;
    bool fullyWritable_ = false;
    AttributeTypePick typePick_;
    std::wstring category_;
    StringPairMap customProperties_;
};
