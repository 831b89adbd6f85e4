/*
 * Imports public class views and composite views through ShouldCopy, ChooseCopyLibrary and
 * FillNewItem, stopping when no library is given. Class views differ in two ways: node views are
 * turned away first, and the helpers get a qualified name to show.
 */
#include "import/importmerges.h"
#include "import/importstep.h"
#include "import/importsteps.h"
#include "import/importviewcopies.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <string>

namespace {

constexpr ImportStepTexts kClassViewTexts{L"View", L"Copying Class View %ls\n",
                                          L"No writeable library to copy Class View %ls to.\n"};
constexpr ImportStepTexts kCompositeViewTexts{L"Composite", L"Copying Composite View %ls\n",
                                              L"No writeable library to copy Composite View %ls to.\n"};

} // namespace

void ImportClassView(const ImportContext& context, CVXClassStore& target, const CCSClassView& source)
{
    // The primary definition is tested here although ShouldCopy follows, because its
    // ParentViewGUID is read in the same condition.
    if (source.GetPrimaryDefinition() == nullptr || !source.GetPrimaryDefinition()->ParentViewGUID.IsNull()) return;
    if (!ShouldCopy(context, target, source, kClassViewTexts.tag, MergeClassView)) return;
    // The qualified name goes to the two helpers that take the texts; the new view itself is
    // created under its plain name.
    const std::wstring shownName = source.GetQualifiedName();
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kClassViewTexts, shownName);
    if (library == nullptr) return;
    FillNewItem(target.NewClassView(source.GetName(), library), source, CopyClassView, kClassViewTexts, shownName);
}

void ImportCompositeView(const ImportContext& context, CVXClassStore& target, const CCSCompositeView& source)
{
    if (!ShouldCopy(context, target, source, kCompositeViewTexts.tag, MergeCompositeView)) return;
    COMVXClassLibrary* library = ChooseCopyLibrary(target, source, kCompositeViewTexts, source.GetName());
    if (library == nullptr) return;
    FillNewItem(target.NewCompositeView(source.GetName(), library), source, CopyCompositeView, kCompositeViewTexts,
                source.GetName());
}
