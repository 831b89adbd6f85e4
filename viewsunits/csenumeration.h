#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omenumeration.h"

#include <vector>

class CVXClassStore;

// The merged enumeration: every COMEnumeration definition of one name.
class CCSEnumeration final : public CCSItemT<CCSEnumeration, COMEnumeration> {
public:
    explicit CCSEnumeration(CVXClassStore* store) : store_(store) {}

    CSItemType GetType() const override { return ItemEnumeration; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Appends the effective options: the definitions from the last to the
    // first, each with its options in order. An option of a compiled library is
    // left out when one of its name is there already; the options of other
    // libraries are all taken. The options stay owned by their definitions.
    void GetOptions(std::vector<COMOption*>& out) const;

    // An empty extension of the primary at the end of the library's enumerations.
    COMEnumeration* CreateExtension(const COMEnumeration& primary, COMVXClassLibrary& target);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;

    // A new automation wrapper of the enumeration, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

private:
    CVXClassStore* store_;
};
