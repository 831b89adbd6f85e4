/*
 * Holds the state behind the class view dialog and applies it to the store on OK. The constructor
 * loads an existing view into copies of its texts, custom properties, application data and binding
 * rows. Edits change those copies alone, except that deleting a binding acts on the view at once.
 * Commit refuses unstorable texts, checks the name, makes or adopts a view if there is none yet,
 * then writes the structure before the descriptions. CheckName hands its finding on through
 * adopted_ and adoptedProperties_, so it must run before the view is chosen.
 */
#include "dialogs/classviewdlg/classviewdlgrules.h"

#include "classstore/trimmedtext.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "dialogs/classviewdlg/classviewclash.h"
#include "globalinclude/textref.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"

#include <cstddef>
#include <utility>

namespace {

std::wstring CvDlgText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

// An empty name at the front leaves joined empty and so adds no separator: the names "", "B" give
// "B", while "A", "B" give "A, B".
std::wstring CvDlgJoinedClasses(const COMClassView& primary)
{
    std::wstring joined;
    for (const OwnedString& name : primary.ApplicationClasses) {
        if (!joined.empty()) joined += L", ";
        joined += name.view();
    }
    return joined;
}

// The effective custom property of the view; a missing one reads as empty.
std::wstring CvDlgProperty(const StringPairMap& properties, const wchar_t* name)
{
    const SearchResult where = properties.Find(name);
    return where.found ? std::wstring(properties[where.index].value.view()) : std::wstring();
}

} // namespace

ClassViewDlgRules::ClassViewDlgRules(CVXClassStore& store, CCSClassView* view, COMVXClassLibrary* library)
    : store_(store), view_(view), library_(library), isNew_(view == nullptr)
{
    if (!isNew_) Load();
}

void ClassViewDlgRules::Load()
{
    flags_ = {.editable = view_->IsEditable(), .fullyWritable = view_->AllDefinitionsEditable()};
    fields_ = {.name = CvDlgText(view_->GetName()),
               .displayName = CvDlgText(view_->GetDisplayName()),
               .description = CvDlgText(view_->GetDescription()),
               .category = CvDlgText(view_->GetCategoryName())};
    view_->GetCustomProperties(customProperties_);
    // Without a primary definition the library name and the application texts stay empty; the
    // binding rows are still read.
    if (const COMClassView* primary = view_->GetPrimaryDefinition()) {
        if (primary->Library != nullptr) libraryName_ = primary->Library->Name.view();
        appTexts_ = {.application = std::wstring(primary->Application.view()),
                     .classes = CvDlgJoinedClasses(*primary),
                     .owner = std::wstring(primary->ApplicationOwner.view()),
                     .version = std::wstring(primary->ApplicationVersion.view()),
                     .usage = std::wstring(primary->Usage.view()),
                     .activity = std::wstring(primary->Activity.view())};
    }
    std::vector<CCSClassViewBinding*> bindings;
    view_->GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) rows_.push_back(ClassViewBindingRow::Of(*binding));
}

std::wstring ClassViewDlgRules::Caption() const
{
    return CaptionWithSuffix(kClassViewDlgCaption, flags_, CaptionSuffixes::ReadOnly);
}

bool ClassViewDlgRules::OkEnabled(std::wstring_view name) const
{
    // Only Load fills flags_, and a new view never goes through it, so isNew_ has to let such a
    // view pass.
    return (isNew_ || flags_.editable) && OkFollowsName(name);
}

void ClassViewDlgRules::SetCell(std::size_t row, BindingSwitch column, bool on)
{
    // A row past the end is ignored; a -1 turned into std::size_t becomes the largest value and
    // ends here as well.
    if (row < rows_.size()) rows_[row].Set(column, on);
}

void ClassViewDlgRules::ToggleCell(std::size_t row, BindingSwitch column)
{
    if (row < rows_.size()) rows_[row].Toggle(column);
}

