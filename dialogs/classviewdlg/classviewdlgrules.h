#pragma once

#include "dialogs/classviewdlg/classviewbindingrow.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/stringpairmap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CCSClassView;
class COMVXClassLibrary;
class CVXClassStore;

inline constexpr wchar_t kClassViewDlgCaption[] = L"ClassView Properties";

// The application data of a class view as the application dialog shows it;
// the classes as one text, the names separated by ", ".
struct ClassViewAppTexts {
    std::wstring application;
    std::wstring classes;
    std::wstring owner;
    std::wstring version;
    std::wstring usage;
    std::wstring activity;
};

// The texts of the class view dialog's own fields.
struct ClassViewDlgFields {
    std::wstring name;
    std::wstring displayName;
    std::wstring description;
    std::wstring category;
};

// What OK did.
enum class ClassViewCommit {
    // Written (as far as the view may take it): the dialog closes.
    Accepted,
    // Another view holds the name and refuses it: nothing written.
    Duplicate,
    // The store would not make the new view: nothing written, the reason is
    // on the thread.
    CreationRefused,
    // A text holds a character that a library file cannot hold: nothing
    // written, the reason is on the thread.
    TextRefused,
};

// The class view dialog without its window: what it shows of a view, or of
// a new one, and what OK writes back.
class ClassViewDlgRules {
public:
    // Null view: a new one, made on OK in the library (null: the root).
    ClassViewDlgRules(CVXClassStore& store, CCSClassView* view, COMVXClassLibrary* library);

    bool IsNew() const { return isNew_; }
    ItemDialogFlags Flags() const { return flags_; }
    std::wstring Caption() const;
    // The view shown, created or adopted; null for a new one before OK.
    CCSClassView* View() const { return view_; }

    const ClassViewDlgFields& Fields() const { return fields_; }
    const std::wstring& LibraryName() const { return libraryName_; }
    const StringPairMap& CustomProperties() const { return customProperties_; }
    void SetCustomProperties(const StringPairMap& pairs) { customProperties_ = pairs; }
    const ClassViewAppTexts& AppTexts() const { return appTexts_; }
    void SetAppTexts(const ClassViewAppTexts& texts) { appTexts_ = texts; }
    // The application dialog only shows what a partly locked view has.
    bool AppTextsReadOnly() const { return !flags_.fullyWritable; }

    // OK follows the name for a new or editable view; it stays off otherwise.
    bool OkEnabled(std::wstring_view name) const;

    const std::vector<ClassViewBindingRow>& Rows() const { return rows_; }
    void SetCell(std::size_t row, BindingSwitch column, bool on);
    void ToggleCell(std::size_t row, BindingSwitch column);
    // Removes the view's binding of the row from the store at once; false,
    // with the row kept, when the view has no such binding.
    bool DeleteBinding(std::size_t row);

    // Checks the name, makes a new view, then writes the changes the view's
    // libraries allow, in the dialog's order.
    ClassViewCommit Commit(const ClassViewDlgFields& entered);

private:
    // A new view that OK has not made yet.
    bool Creating() const { return isNew_ && view_ == nullptr; }
    void Load();
    // The outcome of the duplicate check; sets adopted_ for a seeded view.
    ClassViewCommit CheckName(const std::wstring& name);
    void WriteStructure();
    void WriteApplicationTexts();
    void WriteBindingSwitches();
    void WriteDescriptions();

    CVXClassStore& store_;
    CCSClassView* view_;
    COMVXClassLibrary* library_;
    const bool isNew_;
    ItemDialogFlags flags_;
    ClassViewDlgFields fields_;
    std::wstring libraryName_;
    StringPairMap customProperties_;
    ClassViewAppTexts appTexts_;
    std::vector<ClassViewBindingRow> rows_;
    // Set by OK when a new view takes over a seeded view: it keeps its own
    // custom properties.
    CCSClassView* adopted_ = nullptr;
    StringPairMap adoptedProperties_;
};
