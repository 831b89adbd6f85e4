#pragma once

#include "dialogs/itemdialog/itemdialogrules.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CCSCompositeView;
class COMVXClassLibrary;
class CVXClassStore;

inline constexpr wchar_t kCompositeViewDlgCaption[] = L"Composite View Properties";
inline constexpr wchar_t kCompositeViewNeedsClass[] = L"A class must be set for a composite view";

// What the composite view dialog's controls hold when OK reads them.
struct CompositeViewFields {
    std::wstring name;
    std::wstring description;
    std::wstring category;
    std::wstring className;
};

enum class CompositeViewOutcome {
    Written,
    // Another composite view has the name: nothing written, the dialog stays.
    Duplicate,
    // No class chosen: nothing written, the dialog stays.
    NoClass,
    // A text holds a character that a library file cannot hold, the store
    // made no view, or the rename was refused: the reason on the thread, the
    // dialog stays.
    Refused,
};

// The composite view dialog apart from its widgets: what it shows of a view
// (or of a new one), which controls may change, and the writes of OK. A
// descriptive write refused after the view exists is reported through the
// refusal callback, with its reason on the thread, and the others go on.
class CompositeViewDlgRules {
public:
    // An existing view, or a new one (null) to be made in the library (null:
    // the root).
    CompositeViewDlgRules(CVXClassStore& store, CCSCompositeView* item, COMVXClassLibrary* library);

    const CompositeViewFields& Opening() const { return opening_; }
    const std::wstring& LibraryName() const { return libraryName_; }
    // The topmost class views of the bindings, each once, sorted A-Z folded.
    const std::vector<std::wstring>& BoundViews() const { return boundViews_; }
    std::wstring Caption() const;
    ItemDialogFlags Flags() const { return flags_; }

    // The name and the class identify the view; description and category
    // only describe it.
    bool StructuralEnabled() const { return flags_.fullyWritable; }
    bool DescriptiveEnabled() const { return flags_.editable; }
    bool OkEnabled(std::wstring_view name) const;

    CompositeViewOutcome Commit(const CompositeViewFields& entered, const std::function<void()>& onRefusal);
    // The view shown, or after a committed new one the view made.
    CCSCompositeView* Item() const { return item_; }

private:
    void LoadExisting();
    void LoadBoundViews();
    void WriteClass(const std::wstring& className);
    void WriteDescriptive(const CompositeViewFields& entered, const std::function<void()>& onRefusal);

    CVXClassStore& store_;
    CCSCompositeView* item_;
    COMVXClassLibrary* library_;
    bool isNew_;
    ItemDialogFlags flags_;
    CompositeViewFields opening_;
    std::wstring libraryName_;
    std::vector<std::wstring> boundViews_;
};
