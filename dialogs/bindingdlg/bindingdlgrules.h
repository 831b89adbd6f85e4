#pragma once

#include <string>
#include <string_view>

class CCSClassViewBinding;

inline constexpr wchar_t kBindingDlgCaption[] = L"Class View Binding";

// The three direction boxes of a binding.
struct BindingDlgFlags {
    bool read = false;
    bool write = false;
    bool multiMap = false;
    friend bool operator==(const BindingDlgFlags&, const BindingDlgFlags&) = default;
};

// The binding dialog apart from its widgets. Bindings are made by the store
// when it combines, so the dialog only shows one (or none) and writes its
// three flags; the texts it shows are never written.
class BindingDlgRules {
public:
    // The binding shown, or none.
    explicit BindingDlgRules(CCSClassViewBinding* binding);

    const std::wstring& Name() const { return name_; }
    const std::wstring& CompositeViewName() const { return compositeView_; }
    const std::wstring& ClassViewName() const { return classView_; }
    const BindingDlgFlags& Opening() const { return opening_; }

    // The flags may change only where every definition of the binding may be
    // edited: a box the dialog could not write is not offered.
    bool FlagsEnabled() const { return flagsEnabled_; }
    bool OkEnabled() const { return !name_.empty(); }

    // Writes each flag that differs from the primary definition's, marking
    // that definition modified; nothing without a binding or when a definition
    // lies in a locked library.
    void Commit(const BindingDlgFlags& entered);

private:
    CCSClassViewBinding* binding_;
    std::wstring name_;
    std::wstring compositeView_;
    std::wstring classView_;
    BindingDlgFlags opening_;
    bool flagsEnabled_ = false;
};
