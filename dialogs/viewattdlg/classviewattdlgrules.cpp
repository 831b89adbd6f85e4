/*
 * Holds the edited copy of one class view attribute and writes back what differs. Load fills
 * fields_ and the type-related state, Select changes that state through a chooser or puts it back
 * on a cancel, and Commit compares each value with the attribute before writing it. Two rights
 * steer this: allEditable_ opens the name, type and multiplicity, while editable_ opens the rest.
 * quantityType_, unitEntries_, select_ and units_ hang on the chosen type and must change together
 * with it.
 */
#include "dialogs/viewattdlg/classviewattdlgrules.h"

#include "classstore/custompropertyedits.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "forms/classviewform/classviewlinkclass.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/csquantitytype.h"

#include <algorithm>

namespace {

std::wstring CvaText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

bool CvaDiffersNoCase(std::wstring_view entered, const wchar_t* current)
{
    // Case does not count as a change: "LENGTH" entered over "length" is equal, so the caller
    // writes nothing.
    return !vx::EqualNoCase(entered, TextRef(current).view());
}

// The first entry that begins with the text, as a list selects by a prefix.
std::wstring CvaEntryStartingWith(const std::vector<std::wstring>& entries, std::wstring_view text)
{
    // FillUnitEntries sorts the entries, so an exact match comes before longer ones: "m" in {"ft",
    // "m", "mm"} finds "m", and without that entry "mm". No match gives an empty text.
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [text](const std::wstring& entry) { return vx::StartsWithNoCase(entry, text); });
    return at != entries.end() ? *at : std::wstring();
}

// A write whose refusal the user sees; the later writes go on.
void CvaReport(EditResult result, const std::function<void()>& onRefused)
{
    // Other results pass without a word, and an empty callback is allowed.
    if (result == EditResult::Refused && onRefused) onRefused();
}

} // namespace

// The rights are read once here, so what the dialog enables and what Commit writes follow the same
// answer.
ClassViewAttDlgRules::ClassViewAttDlgRules(CCSClassViewAttribute& attribute, CVXClassStore& store)
    : attribute_(attribute), store_(store), editable_(attribute.CanEdit()),
      allEditable_(attribute.AllDefinitionsEditable())
{
    Load();
}

void ClassViewAttDlgRules::Load()
{
    fields_.name = CvaText(attribute_.GetName());
    fields_.displayName = CvaText(attribute_.GetDisplayName());
    fields_.description = CvaText(attribute_.GetDescription());
    fields_.helpText = CvaText(attribute_.GetHelpText());
    // A stored "N" is the same choice as "n": reading it as "1" would make OK
    // rewrite it.
    fields_.many = IsMultiplicityMany(attribute_.GetMultiplicity());
    link_ = LoadLink();

    AttributeType type = attribute_.GetDataType();
    // An attribute without a type is shown as String. The stored value still differs from that, so
    // OK on a fully editable attribute writes String.
    if (type == AttributeTypeNotSet) type = AttributeTypeString;
    // The list has no Object: a node or reference shows no type.
    fields_.typeText = type == AttributeTypeObject ? std::wstring() : DataTypeText(type);
    if (type == AttributeTypeEnumeration) {
        const COMClassViewAttribute* primary = attribute_.GetPrimaryDefinition();
        // The enumeration's name is read from the primary definition; without one the detail stays
        // empty.
        if (primary != nullptr) fields_.detail = CvaText(primary->EnumName.c_str());
        select_ = true;
    }
    quantityType_ = CvaText(attribute_.GetQuantityType());
    fields_.units = CvaText(attribute_.GetUnits());
    // Runs after the enumeration's part, so a quantity type, where there is one, decides the
    // detail text.
    if (!quantityType_.empty()) {
        fields_.detail = quantityType_;
        FillUnitEntries(quantityType_);
    }
    if (type == AttributeTypeReal) select_ = true;
    fields_.category = CvaText(attribute_.GetCategoryName());
    attribute_.GetCustomProperties(customProperties_);
    // Remembers the type last settled on. Select needs it, because ReadControls has put the new
    // pick into fields_ by the time Select runs.
    shownType_ = fields_.typeText;
}

