#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "import/importcopies.h"
#include "import/importmerges.h"
#include "import/importstep.h"
#include "import/importsteps.h"
#include "viewsunits/csenumeration.h"

namespace {

constexpr ImportStepTexts kEnumerationTexts{L"Enum", L"Copying Enumeration %ls\n",
                                            L"No writeable library to copy Enumeration %ls to.\n"};
constexpr ImportStepTexts kClassTexts{L"Class", L"Copying class %ls\n", L"No writeable library to copy class %ls to.\n"};
constexpr ImportStepTexts kAssociationTexts{L"Assoc", L"Copying Association %ls\n",
                                            L"No writeable library to copy Association %ls to.\n"};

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
    FillNewItem(target.NewClass(source.GetName(), library), source, CopyClass, kClassTexts, source.GetName());
}

void ImportAssociation(const ImportContext& context, CVXClassStore& target, const CCSAssociation& source)
{
    if (!ShouldCopy(context, target, source, kAssociationTexts.tag, MergeAssociation)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kAssociationTexts, source.GetName());
    if (library == nullptr) return;
    FillNewItem(target.NewAssociation(source.GetName(), library), source, CopyAssociation, kAssociationTexts,
                source.GetName());
}
