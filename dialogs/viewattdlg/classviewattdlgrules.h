#pragma once

#include "globalinclude/stringpairmap.h"

#include <functional>
#include <string>
#include <vector>

class CCSClassViewAttribute;
class CVXClassStore;
class IUiDialogs;
class QWidget;

inline constexpr wchar_t kClassViewAttDlgCaption[] = L"Class View Attribute";

// The texts and choices the dialog's controls hold. The dialog reads its
// controls into them before each step and shows them again after it.
struct ClassViewAttFields {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    std::wstring helpText;
    std::wstring category;
    // The multiplicity radio "n" rather than "1".
    bool many = false;
    // The type combo's entry; empty while none is selected (an Object).
    std::wstring typeText;
    // The enumeration or quantity type shown beside the type.
    std::wstring detail;
    // The chosen unit; kept as loaded while the user picks none, also when the
    // units list lacks it.
    std::wstring units;
    friend bool operator==(const ClassViewAttFields&, const ClassViewAttFields&) = default;
};

// Which controls take input.
struct ClassViewAttEnables {
    // Name, type and multiplicity.
    bool structure = false;
    bool select = false;
    bool units = false;
    // Display name, description and help text.
    bool descriptive = false;
    bool category = false;
    friend bool operator==(const ClassViewAttEnables&, const ClassViewAttEnables&) = default;
};

// The class view attribute dialog apart from its widgets: what it shows of the
// attribute, the Select step with its choosers, and what OK writes. The
// attribute and its store must outlive the rules.
class ClassViewAttDlgRules {
public:
    ClassViewAttDlgRules(CCSClassViewAttribute& attribute, CVXClassStore& store);

    ClassViewAttFields& Fields() { return fields_; }
    const ClassViewAttFields& Fields() const { return fields_; }
    // The units of the quantity type, in the units list's order.
    const std::vector<std::wstring>& UnitEntries() const { return unitEntries_; }
    // The composite view attribute that the attribute is linked to, as
    // "<composite view>.<attribute>"; empty when none. Shown only.
    const std::wstring& Link() const { return link_; }
    const std::wstring& QuantityType() const { return quantityType_; }
    const StringPairMap& CustomProperties() const { return customProperties_; }
    ClassViewAttEnables Enables() const;
    // An empty name cannot be confirmed while every definition may be edited;
    // otherwise the name cannot change and OK stays enabled.
    bool OkEnabled() const;

    // The Select step, also run when a type is picked: the enumeration or
    // quantity type chooser for those types, else the detail and units go.
    // A chooser cancelled after a change of type brings the previous type
    // back with its detail and units.
    void Select(IUiDialogs& dialogs, QWidget* parent);
    // The custom properties dialog on the dialog's copy, read only when the
    // attribute may not be edited; OK there replaces the copy.
    void EditCustomProperties(IUiDialogs& dialogs, QWidget* parent);

    // OK: the structural values when every definition may be edited, the
    // descriptive ones when the attribute may be edited, each only when it
    // changed. onRefused runs after each refused write, while its reason is
    // on the thread. False, with nothing written, when the rename is refused
    // or a text holds a character that a library file cannot hold: the
    // dialog stays open.
    bool Commit(const std::function<void()>& onRefused);

private:
    struct TypeState {
        ClassViewAttFields fields;
        std::wstring quantityType;
        std::vector<std::wstring> unitEntries;
        bool select = false;
        bool units = false;
    };

    void Load();
    std::wstring LoadLink() const;
    void FillUnitEntries(const std::wstring& quantityType);
    void ChooseEnumeration(IUiDialogs& dialogs, QWidget* parent, const TypeState& before);
    void ChooseQuantityType(IUiDialogs& dialogs, QWidget* parent, const TypeState& before);
    void ClearTypeDetail();
    TypeState SaveTypeState() const;
    void RestoreTypeState(const TypeState& state);
    bool CommitName(const std::function<void()>& onRefused);
    void CommitStructure(const std::function<void()>& onRefused);
    void CommitDescriptive(const std::function<void()>& onRefused);

    CCSClassViewAttribute& attribute_;
    CVXClassStore& store_;
    const bool editable_;
    const bool allEditable_;
    ClassViewAttFields fields_;
    std::wstring quantityType_;
    std::vector<std::wstring> unitEntries_;
    std::wstring link_;
    StringPairMap customProperties_;
    bool select_ = false;
    bool units_ = false;
    // The type the last step left, against which a pick is a change.
    std::wstring shownType_;
};