std::wstring ClassViewAttDlgRules::LoadLink() const
{
    CCSClassView* view = attribute_.GetClassView();
    return view != nullptr ? LinkTextFor(attribute_, GetLinkClassName(*view)) : std::wstring();
}

// The units list is sorted without regard to case, as the list shows it.
void ClassViewAttDlgRules::FillUnitEntries(const std::wstring& quantityType)
{
    const CCSQuantityType* found = store_.FindQuantityType(quantityType.c_str());
    // Returns before the list is cleared, so an unknown name leaves the entries as they were.
    if (found == nullptr) return;
    OwnedStringArray order;
    found->GetUOMDisplayOrder(order);
    unitEntries_.clear();
    for (const OwnedString& unit : order) unitEntries_.emplace_back(unit.view());
    std::stable_sort(unitEntries_.begin(), unitEntries_.end(),
                     [](const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b) < 0; });
}

ClassViewAttEnables ClassViewAttDlgRules::Enables() const
{
    return {.structure = allEditable_,
            .select = select_ && allEditable_,
            .units = units_,
            .descriptive = editable_,
            .category = editable_};
}

// Without the right to the structure the name cannot be edited, so it has no say and OK stays
// available.
bool ClassViewAttDlgRules::OkEnabled() const { return !allEditable_ || OkFollowsName(fields_.name); }

ClassViewAttDlgRules::TypeState ClassViewAttDlgRules::SaveTypeState() const
{
    // Copies all the fields, though RestoreTypeState takes back only the type, detail and units.
    return {.fields = fields_, .quantityType = quantityType_, .unitEntries = unitEntries_, .select = select_,
            .units = units_};
}

// Only the type and what hangs on it come back; the texts typed meanwhile stay.
void ClassViewAttDlgRules::RestoreTypeState(const TypeState& state)
{
    fields_.typeText = state.fields.typeText;
    fields_.detail = state.fields.detail;
    fields_.units = state.fields.units;
    quantityType_ = state.quantityType;
    unitEntries_ = state.unitEntries;
    select_ = state.select;
    units_ = state.units;
}

void ClassViewAttDlgRules::Select(IUiDialogs& dialogs, QWidget* parent)
{
    if (!allEditable_) return;
    TypeState before = SaveTypeState();
    // fields_ already holds the new pick, so the snapshot gets the former type. On a change from
    // String to Enumeration, before holds String, and a cancel brings that back.
    before.fields.typeText = shownType_;
    // Cleared only after the snapshot, so a restore brings the old value back. The two choosers
    // raise it again, and other types leave it off.
    select_ = false;
    switch (ParseDataTypeText(fields_.typeText)) {
    case AttributeTypeEnumeration: ChooseEnumeration(dialogs, parent, before); break;
    case AttributeTypeReal: ChooseQuantityType(dialogs, parent, before); break;
    default: ClearTypeDetail(); break;
    }
    // After a restore this is the former type again, so the next pick is compared with what the
    // dialog really shows.
    shownType_ = fields_.typeText;
}

void ClassViewAttDlgRules::ChooseEnumeration(IUiDialogs& dialogs, QWidget* parent, const TypeState& before)
{
    const bool wasEnumeration = ParseDataTypeText(before.fields.typeText) == AttributeTypeEnumeration;
    // The detail is offered as the current choice only if the former type was an enumeration;
    // otherwise it may hold a quantity type's name.
    const std::optional<ItemHandle> chosen =
        dialogs.ChooseItem(ChooseItemKind::Enumeration, wasEnumeration ? fields_.detail : std::wstring(), parent);
    // A handle of another kind, or one that no longer resolves, counts as no choice.
    const CCSBase* enumeration = chosen && chosen->kind == ItemEnumeration ? store_.Resolve(*chosen).item : nullptr;
    // Undoes the pick only if the type changed. When Select was pressed on an existing
    // enumeration, a cancel falls through: the detail stays, and select_, which Select cleared, is
    // raised again.
    if (enumeration == nullptr && fields_.typeText != before.fields.typeText) {
        RestoreTypeState(before);
        return;
    }
    if (enumeration != nullptr) fields_.detail = CvaText(enumeration->GetName());
    units_ = false;
    select_ = true;
    quantityType_.clear();
    fields_.units.clear();
    unitEntries_.clear();
}

