#pragma once

struct ImportContext;
class CCSClassView;
class CVXClassStore;

// Brings every item of the source store into the target store, kind by kind
// (unit sets, base then derived quantity types, enumerations, classes,
// associations, class views, composite views, bindings), each kind in its
// sorted name order: an item the context skips is left alone, one the target
// has (without regard to case) is merged into it, any other is copied into
// the library the import chooses for it. Every step logs what it did; a step
// that cannot write goes on with the next item. The target is not combined
// again: its factories index what the walk makes.
void ImportAll(const ImportContext& context, const CVXClassStore& source, CVXClassStore& target);

// The target's class view that stands for the source view: a public view by
// its name; a node view through its node attribute in the resolved parent,
// when that attribute is an Object attribute that leads to a view. Null when
// there is none.
CCSClassView* ResolveImportedBindingClassView(const ImportContext& context, const CCSClassView& source,
                                              const CVXClassStore& target);
