/*
 * Imports enumerations, classes and associations by one shared sequence: ShouldCopy, given the
 * merge function, tells whether a new item is needed, ChooseCopyLibrary picks its library, and
 * FillNewItem fills the item just made. A null library ends the step. Classes and associations are
 * tied together, because a class copy must know which role attributes a later association copy
 * will bring.
 */
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "import/importcopies.h"
#include "import/importmerges.h"
#include "import/importstep.h"
#include "import/importsteps.h"
#include "viewsunits/csenumeration.h"

namespace {

// The first text is the kind under which the context is asked about skipping; the other two are
// log formats that each take the item's name.
constexpr ImportStepTexts kEnumerationTexts{L"Enum", L"Copying Enumeration %ls\n",
                                            L"No writeable library to copy Enumeration %ls to.\n"};
constexpr ImportStepTexts kClassTexts{L"Class", L"Copying class %ls\n", L"No writeable library to copy class %ls to.\n"};
constexpr ImportStepTexts kAssociationTexts{L"Assoc", L"Copying Association %ls\n",
                                            L"No writeable library to copy Association %ls to.\n"};

// The walk copies the associations after the classes, and a copied
// association gives its role classes their role attributes: a class copy
// that took them too would define each twice.
bool IsCopiedLater(const ImportContext& context, const CVXClassStore& target, const CCSClassAttribute& role)
{
    // The role must have an association, since it is used without a null test.
    const CCSAssociation* association = role.GetAssociation();
    const wchar_t* name = association->GetName();
    // These are the conditions under which ImportAssociation makes a new item. If the target
    // already holds the association, it is merged instead, and the class copy has to keep the
    // attribute. The lookup sees the target as it stands now, so classes must be imported before
    // associations.
    return association->GetPrimaryDefinition() != nullptr && name != nullptr &&
           !context.IsSkipped(kAssociationTexts.tag, name) && target.FindItem<CCSAssociation>(name) == nullptr;
}

} // namespace

void ImportEnumeration(const ImportContext& context, CVXClassStore& target, const CCSEnumeration& source)
{
    if (!ShouldCopy(context, target, source, kEnumerationTexts.tag, MergeEnumeration)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kEnumerationTexts, source.GetName());
    if (library == nullptr) return;
    FillNewItem(target.NewEnumeration(source.GetName(), library), source, CopyEnumeration, kEnumerationTexts,
                source.GetName());
}

void ImportClass(const ImportContext& context, CVXClassStore& target, const CCSClass& source)
{
    if (!ShouldCopy(context, target, source, kClassTexts.tag, MergeClass)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kClassTexts, source.GetName());
    if (library == nullptr) return;
    // A role attribute of an association the walk skips or merges stays an
    // Object attribute of the copy.
    const auto copy = [&](const CCSClass& from, CCSClass& to) {
        // True marks a role attribute that no later association copy will define, hence the
        // negation.
        CopyClass(from, to, [&](const CCSClassAttribute& role) { return !IsCopiedLater(context, target, role); });
    };
    FillNewItem(target.NewClass(source.GetName(), library), source, copy, kClassTexts, source.GetName());
}

void ImportAssociation(const ImportContext& context, CVXClassStore& target, const CCSAssociation& source)
{
    if (!ShouldCopy(context, target, source, kAssociationTexts.tag, MergeAssociation)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kAssociationTexts, source.GetName());
    if (library == nullptr) return;
    FillNewItem(target.NewAssociation(source.GetName(), library), source, CopyAssociation, kAssociationTexts,
                source.GetName());
}
