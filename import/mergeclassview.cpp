#include "import/importcontext.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"
#include "import/importviewcopies.h"

#include "globalinclude/textref.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The node view that a node attribute holds; null for any other attribute.
const CCSClassView* NodeViewOf(const CCSClassViewAttribute& attribute)
{
    if (attribute.GetDataType() != AttributeTypeObject) return nullptr;
    const CCSClassView* view = attribute.GetReferencedClassView();
    return view != nullptr && view->HasParentView() ? view : nullptr;
}

// One merge of a view with the node views below it. The source views being
// merged are remembered, so that node links that lead back to one of them (a
// malformed file can make a ring) end instead of merging without end.
class ClassViewMerge {
public:
    explicit ClassViewMerge(const ImportContext& context) : context_(context) {}

    void Merge(const CCSClassView& source, CCSClassView& target)
    {
        if (std::find(merging_.begin(), merging_.end(), &source) != merging_.end()) return;
        merging_.push_back(&source);
        ImportCommonProperties(context_, source, target);
        const std::wstring name = target.GetQualifiedName();
        LogMergeChange(L"Checking attributes of Class View %ls...\n", name);
        std::vector<CCSClassViewAttribute*> attributes;
        source.GetAttributes(attributes);
        for (const CCSClassViewAttribute* attribute : attributes) MergeMember(source, target, name, *attribute);
        LogMergeChange(L"Checking attributes of Class View %ls...complete\n", name);
        merging_.pop_back();
    }

private:
    // A node view is keyed by its name, the text of its GUID.
    void MergeMember(const CCSClassView& source, CCSClassView& target, const std::wstring& targetName,
                     const CCSClassViewAttribute& attribute)
    {
        if (context_.IsSkipped(L"ViewAttr", TextRef(source.GetName()).view(), TextRef(attribute.GetName()).view())) {
            return;
        }
        if (CCSClassViewAttribute* held = target.FindAttribute(attribute.GetName())) {
            MergeAttribute(attribute, *held);
            return;
        }
        LogMergeChange(L"Adding attribute %ls to Class View %ls\n", attribute.GetName(), targetName);
        if (!GetExtensionForImport(source, target)) return;
        if (CCSClassViewAttribute* made = target.AppendAttribute(attribute.GetName())) {
            CopyClassViewAttribute(attribute, *made);
        }
    }

    // Data other than the common properties stays as the target has it; an
    // attribute of another type is only reported.
    void MergeAttribute(const CCSClassViewAttribute& source, CCSClassViewAttribute& target)
    {
        if (source.GetDataType() != target.GetDataType()) {
            LogMergeRefusal(L"Data type for Class View attribute %ls does not match\n", source.GetName());
            return;
        }
        ImportCommonProperties(context_, source, target);
        const CCSClassView* node = NodeViewOf(source);
        CCSClassView* heldView = node != nullptr ? target.GetReferencedClassView() : nullptr;
        if (heldView != nullptr) Merge(*node, *heldView);
    }

    const ImportContext& context_;
    std::vector<const CCSClassView*> merging_;
};

} // namespace

void MergeClassView(const ImportContext& context, const CCSClassView& source, CCSClassView& target)
{
    ClassViewMerge(context).Merge(source, target);
}