bool ClassViewDlgRules::DeleteBinding(std::size_t row)
{
    if (view_ == nullptr || row >= rows_.size()) return false;
    // The row is dropped only once the view has removed its binding, so a refusal leaves both in
    // place. Later rows move down one index: after deleting row 1 of three, the old row 2 is row
    // 1.
    if (!view_->RemoveViewBinding(rows_[row].compositeName.c_str())) return false;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

ClassViewCommit ClassViewDlgRules::Commit(const ClassViewDlgFields& entered)
{
    // This check stands before the first write, so a refused text leaves the view, the store and
    // fields_ as they were. The custom properties are looked at only when the texts pass.
    if (RefuseUnstorableText({entered.name, entered.displayName, entered.description, entered.category,
                              appTexts_.application, appTexts_.classes, appTexts_.owner, appTexts_.version,
                              appTexts_.usage, appTexts_.activity}) ||
        RefuseUnstorableText(customProperties_)) {
        return ClassViewCommit::TextRefused;
    }
    fields_ = entered;
    const ClassViewCommit checked = CheckName(fields_.name);
    if (checked != ClassViewCommit::Accepted) return checked;
    if (Creating()) {
        // Once this sets view_, Creating() turns false. If the store gives null, view_ stays null
        // and a further OK tries the creation again.
        view_ = adopted_ != nullptr ? adopted_ : store_.NewClassView(fields_.name.c_str(), library_);
        if (view_ == nullptr) return ClassViewCommit::CreationRefused;
    }
    // The rights are asked of view_ itself, since nothing was loaded into flags_ for a view just
    // made. A view that is editable only in part gets its descriptions but no structure.
    if (view_->AllDefinitionsEditable()) WriteStructure();
    if (view_->IsEditable()) WriteDescriptions();
    return ClassViewCommit::Accepted;
}

ClassViewCommit ClassViewDlgRules::CheckName(const std::wstring& name)
{
    // A view adopted by an earlier Commit is forgotten first; otherwise WriteDescriptions would go
    // on choosing adoptedProperties_.
    adopted_ = nullptr;
    const std::wstring current = view_ != nullptr ? CvDlgText(view_->GetName()) : std::wstring();
    if (!NeedsDuplicateCheck(Creating(), name, current)) return ClassViewCommit::Accepted;
    CCSClassView* other = store_.FindItem<CCSClassView>(name.c_str());
    if (other == nullptr || other == view_) return ClassViewCommit::Accepted;
    StringPairMap properties;
    other->GetCustomProperties(properties);
    const ClassViewClash clash = JudgeClassViewClash(CvDlgProperty(properties, L"ThisIsSeeded"),
                                                     CvDlgProperty(properties, L"Disable"), Creating());
    switch (clash) {
    case ClassViewClash::Refused:
        return ClassViewCommit::Duplicate;
    case ClassViewClash::Adopt:
        adopted_ = other;
        adoptedProperties_ = std::move(properties);
        break;
    case ClassViewClash::Proceed:
        break;
    }
    return ClassViewCommit::Accepted;
}

void ClassViewDlgRules::WriteStructure()
{
    // A refused rename has told the user why; the other changes still go on.
    AllowRefusal(view_->SetName(fields_.name.c_str()));
    WriteApplicationTexts();
    AllowRefusal(view_->SetApplicationClasses(appTexts_.classes.c_str()));
    WriteBindingSwitches();
}

void ClassViewDlgRules::WriteApplicationTexts()
{
    const std::pair<OwnedString COMClassView::*, const std::wstring*> fields[] = {
        {&COMClassView::Application, &appTexts_.application},
        {&COMClassView::ApplicationVersion, &appTexts_.version},
        {&COMClassView::ApplicationOwner, &appTexts_.owner},
        {&COMClassView::Usage, &appTexts_.usage},
        {&COMClassView::Activity, &appTexts_.activity},
    };
    COMClassView* primary = view_->GetPrimaryDefinition();
    if (primary == nullptr) return;
    for (const auto& [field, text] : fields) {
        OwnedString value = TrimmedCategoryText(text->c_str());
        // A text that differs only in case counts as unchanged and is not written. The rights are
        // asked again for each field, and SetModified follows a real write only, so equal texts do
        // not mark the definition.
        if (vx::EqualNoCase(value.view(), (primary->*field).view()) || !view_->AllDefinitionsEditable()) continue;
        primary->*field = std::move(value);
        primary->SetModified(true);
    }
}

void ClassViewDlgRules::WriteBindingSwitches()
{
    constexpr std::pair<BindingSwitch, bool COMClassViewBinding::*> kSwitches[] = {
        {BindingSwitch::Read, &COMClassViewBinding::Read},
        {BindingSwitch::Write, &COMClassViewBinding::Write},
        {BindingSwitch::MultiMap, &COMClassViewBinding::MultiMap},
    };
    for (const ClassViewBindingRow& row : rows_) {
        // The binding is looked up afresh by its name, and one that has gone since is passed over.
        // A new or adopted view has no rows, as only Load adds them, so its switches are not
        // touched here.
        CCSClassViewBinding* binding = view_->FindBindingByCompositeName(row.compositeName.c_str());
        if (binding == nullptr || !binding->AllDefinitionsEditable()) continue;
        COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        if (primary == nullptr) continue;
        for (const auto& [column, flag] : kSwitches) {
            if (!row.Changed(column)) continue;
            primary->*flag = row.IsOn(column);
            primary->SetModified(true);
        }
    }
}

void ClassViewDlgRules::WriteDescriptions()
{
    // Each setter trims, compares with the effective value and writes only
    // what changed; a refusal leaves that value and the others go on.
    AllowRefusal(view_->SetDisplayName(fields_.displayName.c_str()));
    AllowRefusal(view_->SetDescription(fields_.description.c_str()));
    AllowRefusal(view_->SetCategoryName(fields_.category.c_str()));
    // An adopted view gets back the properties CheckName read from it; those in customProperties_
    // do not reach it.
    AllowRefusal(view_->SetCustomProperties(adopted_ != nullptr ? adoptedProperties_ : customProperties_));
}
