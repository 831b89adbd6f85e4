/*
 * Holds the state and the decisions of the association dialog apart from its widgets. The
 * constructor copies an existing association into opening_, disciplines_, roleClasses_ and
 * roleProperties_; the last three can then be changed while the dialog is open. The store stays
 * untouched until Commit, which checks the texts and the name, makes the association if there is
 * none, renames it and then writes the roles and the descriptive data. A refusal up to and
 * including the rename ends Commit, while a later one goes to the callback and the remaining
 * writes continue.
 */
#include "dialogs/classdlg/associationdlgrules.h"

#include "classstore/csassociation.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/hresult.h"

#include <cwctype>

namespace {

std::wstring AssociationDlgText(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// Must run straight after the setter, while the reason on the thread is still that setter's own.
void ReportAssociationRefusal(EditResult result, const std::function<void()>& onRefusal)
{
    if (result == EditResult::Refused) onRefusal();
}

} // namespace

int AssociationMultiplicityIndex(const wchar_t* multiplicity)
{
    if (multiplicity == nullptr) return 1;
    const wchar_t* at = multiplicity;
    while (std::iswspace(static_cast<std::wint_t>(*at))) ++at;
    if (*at == L'+' || *at == L'-') ++at;
    // One nonzero digit settles the value, so nothing is converted and a long number cannot
    // overflow: "10" returns 0 at its first digit and "007" at its last, while "", "-0" and "n"
    // run through to 1.
    for (; *at >= L'0' && *at <= L'9'; ++at) {
        if (*at != L'0') return 0;
    }
    return 1;
}

// Any index but 1 gives "1", also the -1 of a combo box without a selection.
const wchar_t* AssociationMultiplicityText(int index) { return index == 1 ? L"n" : L"1"; }

std::wstring JoinDisciplines(const std::vector<std::wstring>& disciplines)
{
    std::wstring text;
    for (const std::wstring& name : disciplines) {
        // Tests the text built so far, so {"A", "B"} gives "A, B" with no leading separator.
        if (!text.empty()) text += L", ";
        text += name;
    }
    return text;
}

AssociationDlgRules::AssociationDlgRules(CVXClassStore& store, CCSAssociation* item, COMVXClassLibrary* library)
    : store_(store), item_(item), library_(library), isNew_(item == nullptr)
{
    // A new association keeps the default flags_ and empty opening fields.
    if (!isNew_) LoadExisting();
}

void AssociationDlgRules::LoadExisting()
{
    const bool writable = item_->AreAllDefinitionsWritable();
    flags_ = {.editable = writable, .fullyWritable = writable};
    opening_.name = AssociationDlgText(item_->GetName());
    opening_.category = AssociationDlgText(item_->GetCategoryName());
    OwnedStringArray disciplines;
    item_->GetDisciplines(disciplines);
    for (const OwnedString& name : disciplines) disciplines_.emplace_back(name.view());
    for (int index = 0; index < 2; ++index) {
        const COMRole* role = item_->GetRole(index);
        // A missing role keeps the defaults: empty texts, multiplicity index 0 and classGiven_
        // false.
        if (role == nullptr) continue;
        AssociationRoleFields& fields = opening_.roles[Role(index)];
        fields.name = std::wstring(role->Name.view());
        fields.className = std::wstring(role->ClassName.view());
        fields.description = std::wstring(role->Description.view());
        fields.multiplicity = AssociationMultiplicityIndex(role->Multiplicity.c_str());
        roleProperties_[Role(index)] = role->CustomProperties;
        roleClasses_[Role(index)] = fields.className;
        classGiven_[Role(index)] = !fields.className.empty();
    }
}

std::wstring AssociationDlgRules::Caption() const
{
    return CaptionWithSuffix(kAssociationDlgCaption, flags_, CaptionSuffixes::ReadOnly);
}

bool AssociationDlgRules::OkEnabled(std::wstring_view name) const
{
    return flags_.fullyWritable && OkFollowsName(name);
}

void AssociationDlgRules::SetRoleClass(int role, std::wstring_view className)
{
    roleClasses_[Role(role)] = std::wstring(className);
    classGiven_[Role(role)] = true;
}

bool AssociationDlgRules::RoleClassMissing(int role) const { return !isNew_ && !classGiven_[Role(role)]; }

AssociationDlgOutcome AssociationDlgRules::Commit(const AssociationDlgFields& entered,
                                                  const std::function<void()>& onRefusal)
{
    // Runs before the store is touched, so unstorable text leaves no half-written association.
    if (HoldsUnstorableText(entered)) return AssociationDlgOutcome::Refused;
    if (NeedsDuplicateCheck(isNew_, entered.name, opening_.name)) {
        const CCSAssociation* holder = store_.FindItem<CCSAssociation>(entered.name.c_str());
        // item_ is null for a new association, so any holder of the name counts; an existing one
        // may find itself.
        if (holder != nullptr && holder != item_) return AssociationDlgOutcome::Duplicate;
    }
    if (isNew_) {
        CCSAssociation* made = store_.NewAssociation(entered.name.c_str(), library_);
        if (made == nullptr) return AssociationDlgOutcome::Refused;
        // From here on the association is treated as an existing one. If the rename below is
        // refused and the dialog stays open, the next OK writes to this one instead of making a
        // second.
        item_ = made;
        isNew_ = false;
    }
    if (!item_->AreAllDefinitionsWritable()) return AssociationDlgOutcome::Written;
    if (Failed(item_->SetName(entered.name.c_str()))) return AssociationDlgOutcome::Refused;
    WriteRoles(entered, onRefusal);
    WriteDescriptive(entered, onRefusal);
    return AssociationDlgOutcome::Written;
}

bool AssociationDlgRules::HoldsUnstorableText(const AssociationDlgFields& entered) const
{
    if (RefuseUnstorableText({entered.name, entered.category}) || RefuseUnstorableText(disciplines_)) return true;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const AssociationRoleFields& role = entered.roles[slot];
        // Checks the class from roleClasses_, since WriteRoles stores that one and not entered's.
        if (RefuseUnstorableText({role.name, roleClasses_[slot], role.description}) ||
            RefuseUnstorableText(roleProperties_[slot])) {
            return true;
        }
    }
    return false;
}

