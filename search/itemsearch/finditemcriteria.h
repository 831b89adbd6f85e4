#pragma once

#include "search/findcriteria.h"

class CCSClass;
class CCSClassView;
class CCSCompositeView;
class CCSEnumeration;

// The texts of an item that a find compares with its pattern.
struct FindItemFields {
    bool name = false;
    bool displayName = false;
    bool description = false;
    bool category = false;
    // Tests the option names of enumerations; items of other kinds have none,
    // yet the field counts as chosen for them.
    bool enumerationOptions = false;

    bool Any() const { return name || displayName || description || category || enumerationOptions; }
};

// The Find dialog's test of one item: a hit as soon as one chosen text
// matches, in the order of the fields above. With no field chosen every item
// is a hit. Display name, description and category are the effective ones;
// an item without one is tested with no text, which only an empty pattern
// matches.
class FindItemCriteria : public CFindCriteria {
public:
    void SetFields(const FindItemFields& fields) { fields_ = fields; }
    const FindItemFields& GetFields() const { return fields_; }

    bool MatchClass(const CCSClass& item) const;
    bool MatchClassView(const CCSClassView& item) const;
    bool MatchCompositeView(const CCSCompositeView& item) const;
    bool MatchEnumeration(const CCSEnumeration& item) const;

private:
    template <class Item>
    bool MatchTexts(const Item& item) const;

    FindItemFields fields_;
};
