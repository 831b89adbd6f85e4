#pragma once

struct ImportContext;
class CCSAssociation;
class CCSClass;
class CCSClassView;
class CCSClassViewBinding;
class CCSCompositeView;
class CCSEnumeration;
class CCSQuantityType;

// The merges of the import: each brings a source item of another store into
// the working store's item of the same name, adding what the target lacks and
// overriding what the context allows, and logs every change it makes. A write
// goes to the target's editable definition, or to a new extension in the
// library the import would choose; where neither can be had, the merge logs why
// and leaves that value alone.

// The extension step before a write: true when the target has a definition the
// write may go to (made in the import's target library when needed), false
// after logging why not. Item is one of the twelve merged kinds, as for
// ImportCommonProperties.
template <class Item>
bool GetExtensionForImport(const Item& source, Item& target);

// Display name, category name and description (as the context allows) and the
// custom properties the target lacks or holds with another value. Item is one
// of CCSUnitSet, CCSQuantityType, CCSUOM, CCSEnumeration, CCSClass,
// CCSClassAttribute, CCSAssociation, CCSClassView, CCSClassViewAttribute,
// CCSCompositeView, CCSCompositeViewAttribute, CCSClassViewBinding.
template <class Item>
void ImportCommonProperties(const ImportContext& context, const Item& source, Item& target);

void MergeQuantityType(const ImportContext& context, const CCSQuantityType& source, CCSQuantityType& target);
void MergeEnumeration(const ImportContext& context, const CCSEnumeration& source, CCSEnumeration& target);
void MergeClass(const ImportContext& context, const CCSClass& source, CCSClass& target);
void MergeAssociation(const ImportContext& context, const CCSAssociation& source, CCSAssociation& target);
void MergeClassView(const ImportContext& context, const CCSClassView& source, CCSClassView& target);
void MergeCompositeView(const ImportContext& context, const CCSCompositeView& source, CCSCompositeView& target);
void MergeClassViewBinding(const ImportContext& context, const CCSClassViewBinding& source,
                           CCSClassViewBinding& target);