// A role class that names no class is left as it is, without a word: the
// red class edit told the user so.
void AssociationDlgRules::WriteRoles(const AssociationDlgFields& entered, const std::function<void()>& onRefusal)
{
    for (int index = 0; index < 2; ++index) {
        const AssociationRoleFields& role = entered.roles[Role(index)];
        ReportAssociationRefusal(item_->SetRoleName(index, role.name.c_str()), onRefusal);
        AllowRefusal(item_->SetRoleClassName(index, roleClasses_[Role(index)].c_str()));
        ReportAssociationRefusal(item_->SetRoleMultiplicity(index, AssociationMultiplicityText(role.multiplicity)),
                                 onRefusal);
    }
}

void AssociationDlgRules::WriteDescriptive(const AssociationDlgFields& entered, const std::function<void()>& onRefusal)
{
    ReportAssociationRefusal(item_->SetCategoryName(entered.category.c_str()), onRefusal);
    store_.AddCategoryName(entered.category.c_str());
    OwnedStringArray disciplines;
    for (const std::wstring& name : disciplines_) disciplines.Add(OwnedString(name));
    ReportAssociationRefusal(item_->SetDisciplines(disciplines), onRefusal);
    for (int index = 0; index < 2; ++index) {
        const std::size_t slot = Role(index);
        ReportAssociationRefusal(item_->SetRoleDescription(index, entered.roles[slot].description.c_str()), onRefusal);
        ReportAssociationRefusal(item_->SetRoleCustomProperties(index, roleProperties_[slot]), onRefusal);
    }
}
