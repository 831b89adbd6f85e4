/*
 * Brings into a target class what a source class has beyond it: missing superclasses and
 * attributes are added, while a differing display name attribute or attribute discipline list is
 * replaced. No superclass or attribute is taken away. These steps share one pattern: compare, log
 * the change, ask GetExtensionForImport, and edit only when it agrees, so a part that already
 * matches asks for no extension. MergeClass runs them in turn after the common properties, with
 * the attributes last.
 */
#include "import/importcontext.h"
#include "import/importcopies.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"
#include "import/importskippedmembers.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/disciplinelist.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <algorithm>
#include <vector>

namespace {

// With regard to case on purpose: "Pump" and "pump" may both be listed.
bool ListsSuperclass(const CCSClass& item, const OwnedString& name)
{
    // The names are read afresh at each call, so the test sees what earlier turns of the loop in
    // MergeSuperclasses left in the target.
    OwnedStringArray names;
    item.GetSuperClassNames(names);
    return std::any_of(names.begin(), names.end(),
                       [&name](const OwnedString& listed) { return TextRef(listed).view() == TextRef(name).view(); });
}

void MergeSuperclasses(const ImportContext& context, const CCSClass& source, CCSClass& target)
{
    OwnedStringArray names;
    source.GetSuperClassNames(names);
    for (const OwnedString& name : names) {
        if (ListsSuperclass(target, name) || IsSkippedSuperclass(context, target, name.c_str())) continue;
        LogMergeChange(L"Adding superclass %ls to class %ls\n", name, target.GetName());
        // The log line comes before the extension is asked for, so it appears even when none is
        // given and the target stays unchanged.
        if (GetExtensionForImport(source, target)) AllowRefusal(target.AddSuperClassName(name.c_str()));
    }
}

void MergeDisplayNameAttribute(const CCSClass& source, CCSClass& target)
{
    const wchar_t* wanted = source.GetDisplayNameAttribute();
    // A source that names no display attribute leaves the target's alone. Names that differ only
    // in case count as equal: "Tag" against "TAG" changes nothing.
    if (IsEmptyText(wanted) || vx::EqualNoCase(wanted, TextRef(target.GetDisplayNameAttribute()).view())) return;
    LogMergeChange(L"Overriding Display Name Attribute for class %ls\n", target.GetName());
    if (GetExtensionForImport(source, target)) AllowRefusal(target.SetDisplayNameAttribute(wanted));
}

// Type, multiplicity and the other data of an attribute both have stay as
// the target has them.
void MergeAttribute(const ImportContext& context, const CCSClassAttribute& source, CCSClassAttribute& target)
{
    ImportCommonProperties(context, source, target);
    OwnedStringArray wanted;
    source.GetDisciplines(wanted);
    OwnedStringArray held;
    target.GetDisciplines(held);
    // The list is replaced as a whole, not joined: a target with A and B and a source with B and C
    // ends with B and C.
    if (SameDisciplines(wanted, held)) return;
    LogMergeChange(L"Overriding the disciplines for attribute %ls\n", target.GetName());
    if (GetExtensionForImport(source, target)) AllowRefusal(target.SetDisciplines(wanted));
}

void AddAttribute(const CCSClass& source, CCSClass& target, const CCSClassAttribute& attribute)
{
    LogMergeChange(L"Adding attribute %ls to class %ls\n", attribute.GetName(), target.GetName());
    if (!GetExtensionForImport(source, target)) return;
    // The attribute is first made with its name alone and then filled from the source; when the
    // append gives null there is nothing to fill.
    if (CCSClassAttribute* made = target.AppendAttribute(attribute.GetName())) CopyClassAttribute(attribute, *made);
}

// The source's role attributes come with its associations; the target's
// count as its attributes all the same.
void MergeAttributes(const ImportContext& context, const CCSClass& source, CCSClass& target)
{
    std::vector<CCSClassAttribute*> attributes;
    source.GetLocalAttributes(attributes);
    for (const CCSClassAttribute* attribute : attributes) {
        if (attribute->IsRoleAttribute()) continue;
        // The key is the source's class name with the attribute name. It is tested before the
        // target is searched, so a skipped attribute is neither added nor merged.
        if (context.IsSkipped(L"ClassAttr", TextRef(source.GetName()).view(), TextRef(attribute->GetName()).view())) {
            continue;
        }
        if (CCSClassAttribute* held = target.FindAttribute(attribute->GetName(), true)) {
            MergeAttribute(context, *attribute, *held);
        } else {
            AddAttribute(source, target, *attribute);
        }
    }
}

} // namespace

void MergeClass(const ImportContext& context, const CCSClass& source, CCSClass& target)
{
    ImportCommonProperties(context, source, target);
    MergeSuperclasses(context, source, target);
    MergeDisplayNameAttribute(source, target);
    LogMergeChange(L"Checking attributes of Class %ls...\n", target.GetName());
    MergeAttributes(context, source, target);
    LogMergeChange(L"Checking attributes of Class %ls...complete\n", target.GetName());
}
