#pragma once

#include "dialogs/itemdialog/itemdialogrules.h"

#include <functional>
#include <string>
#include <string_view>

class CCSEnumeration;
class COMVXClassLibrary;
class CVXClassStore;

inline constexpr wchar_t kEnumerationDlgCaption[] = L"Enumeration Properties";

// What the enumeration dialog's controls hold when OK reads them. A new
// enumeration starts closed and stored as strings.
struct EnumerationDlgFields {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    std::wstring category;
    bool storeAsInteger = false;
    bool closed = true;
};

enum class EnumerationDlgOutcome {
    Written,
    // Another enumeration has the name: nothing written, the dialog stays.
    Duplicate,
    // A text holds a character that a library file cannot hold, the store
    // made no enumeration, or the rename was refused: nothing written, the
    // reason on the thread, the dialog stays.
    Refused,
};

// The enumeration dialog apart from its widgets: what it shows of an
// enumeration (or of a new one), which controls the enumeration lets the user
// change, and the writes of OK. A descriptive write that a setter refuses is
// reported through the refusal callback, with its reason on the thread, and
// the other writes go on.
class EnumerationDlgRules {
public:
    // An existing enumeration, or a new one (null) to be made in the library
    // (null: the root).
    EnumerationDlgRules(CVXClassStore& store, CCSEnumeration* item, COMVXClassLibrary* library);

    const EnumerationDlgFields& Opening() const { return opening_; }
    std::wstring Caption() const;
    // The name of the library of the enumeration's primary definition.
    const std::wstring& LibraryName() const { return libraryName_; }

    // Name, store-as and open/closed identify the enumeration: they need every
    // definition writable. The texts and the category need the editable flag.
    bool StructureEnabled() const { return flags_.fullyWritable; }
    bool DescriptiveEnabled() const { return flags_.editable; }
    // OK follows the name only where the name may change; otherwise it stays
    // enabled and writes what the flags allow.
    bool OkEnabled(std::wstring_view name) const;

    EnumerationDlgOutcome Commit(const EnumerationDlgFields& entered, const std::function<void()>& onRefusal);
    // The enumeration shown, or after a committed new one the enumeration made.
    CCSEnumeration* Item() const { return item_; }

private:
    void LoadExisting();
    void WriteStructure(const EnumerationDlgFields& entered, const std::function<void()>& onRefusal);
    void WriteDescriptive(const EnumerationDlgFields& entered, const std::function<void()>& onRefusal);

    CVXClassStore& store_;
    CCSEnumeration* item_;
    COMVXClassLibrary* library_;
    bool isNew_;
    ItemDialogFlags flags_;
    EnumerationDlgFields opening_;
    std::wstring libraryName_;
};
