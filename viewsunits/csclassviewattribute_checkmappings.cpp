/*
 * Compares the attribute with the composite view attributes that the bindings of its view map it
 * to. CheckMappings walks the bindings, resolves the composite view and then the mapped attribute,
 * and passes the pair to CheckLink. That compares multiplicity, quantity types and data types,
 * with the forced flag deciding how much is looked at. Findings go through a LinkReport made for
 * the one mapping, which holds the location and names they share.
 */
#include "viewsunits/csclassviewattribute.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/checkmessages.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csquantitytype.h"

#include <optional>
#include <vector>

namespace {

constexpr std::int32_t kLinkColumn = 9;

// The pairs of different types that a forced check lets pass with a warning;
// every other pair of different types is inconsistent.
struct TypePairFinding {
    // The class view attribute's type; linked is the composite view attribute's. The lookup
    // compares them in this order, so the table lists five combinations in both directions, such
    // as Integer to Real and Real to Integer, with an id for either.
    AttributeType own;
    AttributeType linked;
    CheckMessageId id;
};

constexpr TypePairFinding kTolerableTypePairs[] = {
    {AttributeTypeBoolean, AttributeTypeEnumeration, CheckMessageId::BooleanViewAttributeLinkedToEnumeration},
    {AttributeTypeBoolean, AttributeTypeInteger, CheckMessageId::BooleanViewAttributeLinkedToInteger},
    {AttributeTypeBoolean, AttributeTypeString, CheckMessageId::BooleanViewAttributeLinkedToString},
    {AttributeTypeEnumeration, AttributeTypeBoolean, CheckMessageId::EnumerationViewAttributeLinkedToBoolean},
    {AttributeTypeEnumeration, AttributeTypeString, CheckMessageId::EnumerationViewAttributeLinkedToString},
    {AttributeTypeInteger, AttributeTypeBoolean, CheckMessageId::IntegerViewAttributeLinkedToBoolean},
    {AttributeTypeInteger, AttributeTypeReal, CheckMessageId::IntegerViewAttributeLinkedToReal},
    {AttributeTypeReal, AttributeTypeInteger, CheckMessageId::RealViewAttributeLinkedToInteger},
    {AttributeTypeString, AttributeTypeBoolean, CheckMessageId::StringViewAttributeLinkedToBoolean},
    {AttributeTypeString, AttributeTypeEnumeration, CheckMessageId::StringViewAttributeLinkedToEnumeration},
};

const CCSQuantityType* FindQuantityType(const CVXClassStore* store, const wchar_t* name)
{
    return store != nullptr && !IsEmptyText(name) ? store->FindQuantityType(name) : nullptr;
}

// The attribute's quantity type stands on another base type than the linked
// one's; a missing linked quantity type has no base type name.
bool QuantityTypesDisagree(const CCSClassViewAttribute& own, const CCSCompositeViewAttribute& linked)
{
    // Both names are looked up in the store of the class view attribute.
    const CVXClassStore* store = own.GetClassStore();
    const CCSQuantityType* ownType = FindQuantityType(store, own.GetQuantityType());
    // With no quantity type of its own, or one the store lacks, there is nothing to compare.
    // CheckType reports a missing one.
    if (ownType == nullptr) return false;
    const CCSQuantityType* linkedType = FindQuantityType(store, linked.GetQuantityType());
    const wchar_t* linkedBase = linkedType != nullptr ? linkedType->GetBaseTypeName() : nullptr;
    // Only the base type names count: two differently named quantity types agree when they share a
    // base type, whatever its case.
    return !StringEqualNoCase(ownType->GetBaseTypeName(), linkedBase);
}

const wchar_t* LinkedEnumName(const CCSCompositeViewAttribute& linked)
{
    const COMCompositeViewAttribute* primary = linked.GetPrimaryDefinition();
    // Null without a primary, so the comparison is then made against no name.
    return primary != nullptr ? primary->EnumName.c_str() : nullptr;
}

// A node attribute leads to a class view that the linked class must be bound
// to; nothing is said when either is missing, as the type checks report that.
bool LinkedClassLacksView(const CCSClassViewAttribute& own, const CCSCompositeViewAttribute& linked)
{
    const CCSClass* linkedClass = linked.GetTypeClass();
    const CCSClassView* view = own.GetReferencedClassView();
    return linkedClass != nullptr && view != nullptr && !linkedClass->MatchesClassViewBinding(view);
}

// Real against Real finds nothing here: its quantity types are compared
// whether or not the check is forced, and once is enough.
std::optional<CheckMessageId> SameTypeFinding(const CCSClassViewAttribute& own, const CCSCompositeViewAttribute& linked)
{
    // Called once both types are known to be equal, so the own type alone picks the comparison.
    switch (own.GetDataType()) {
    case AttributeTypeEnumeration:
        if (StringEqualNoCase(own.GetEnumName(), LinkedEnumName(linked))) return std::nullopt;
        return CheckMessageId::ViewAttributeLinkedToOtherEnumeration;
    case AttributeTypeObject:
        if (!LinkedClassLacksView(own, linked)) return std::nullopt;
        return CheckMessageId::LinkedClassLacksClassView;
    default: return std::nullopt;
    }
}

std::optional<CheckMessageId> TypeFinding(const CCSClassViewAttribute& own, const CCSCompositeViewAttribute& linked)
{
    const AttributeType ownType = own.GetDataType();
    const AttributeType linkedType = linked.GetDataType();
    // CheckType already reports an unset type. A linked type that is not set has no such exit:
    // Real against it matches no table entry and ends as inconsistent.
    if (ownType == AttributeTypeNotSet) return std::nullopt;
    if (ownType == linkedType) return SameTypeFinding(own, linked);
    for (const TypePairFinding& pair : kTolerableTypePairs) {
        if (pair.own == ownType && pair.linked == linkedType) return pair.id;
    }
    return CheckMessageId::LinkedTypesInconsistent;
}

// The findings of one mapping, at the link column, naming the composite view
// and its attribute; warnings only when they are shown.
class LinkReport {
public:
    // Keeps references and bare pointers, not copies, so the list, the attribute and both names
    // must outlive the report. The composite name may be null when the binding has no primary.
    LinkReport(CReportInfo& list, bool showWarnings, const CCSClassViewAttribute& own, const wchar_t* compositeName,
               const wchar_t* mappedName)
        : list_(list), showWarnings_(showWarnings), own_(own), compositeName_(compositeName), mappedName_(mappedName)
    {
        own.GetLocation(location_, kLinkColumn);
    }

