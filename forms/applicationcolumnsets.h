#pragma once

#include "classstore/csitemtype.h"
#include "forms/columnset.h"
#include "forms/icolumnsettings.h"

#include <memory>

// The program's column layout of each form kind: the class, class view,
// composite view and enumeration forms copy theirs when they first show an
// item. Loaded from the stored layouts when made; Save Columns and Reset
// Columns load a kind again so that forms opened later follow them.
class ApplicationColumnSets {
public:
    explicit ApplicationColumnSets(std::unique_ptr<IColumnSettings> settings);

    // The set of the kind (ItemClass, ItemClassView, ItemCompositeView or
    // ItemEnumeration).
    const CColumnSet& Get(CSItemType kind) const;
    void Reload(CSItemType kind);
    IColumnSettings& Settings() { return *settings_; }

private:
    template <class Sets>
    static auto& SetOf(Sets& sets, CSItemType kind);

    std::unique_ptr<IColumnSettings> settings_;
    CColumnSet class_;
    CColumnSet compositeView_;
    CColumnSet classView_;
    CColumnSet enumeration_;
};