void ClassViewAttDlgRules::ChooseQuantityType(IUiDialogs& dialogs, QWidget* parent, const TypeState& before)
{
    const std::optional<std::wstring> chosen = dialogs.ChooseQuantityType(quantityType_, parent);
    // No value means a cancel, while an empty string is an answer, so the two are tested apart. A
    // cancel without a type change goes on to the flags below and keeps the quantity type.
    if (!chosen && fields_.typeText != before.fields.typeText) {
        RestoreTypeState(before);
        return;
    }
    // Choosing the same quantity type again skips this block, so a unit the user has picked is not
    // reset.
    if (chosen && *chosen != quantityType_) {
        quantityType_ = *chosen;
        fields_.detail = *chosen;
        CVXClassStore::AddRecentTypeName(chosen->c_str());
        const CCSQuantityType* found = chosen->empty() ? nullptr : store_.FindQuantityType(chosen->c_str());
        if (found != nullptr) {
            FillUnitEntries(*chosen);
            // Needs the entries just filled, as the new quantity type's first display unit is
            // looked up among them.
            fields_.units = CvaEntryStartingWith(unitEntries_, TextRef(found->GetFirstDisplayUOM()).view());
        }
    }
    units_ = true;
    select_ = true;
}

void ClassViewAttDlgRules::ClearTypeDetail()
{
    // Serves the types without a chooser. select_ is not touched, as Select has already cleared
    // it.
    units_ = false;
    fields_.units.clear();
    fields_.detail.clear();
    quantityType_.clear();
    unitEntries_.clear();
}

void ClassViewAttDlgRules::EditCustomProperties(IUiDialogs& dialogs, QWidget* parent)
{
    std::optional<StringPairMap> edited = dialogs.EditCustomProperties(customProperties_, !editable_, parent);
    // Without a result the earlier properties stay. An edited map is held here until Commit.
    if (edited) customProperties_ = std::move(*edited);
}

bool ClassViewAttDlgRules::Commit(const std::function<void()>& onRefused)
{
    // All texts are checked before the first write, so one that cannot be stored leaves the
    // attribute untouched. The chosen detail, units and quantity type are checked along with the
    // typed texts.
    if (RefuseUnstorableText({fields_.name, fields_.displayName, fields_.description, fields_.helpText,
                              fields_.category, fields_.detail, fields_.units, quantityType_}) ||
        RefuseUnstorableText(customProperties_)) {
        if (onRefused) onRefused();
        return false;
    }
    if (allEditable_) {
        // The name goes first because its refusal alone stops the commit; nothing else has been
        // written by then, so the user can correct it and press OK again.
        if (!CommitName(onRefused)) return false;
        CommitStructure(onRefused);
    }
    // Runs even without the right to the structure, so a partly editable attribute still takes its
    // texts, units, category and properties.
    if (editable_) CommitDescriptive(onRefused);
    return true;
}

