/*
 * Loads a class into plain fields for editing, tells which controls may change, and writes the
 * edits back on OK. The constructor fills opening_, choice_ and customProperties_ from an existing
 * class, or only the preset superclass for a new one. Commit checks the texts and the name before
 * it touches the store, then makes a missing class, renames it and hands over to WriteDescriptive.
 * There a refused write calls the callback and the rest still run. Custom properties bypass the
 * entered fields: they are edited in place through CustomProperties().
 */
#include "dialogs/classdlg/classdlgrules.h"

#include "classstore/csclass.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/sortedstringset.h"
#include "globalinclude/stringhelpers.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"

#include <algorithm>
#include <iterator>

namespace {

std::wstring ClassDlgText(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

std::vector<std::wstring> ClassDlgSuperclassNames(const CCSClass& item)
{
    OwnedStringArray names;
    item.GetSuperClassNames(names);
    std::vector<std::wstring> out;
    for (const OwnedString& name : names) out.emplace_back(name.view());
    return out;
}

// The first display-name attribute that a class of the inheritance list
// names, each class's definitions read from the last to the first.
std::wstring InheritedDisplayNameAttribute(const CCSClass& item)
{
    std::vector<CCSClass*> inheritance;
    item.GetInheritanceList(inheritance);
    for (const CCSClass* ancestor : inheritance) {
        const auto& definitions = ancestor->GetDefinitions();
        for (auto at = definitions.rbegin(); at != definitions.rend(); ++at) {
            if (!(*at)->KnownName.IsEmpty()) return std::wstring((*at)->KnownName.view());
        }
    }
    return {};
}

// Other results pass silently. The callback must hold a function, since calling an empty
// std::function throws.
void ReportIfRefused(EditResult result, const std::function<void()>& onRefusal)
{
    if (result == EditResult::Refused) onRefusal();
}

} // namespace

bool SuperclassListDiffers(const std::vector<std::wstring>& entered, const std::vector<std::wstring>& current)
{
    return entered != current;
}

ClassDlgRules::ClassDlgRules(CVXClassStore& store, CCSClass* item, COMVXClassLibrary* library,
                             std::wstring_view presetSuperclass)
    : store_(store), item_(item), library_(library), isNew_(item == nullptr)
{
    // For a new class flags_, choice_ and customProperties_ keep their defaults, and the preset
    // superclass, which an existing class ignores, is the one opening value.
    if (isNew_) {
        if (!presetSuperclass.empty()) opening_.superclasses.emplace_back(presetSuperclass);
        return;
    }
    LoadExisting();
}

void ClassDlgRules::LoadExisting()
{
    flags_ = {.editable = item_->IsEditable(), .fullyWritable = item_->AreAllDefinitionsWritable()};
    opening_.name = ClassDlgText(item_->GetName());
    opening_.displayName = ClassDlgText(item_->GetDisplayName());
    opening_.description = ClassDlgText(item_->GetDescription());
    opening_.category = ClassDlgText(item_->GetCategoryName());
    opening_.superclasses = ClassDlgSuperclassNames(*item_);
    if (const COMClass* primary = item_->GetPrimaryDefinition(); primary != nullptr && primary->Library != nullptr) {
        libraryName_ = std::wstring(primary->Library->Name.view());
    }
    item_->GetCustomProperties(customProperties_);
    LoadDisplayNameChoice();
    opening_.displayNameAttributeIndex = choice_.selected;
}

// The entries are the candidates, then the blank one, then at most one more: a reported attribute
// that no entry matches, or an inherited one. Candidates Name and Title put the blank at 2; a
// reported Title selects 1, while a reported Code is added and selected at 3.
void ClassDlgRules::LoadDisplayNameChoice()
{
    SortedStringSet candidates;
    item_->GetDisplayNameAttributeCandidates(candidates);
    for (const OwnedString& candidate : candidates) choice_.entries.emplace_back(candidate.view());
    choice_.entries.emplace_back(kClassDlgNoAttribute);

    openingDisplayNameAttribute_ = ClassDlgText(item_->GetDisplayNameAttribute());
    if (!openingDisplayNameAttribute_.empty()) {
        const auto at = std::find_if(choice_.entries.begin(), choice_.entries.end(), [this](const std::wstring& entry) {
            return vx::StartsWithNoCase(entry, openingDisplayNameAttribute_);
        });
        // For an unmatched attribute this distance is the old entry count, the very index that
        // push_back fills next. It is taken first because push_back may invalidate the iterator.
        choice_.selected = static_cast<int>(std::distance(choice_.entries.begin(), at));
        if (at == choice_.entries.end()) choice_.entries.push_back(openingDisplayNameAttribute_);
        return;
    }
    // The blank stands for no attribute, so picking it on OK compares equal to the opening value
    // and writes nothing.
    openingDisplayNameAttribute_ = kClassDlgNoAttribute;
    const std::wstring inherited = InheritedDisplayNameAttribute(*item_);
    if (inherited.empty()) return;
    choice_.entries.push_back(inherited);
    choice_.inherited = static_cast<int>(choice_.entries.size()) - 1;
    choice_.selected = choice_.inherited;
}

std::wstring ClassDlgRules::Caption() const
{
    return CaptionWithSuffix(kClassDlgCaption, flags_, CaptionSuffixes::ReadAndExtend);
}

std::wstring ClassDlgRules::DisplayNameLabel() const
{
    std::wstring label = kClassDlgDisplayNameLabel;
    if (choice_.inherited >= 0) label += kClassDlgInheritedSuffix;
    return label;
}

bool ClassDlgRules::OkEnabled(std::wstring_view name) const
{
    // flags_ is loaded only for an existing class, so a new one passes on isNew_ instead.
    return (isNew_ || flags_.editable) && OkFollowsName(name);
}

ClassDlgOutcome ClassDlgRules::Commit(const ClassDlgFields& entered, const std::function<void()>& onRefusal)
{
    // All texts are checked before the store changes, so an unstorable one leaves the class as it
    // was. customProperties_ is checked apart, since the entered fields do not carry it.
    if (RefuseUnstorableText({entered.name, entered.displayName, entered.description, entered.category}) ||
        RefuseUnstorableText(entered.superclasses) || RefuseUnstorableText(customProperties_)) {
        return ClassDlgOutcome::Refused;
    }
    if (NeedsDuplicateCheck(isNew_, entered.name, opening_.name)) {
        const CCSClass* holder = store_.FindClass(entered.name.c_str());
        // The class itself may hold the name, which is no clash; for a new class item_ is null, so
        // any holder is one.
        if (holder != nullptr && holder != item_) return ClassDlgOutcome::Duplicate;
    }
    if (isNew_) {
        CCSClass* made = store_.NewClass(entered.name.c_str(), library_);
        if (made == nullptr) return ClassDlgOutcome::Refused;
        // Kept at once: if the rename below is refused the dialog stays open, and the next OK must
        // go on with this class instead of making a second.
        item_ = made;
        isNew_ = false;
    }
    if (item_->AreAllDefinitionsWritable() && item_->SetName(entered.name.c_str()) == EditResult::Refused) {
        return ClassDlgOutcome::Refused;
    }
    if (item_->IsEditable()) WriteDescriptive(entered, onRefusal);
    return ClassDlgOutcome::Written;
}

void ClassDlgRules::WriteDescriptive(const ClassDlgFields& entered, const std::function<void()>& onRefusal)
{
    ReportIfRefused(item_->SetDisplayName(entered.displayName.c_str()), onRefusal);
    ReportIfRefused(item_->SetDescription(entered.description.c_str()), onRefusal);
    ReportIfRefused(item_->SetCategoryName(entered.category.c_str()), onRefusal);
    store_.AddCategoryName(entered.category.c_str());
    ReportIfRefused(item_->SetCustomProperties(customProperties_), onRefusal);
    WriteSuperclasses(entered.superclasses, onRefusal);
    WriteDisplayNameAttribute(entered.displayNameAttributeIndex, onRefusal);
}

// Only a list that differs is written, and then in the order shown, which
// decides the inheritance list: the editable definition takes the names, and
// names that a locked definition holds stay there.
void ClassDlgRules::WriteSuperclasses(const std::vector<std::wstring>& entered, const std::function<void()>& onRefusal)
{
    // Compared with the list as it is now, not with opening_, so a preset superclass that the
    // class just made lacks is written though the user never touched it.
    if (!SuperclassListDiffers(entered, ClassDlgSuperclassNames(*item_))) return;
    OwnedStringArray names;
    for (const std::wstring& name : entered) names.Add(OwnedString(name));
    ReportIfRefused(item_->RewriteSuperClasses(names), onRefusal);
}

void ClassDlgRules::WriteDisplayNameAttribute(int selected, const std::function<void()>& onRefusal)
{
    // A new class loaded no entries, so every index ends here, as does -1 for no selection.
    if (selected < 0 || selected >= static_cast<int>(choice_.entries.size())) return;
    // The inherited entry is the last one; leaving it selected must not copy the superclass's
    // attribute into this class.
    if (choice_.inherited >= 0 && selected >= choice_.inherited) return;
    const std::wstring& chosen = choice_.entries[static_cast<std::size_t>(selected)];
    if (vx::EqualNoCase(chosen, openingDisplayNameAttribute_)) return;
    if (chosen != kClassDlgNoAttribute) {
        ReportIfRefused(item_->SetDisplayNameAttribute(chosen.c_str()), onRefusal);
        return;
    }
    if (IsEmptyText(item_->GetDisplayNameAttribute())) return;
    ReportIfRefused(item_->SetDisplayNameAttribute(L""), onRefusal);
}
