#pragma once

class CCSClassView;
class CCSClassViewAttribute;
class CCSClassViewBinding;
class CCSCompositeView;
class CCSCompositeViewAttribute;

// The copies of view items from the store an import reads into the new items
// that the import made in the working store. Each writes through the target's
// setters, so a value the target refuses (or already holds) keeps the target's
// own, and every library written to is marked modified with the read-only
// warning. Each starts with the common properties of every copied item.

// The application texts and class list (only when every definition of the
// target may be edited), then each attribute appended and copied.
void CopyClassView(const CCSClassView& source, CCSClassView& target);
// Multiplicity, data type and what the type uses; a node attribute's hidden
// view becomes a new hidden view of the target (named by a fresh GUID text)
// holding a copy of the source's node view, nested nodes alike.
void CopyClassViewAttribute(const CCSClassViewAttribute& source, CCSClassViewAttribute& target);
// The Read, Write and MultiMap flags (only when every definition of the target
// may be edited), then each effective mapping of the source.
void CopyClassViewBinding(const CCSClassViewBinding& source, CCSClassViewBinding& target);
// The class name (only when no definition of the target is read-only), then
// each attribute appended and copied.
void CopyCompositeView(const CCSCompositeView& source, CCSCompositeView& target);
// Multiplicity, data type, the type's names and the route; then the names the
// route's class attribute gives, when it has the same data type.
void CopyCompositeViewAttribute(const CCSCompositeViewAttribute& source, CCSCompositeViewAttribute& target);