// Two attributes of one name would share the bindings' mappings, which a
// rename moves along: a name another attribute of the view has is refused.
bool ClassViewAttDlgRules::CommitName(const std::function<void()>& onRefused)
{
    // An unchanged name, or one that differs only in case, skips the clash test and the rename.
    if (!CvaDiffersNoCase(fields_.name, attribute_.GetName())) return true;
    const CCSClassView* view = attribute_.GetClassView();
    const CCSClassViewAttribute* holder = view != nullptr ? view->FindAttribute(fields_.name.c_str()) : nullptr;
    // Starts as refused, so a clash, which makes no write, ends in the same report as a failed
    // rename.
    EditResult result = EditResult::Refused;
    // The attribute itself does not count as a clash. Without a class view there is nothing to
    // search, and the rename is tried directly.
    if (holder != nullptr && holder != &attribute_) {
        AllowRefusal(RefuseEdit(E_FAIL, kItemNameTaken, ItemKindWithArticle(ItemClassViewAttribute), fields_.name));
    } else {
        result = attribute_.SetName(fields_.name.c_str());
    }
    if (result != EditResult::Refused) return true;
    if (onRefused) onRefused();
    return false;
}

void ClassViewAttDlgRules::CommitStructure(const std::function<void()>& onRefused)
{
    // No entry selected (a node or reference) keeps the type and the view it
    // leads to.
    if (!fields_.typeText.empty()) {
        const AttributeType type = static_cast<AttributeType>(ParseDataTypeText(fields_.typeText));
        if (type != attribute_.GetDataType()) CvaReport(attribute_.SetDataType(type), onRefused);
        if (type == AttributeTypeEnumeration) {
            // Fetched after SetDataType, so the enumeration's name is compared with what that
            // write left behind.
            const COMClassViewAttribute* primary = attribute_.GetPrimaryDefinition();
            const wchar_t* current = primary != nullptr ? primary->EnumName.c_str() : nullptr;
            if (CvaDiffersNoCase(fields_.detail, current)) {
                CvaReport(attribute_.SetEnumName(fields_.detail.c_str()), onRefused);
            }
        }
    }
    const wchar_t* multiplicity = fields_.many ? L"n" : L"1";
    // Compared without case, so a stored "N" already equals "n" and is not rewritten.
    if (CvaDiffersNoCase(multiplicity, attribute_.GetMultiplicity())) {
        CvaReport(attribute_.SetMultiplicity(multiplicity), onRefused);
    }
}

void ClassViewAttDlgRules::CommitDescriptive(const std::function<void()>& onRefused)
{
    if (CvaDiffersNoCase(fields_.units, attribute_.GetUnits())) {
        CvaReport(attribute_.SetUnits(fields_.units.c_str()), onRefused);
    }
    if (CvaDiffersNoCase(fields_.displayName, attribute_.GetDisplayName())) {
        CvaReport(attribute_.SetDisplayName(fields_.displayName.c_str()), onRefused);
    }
    if (CvaDiffersNoCase(fields_.description, attribute_.GetDescription())) {
        CvaReport(attribute_.SetDescription(fields_.description.c_str()), onRefused);
    }
    if (CvaDiffersNoCase(fields_.helpText, attribute_.GetHelpText())) {
        // The help text is assigned on the editable definition itself, so SetModified has to be
        // called by hand here; the other values go through the attribute's setters.
        if (COMClassViewAttribute* definition = attribute_.GetEditableDefinition(true, nullptr, true)) {
            definition->HelpText.Assign(fields_.helpText.c_str());
            definition->SetModified(true);
        }
    }
    if (CvaDiffersNoCase(fields_.category, attribute_.GetCategoryName())) {
        CvaReport(attribute_.SetCategoryName(fields_.category.c_str()), onRefused);
        store_.AddCategoryName(fields_.category.c_str());
    }
    if (CvaDiffersNoCase(quantityType_, attribute_.GetQuantityType())) {
        CvaReport(attribute_.SetQuantityType(quantityType_.c_str()), onRefused);
    }
    StringPairMap effective;
    // Read with the same call that filled customProperties_ in Load, so properties nobody edited
    // compare equal and are not written.
    attribute_.GetCustomProperties(effective);
    if (CustomPropertiesDiffer(customProperties_, effective)) {
        CvaReport(attribute_.SetCustomProperties(customProperties_), onRefused);
    }
}
