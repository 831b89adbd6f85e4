#pragma once

struct ImportContext;
class CCSAssociation;
class CCSClass;
class CCSClassView;
class CCSClassViewBinding;
class CCSCompositeView;
class CCSEnumeration;
class CCSQuantityType;
class CCSUnitSet;
class CVXClassStore;

// One source item into the target store: left alone when the context skips it,
// merged into the target's item of its name, or copied into a new item of the
// library the import chooses for it (a severity 3 line when that library may
// not be written). A source item without a primary definition is left alone.
void ImportUnitSet(const ImportContext& context, CVXClassStore& target, const CCSUnitSet& source);
// A derived type is copied only when the target has its base type, and that is
// a base type itself.
void ImportQuantityType(const ImportContext& context, CVXClassStore& target, const CCSQuantityType& source);
void ImportEnumeration(const ImportContext& context, CVXClassStore& target, const CCSEnumeration& source);
void ImportClass(const ImportContext& context, CVXClassStore& target, const CCSClass& source);
void ImportAssociation(const ImportContext& context, CVXClassStore& target, const CCSAssociation& source);
// Public views only: a node view travels with the view that holds it.
void ImportClassView(const ImportContext& context, CVXClassStore& target, const CCSClassView& source);
void ImportCompositeView(const ImportContext& context, CVXClassStore& target, const CCSCompositeView& source);
// Through the target's views of both ends; the target class view makes the
// binding in the library it picks. Without both ends in both stores the
// binding is left alone, silently.
void ImportClassViewBinding(const ImportContext& context, CVXClassStore& target, const CCSClassViewBinding& source);
