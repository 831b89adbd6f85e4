#pragma once

#include <functional>

// The copies of the import: each fills a new item of the working store, just
// made by its factory, from the source item of another store, through the new
// item's setters. A value the new item refuses keeps its own; the copy goes
// on. The skip keys play no part in a copy: a copied item takes all its
// members, a class only the role attributes its caller lets through.

class CCSAssociation;
class CCSClass;
class CCSClassAttribute;
class CCSEnumeration;
class CCSQuantityType;
class CCSUnitSet;
class CCSUOM;

// Whether a class copy takes a role attribute of its source class along.
using RoleAttributeFilter = std::function<bool(const CCSClassAttribute& role)>;

// The common properties only.
void CopyUnitSet(const CCSUnitSet& source, CCSUnitSet& target);
// The common properties; for a base type its units, each added and copied
// (a unit the target refuses is left out); the display order; the defaults of
// the unit sets that both stores have by position.
void CopyQuantityType(const CCSQuantityType& source, CCSQuantityType& target);
// The common properties, then formula, factor and offset where they differ
// and the target unit can take an edit.
void CopyUOM(const CCSUOM& source, CCSUOM& target);
// The common properties and the effective options with their values,
// descriptions and states, appended to the target's editable definition.
void CopyEnumeration(const CCSEnumeration& source, CCSEnumeration& target);
// The common properties, the display-name attribute, every superclass name of
// every definition (duplicates kept), and each own attribute and each role
// attribute that takesRole accepts, as a new own attribute of the target.
void CopyClass(const CCSClass& source, CCSClass& target, const RoleAttributeFilter& takesRole);
// Into a new own attribute: a role attribute becomes an ordinary Object
// attribute with its role's texts, multiplicity and class.
void CopyClassAttribute(const CCSClassAttribute& source, CCSClassAttribute& target);
// The common properties, the disciplines and both roles.
void CopyAssociation(const CCSAssociation& source, CCSAssociation& target);
