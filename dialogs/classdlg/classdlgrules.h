#pragma once

#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/stringpairmap.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CCSClass;
class COMVXClassLibrary;
class CVXClassStore;

inline constexpr wchar_t kClassDlgCaption[] = L"Class Properties";
inline constexpr wchar_t kClassDlgDisplayNameLabel[] = L"&Attribute to Use for Object Display Names:";
inline constexpr wchar_t kClassDlgInheritedSuffix[] = L" [Inherited]";
// The display-name combo's entry for "no attribute".
inline constexpr wchar_t kClassDlgNoAttribute[] = L" ";

// What the class dialog's controls hold when OK reads them.
struct ClassDlgFields {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    std::wstring category;
    std::vector<std::wstring> superclasses;
    // The selected entry of the display-name attribute combo; -1 when none.
    int displayNameAttributeIndex = -1;
};

// The entries of the display-name attribute combo and the one selected.
struct ClassDlgDisplayNameChoice {
    std::vector<std::wstring> entries;
    int selected = -1;
    // The entry taken from a superclass, appended last; -1 when none.
    int inherited = -1;
};

enum class ClassDlgOutcome {
    Written,
    // Another class has the name: nothing written, the dialog stays.
    Duplicate,
    // A text holds a character that a library file cannot hold, the store
    // made no class, or the rename was refused: nothing written, the reason
    // on the thread, the dialog stays.
    Refused,
};

// The class dialog apart from its widgets: what it shows of a class (or of a
// new one), which controls the class lets the user change, and the writes of
// OK. A write that a setter refuses after the class exists is reported
// through the refusal callback, with its reason on the thread, and the
// other writes go on.
class ClassDlgRules {
public:
    // An existing class, or a new one (null) to be made in the library (null:
    // the root) with the preset superclass (empty: none) listed.
    ClassDlgRules(CVXClassStore& store, CCSClass* item, COMVXClassLibrary* library, std::wstring_view presetSuperclass);

    const ClassDlgFields& Opening() const { return opening_; }
    const ClassDlgDisplayNameChoice& DisplayNameChoice() const { return choice_; }
    std::wstring Caption() const;
    std::wstring DisplayNameLabel() const;
    // The name of the library of the class's primary definition.
    const std::wstring& LibraryName() const { return libraryName_; }

    // Which controls may change.
    bool NameEnabled() const { return flags_.fullyWritable; }
    bool DescriptiveEnabled() const { return flags_.editable; }
    bool CustomPropertiesReadOnly() const { return !flags_.editable; }
    // OK follows the name for a new or editable class; a read-only class keeps
    // it disabled.
    bool OkEnabled(std::wstring_view name) const;

    StringPairMap& CustomProperties() { return customProperties_; }

    ClassDlgOutcome Commit(const ClassDlgFields& entered, const std::function<void()>& onRefusal);
    // The class shown, or after a committed new one the class made.
    CCSClass* Item() const { return item_; }

private:
    void LoadExisting();
    void LoadDisplayNameChoice();
    void WriteDescriptive(const ClassDlgFields& entered, const std::function<void()>& onRefusal);
    void WriteSuperclasses(const std::vector<std::wstring>& entered, const std::function<void()>& onRefusal);
    void WriteDisplayNameAttribute(int selected, const std::function<void()>& onRefusal);

    CVXClassStore& store_;
    CCSClass* item_;
    COMVXClassLibrary* library_;
    bool isNew_;
    ItemDialogFlags flags_;
    ClassDlgFields opening_;
    ClassDlgDisplayNameChoice choice_;
    // The effective display-name attribute at opening, or " " when none.
    std::wstring openingDisplayNameAttribute_;
    std::wstring libraryName_;
    StringPairMap customProperties_;
};

// The superclass list differs from the class's: another count, or a name at
// the same place that differs, if only in case.
bool SuperclassListDiffers(const std::vector<std::wstring>& entered, const std::vector<std::wstring>& current);
