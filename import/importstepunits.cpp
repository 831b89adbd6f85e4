/*
 * Imports unit sets and quantity types through ShouldCopy, ChooseCopyLibrary and FillNewItem. A
 * quantity type that is not a base type takes one more step: its base is looked up in the target
 * store, because the new type is made over an item of that store. Base types therefore have to
 * reach the target before the types derived from them.
 */
#include "import/importcopies.h"
#include "import/importmerges.h"
#include "import/importstep.h"
#include "import/importsteps.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

namespace {

constexpr ImportStepTexts kUnitSetTexts{L"UnitSet", L"Copying Unit Set %ls\n",
                                        L"No writeable library to copy Unit Set %ls to.\n"};
constexpr ImportStepTexts kQuantityTypeTexts{L"Quantity", L"Copying Quantity Type %ls\n",
                                             L"No writeable library to copy Quantity Type %ls to.\n"};

// The base type a derived type is made over: the target's type of the base
// name, when that is a base type itself; null after a severity 3 line.
const CCSQuantityType* FindTargetBaseType(const CVXClassStore& target, const CCSQuantityType& source)
{
    // An absent type and one that is itself derived end the same way, with the same warning and
    // null.
    const wchar_t* baseName = source.GetBaseTypeName();
    const CCSQuantityType* base = target.FindQuantityType(baseName);
    if (base != nullptr && base->IsBaseType()) return base;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning,
                                        L"%ls is not a valid Base Quantity Type for Quantity Type %ls\n", baseName,
                                        source.GetName());
    return nullptr;
}

} // namespace

void ImportUnitSet(const ImportContext& context, CVXClassStore& target, const CCSUnitSet& source)
{
    // A unit set already in the target goes through ImportCommonProperties, not through
    // CopyUnitSet.
    if (!ShouldCopy(context, target, source, kUnitSetTexts.tag, ImportCommonProperties<CCSUnitSet>)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kUnitSetTexts, source.GetName());
    if (library == nullptr) return;
    FillNewItem(target.NewUnitSet(source.GetName(), library), source, CopyUnitSet, kUnitSetTexts, source.GetName());
}

void ImportQuantityType(const ImportContext& context, CVXClassStore& target, const CCSQuantityType& source)
{
    if (!ShouldCopy(context, target, source, kQuantityTypeTexts.tag, MergeQuantityType)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kQuantityTypeTexts, source.GetName());
    if (library == nullptr) return;
    const CCSQuantityType* base = nullptr;
    // The base is looked for last, so its warning appears just for a type that is neither skipped
    // nor merged and has a library. For a base type the pointer stays null and is passed on as
    // such.
    if (!source.IsBaseType()) {
        base = FindTargetBaseType(target, source);
        if (base == nullptr) return;
    }
    FillNewItem(target.NewQuantityType(source.GetName(), base, library), source, CopyQuantityType,
                kQuantityTypeTexts, source.GetName());
}
