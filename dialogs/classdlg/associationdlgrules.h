#pragma once

#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/stringpairmap.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CCSAssociation;
class COMVXClassLibrary;
class CVXClassStore;

inline constexpr wchar_t kAssociationDlgCaption[] = L"Association Properties";

// One role as the association dialog shows it; multiplicity is the index of
// the combo's entries "1" (0) and "n" (1).
struct AssociationRoleFields {
    std::wstring name;
    std::wstring className;
    std::wstring description;
    int multiplicity = 0;
};

struct AssociationDlgFields {
    std::wstring name;
    std::wstring category;
    std::array<AssociationRoleFields, 2> roles;
};

enum class AssociationDlgOutcome {
    Written,
    // Another association has the name: nothing written, the dialog stays.
    Duplicate,
    // A text holds a character that a library file cannot hold, the store
    // made no association, or the rename was refused: nothing written, the
    // reason on the thread, the dialog stays.
    Refused,
};

// The multiplicity combo's index for a stored multiplicity: "n" (1) when the
// text read as a decimal integer, as C reads one, is 0 (so also "" and any
// text without a number), else "1" (0).
int AssociationMultiplicityIndex(const wchar_t* multiplicity);
// What OK stores for the index.
const wchar_t* AssociationMultiplicityText(int index);
// The disciplines as the display-only field shows them.
std::wstring JoinDisciplines(const std::vector<std::wstring>& disciplines);

// The association dialog apart from its widgets. An association is fully
// writable or read only: both flags come from the same test. A setter that
// refuses after the association exists is reported through the refusal
// callback, with its reason on the thread, and the other writes go on.
class AssociationDlgRules {
public:
    // An existing association, or a new one (null) to be made in the library
    // (null: the root).
    AssociationDlgRules(CVXClassStore& store, CCSAssociation* item, COMVXClassLibrary* library);

    const AssociationDlgFields& Opening() const { return opening_; }
    std::wstring Caption() const;
    // Every field, both custom properties buttons and OK need a writable
    // association; the Browse buttons stay.
    bool FieldsEnabled() const { return flags_.fullyWritable; }
    // OK follows the name, for a new association too.
    bool OkEnabled(std::wstring_view name) const;

    // A role class picked with Browse.
    void SetRoleClass(int role, std::wstring_view className);
    // The role class edit draws red: an existing association whose role names
    // no class.
    bool RoleClassMissing(int role) const;
    const std::wstring& RoleClass(int role) const { return roleClasses_[Role(role)]; }

    const std::vector<std::wstring>& Disciplines() const { return disciplines_; }
    void SetDisciplines(std::vector<std::wstring> disciplines) { disciplines_ = std::move(disciplines); }
    std::wstring DisciplinesText() const { return JoinDisciplines(disciplines_); }

    StringPairMap& RoleCustomProperties(int role) { return roleProperties_[Role(role)]; }

    // Role classes come from SetRoleClass; entered's class names are ignored.
    AssociationDlgOutcome Commit(const AssociationDlgFields& entered, const std::function<void()>& onRefusal);
    // The association shown, or after a committed new one the one made.
    CCSAssociation* Item() const { return item_; }

private:
    static std::size_t Role(int role) { return role == 0 ? 0 : 1; }
    void LoadExisting();
    // True, with the refusal on the thread, when a text to be written holds a
    // character that a library file cannot hold.
    bool HoldsUnstorableText(const AssociationDlgFields& entered) const;
    void WriteRoles(const AssociationDlgFields& entered, const std::function<void()>& onRefusal);
    void WriteDescriptive(const AssociationDlgFields& entered, const std::function<void()>& onRefusal);

    CVXClassStore& store_;
    CCSAssociation* item_;
    COMVXClassLibrary* library_;
    bool isNew_;
    ItemDialogFlags flags_;
    AssociationDlgFields opening_;
    std::array<std::wstring, 2> roleClasses_;
    std::array<bool, 2> classGiven_{};
    std::vector<std::wstring> disciplines_;
    std::array<StringPairMap, 2> roleProperties_;
};
