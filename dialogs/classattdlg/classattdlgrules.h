#pragma once

#include "classstore/editresult.h"
#include "dialogs/itemdialog/attributechooser.h"
#include "dialogs/itemdialog/attributetypepick.h"
#include "globalinclude/stringpairmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCSClassAttribute;

// What the user edits in the class attribute dialog: the texts and choices
// that the controls show. dataType is the code of the type combo's entry,
// 0 while none is selected.
struct ClassAttFields {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    std::wstring category;
    std::wstring defaultValue;
    std::int32_t dataType = 0;
    bool multiple = false;
    bool caseFixed = false;
    bool cloneFixed = false;
};

// Which controls take input; ok is the OK button.
struct ClassAttControls {
    bool name = false;
    bool type = false;
    bool multiplicity = false;
    bool select = false;
    bool displayName = false;
    bool description = false;
    bool category = false;
    bool disciplines = false;
    bool defaultValue = false;
    bool caseFixed = false;
    bool cloneFixed = false;
    bool ok = false;
};

using ClassAttChooser = AttributeChooser;

// The state of the class attribute dialog and what its OK writes, apart from
// any window. Structural values (name, type, multiplicity) need every
// definition writable, descriptive ones an editable attribute; a role
// attribute is neither, so it is shown and nothing is written.
class ClassAttDlgRules {
public:
    // Reads the attribute's effective values; the attribute must outlive the rules.
    explicit ClassAttDlgRules(CCSClassAttribute& attribute);

    CCSClassAttribute& Attribute() const { return attribute_; }
    bool IsEditable() const { return editable_; }
    bool IsFullyWritable() const { return fullyWritable_; }

    ClassAttFields fields;

    // The enumeration, class or quantity type named beside the type.
    const std::wstring& TypeDetail() const { return typePick_.names.detail; }
    const std::wstring& QuantityType() const { return typePick_.names.quantityType; }
    const std::vector<std::wstring>& Disciplines() const { return disciplines_; }
    const StringPairMap& CustomProperties() const { return customProperties_; }

    ClassAttControls Controls() const;

    // The type picked in the combo (or Select pressed on the current one):
    // the chooser to run, whose answer goes to EndSelect, or None when the
    // type needs no choice and has been taken already. While a choice runs,
    // Select is disabled and a further BeginSelect answers None.
    ClassAttChooser BeginSelect(std::int32_t pickedType);
    // The name to preset the running chooser with.
    std::wstring ChooserPreset() const;
    // The chooser's answer: the chosen name, or none after Cancel, which
    // restores the type, detail and names held before a changed type.
    void EndSelect(const std::optional<std::wstring>& chosen);
    bool IsSelecting() const { return typePick_.IsSelecting(); }

    // What the disciplines and custom properties dialogs returned.
    void SetDisciplines(std::vector<std::wstring> names) { disciplines_ = std::move(names); }
    void SetCustomProperties(StringPairMap properties) { customProperties_ = std::move(properties); }

    // Writes what differs from the attribute. Refused, with the reason on the
    // thread, when a setter refused; the writes before it stay. A text holding
    // a character that a library file cannot hold is refused before any write.
    EditResult Commit();

private:
    void LoadType();
    EditResult CommitStructure();
    EditResult CommitName();
    EditResult CommitDescription();
    EditResult CommitCategory();
    EditResult CommitDefaultValue();

    CCSClassAttribute& attribute_;
    bool editable_ = false;
    bool fullyWritable_ = false;
    AttributeTypePick typePick_;
    std::vector<std::wstring> disciplines_;
    StringPairMap customProperties_;
};