    void Add(CheckMessageId id) const
    {
        const CheckMessage* message = FindCheckMessage(id);
        // Severity comes from the message table. An id without an entry there is still reported,
        // as only a known warning can be held back.
        if (message != nullptr && message->severity == ReportSeverity::Warning && !showWarnings_) return;
        list_.AddReport(id, location_, own_.GetName(), compositeName_, mappedName_);
    }
    void AddCompositeMissing() const
    {
        // Goes to the list directly, without the warning filter of Add, and leaves out the mapped
        // name because there is no composite view to find it in.
        list_.AddReport(CheckMessageId::LinkedCompositeMissing, location_, own_.GetName(), compositeName_);
    }
    void AddQuantityTypesDisagree() const
    {
        list_.AddReport(CheckMessageId::LinkedQuantityTypesInconsistent, location_, own_.GetName(), own_.GetName());
    }

private:
    CReportInfo& list_;
    bool showWarnings_;
    const CCSClassViewAttribute& own_;
    const wchar_t* compositeName_;
    const wchar_t* mappedName_;
    CLocationObject location_;
};

void CheckMultiplicity(const LinkReport& report, const CCSClassViewAttribute& own,
                       const CCSCompositeViewAttribute& linked)
{
    // Only "n", in either case, makes a vector; "1" or any other text counts as scalar. The two
    // tests below exclude each other, so a mapping gets at most one of these reports.
    const bool vector = StringEqualNoCase(own.GetMultiplicity(), L"n");
    if (!vector && !linked.IsScalar()) report.Add(CheckMessageId::ScalarLinkedToVector);
    if (vector && linked.IsScalar()) report.Add(CheckMessageId::VectorLinkedToScalar);
}

void CheckLink(const LinkReport& report, const CCSClassViewAttribute& own, const CCSCompositeViewAttribute& linked,
               bool force)
{
    if (force) CheckMultiplicity(report, own, linked);
    const bool bothReal = own.GetDataType() == AttributeTypeReal && linked.GetDataType() == AttributeTypeReal;
    // Stands before the exit for unforced checks because it must run in both modes. Unforced, an
    // Integer linked to a Real gives nothing, while two Reals on different base types are still
    // reported.
    if (bothReal && QuantityTypesDisagree(own, linked)) report.AddQuantityTypesDisagree();
    if (!force) return;
    if (const std::optional<CheckMessageId> finding = TypeFinding(own, linked)) report.Add(*finding);
}

} // namespace

// A mapping whose composite view or composite attribute is gone is reported
// only when forced: deleting either takes its mappings along.
void CCSClassViewAttribute::CheckMappings(CReportInfo& list, bool showWarnings, const COMVXClassLibrary*,
                                          bool force) const
{
    if (view_ == nullptr) return;
    std::vector<CCSClassViewBinding*> bindings;
    view_->GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) {
        // Mappings are looked up by the effective name, so a rename that left them behind would
        // make this binding look as if it did not map the attribute. Null means no mapping, which
        // is no finding.
        const wchar_t* mappedName = binding->GetMappedCompositeAttribute(GetName());
        if (mappedName == nullptr) continue;
        const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        // Taken from the definition rather than from the composite view, so the name is still
        // there to report when that view cannot be found.
        const wchar_t* compositeName = primary != nullptr ? primary->CompositeName.c_str() : nullptr;
        const LinkReport report(list, showWarnings, *this, compositeName, mappedName);
        const CCSCompositeView* compositeView = binding->GetCompositeView();
        if (compositeView == nullptr) {
            if (force) report.AddCompositeMissing();
            // Moves on to the next binding, as one broken mapping says nothing about the others.
            continue;
        }
        const CCSCompositeViewAttribute* linked = compositeView->FindAttribute(mappedName);
        if (linked == nullptr) {
            if (force) report.Add(CheckMessageId::LinkedCompositeAttributeMissing);
            continue;
        }
        CheckLink(report, *this, *linked, force);
    }
}
