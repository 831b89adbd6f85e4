#pragma once

#include <string>
#include <string_view>
#include <vector>

class COMVXClassLibrary;
class IUserPrompt;

// The files that already existed at the paths the legacy upgrade gave its
// libraries. Such a file is typically the result of an earlier upgrade that the
// user has edited since; saving the freshly upgraded library over it would lose
// that work without a word, so the save asks first.
class LegacyUpgradeTargets {
public:
    void Add(std::wstring_view path);
    bool Contains(std::wstring_view path) const;
    bool empty() const { return paths_.empty(); }

    // Whether the library may be written to its path now. Only a path recorded
    // here needs the user's consent, and the question's default answer is no,
    // so an unattended save never replaces such a file. Once the user agreed the
    // file counts as the library's own and is not asked about again.
    bool ConfirmSave(const COMVXClassLibrary& library, IUserPrompt& prompt);

private:
    std::vector<std::wstring> paths_;
};
