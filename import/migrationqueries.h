#pragma once

#include "platform/bstr.h"
#include "platform/variant.h"
#include "platform/vartype.h"

class CCSClassAttribute;
class CVXClassStore;
class VXComException;

// What a migration service may ask the working store through its callback.
// Each answer runs inside the caller's method frame: a failure is thrown through
// the record, so that the frame sets the thread's error info.

// Stores in names a one-dimensional array of VARIANT texts, lower bound 1: the
// superclass names of every definition of the class, definition by definition
// in precedence order, a name listed by several definitions once for each. A
// class the store does not hold leaves names as it is. Null names: E_POINTER.
void AnswerSuperClasses(VXComException& record, const CVXClassStore& store, const vx::com::Bstr& className,
                        vx::com::SafeArrayPtr* names);

// Whether the attribute may be given the multiplicity in the class, and the class
// it refers to. valid starts false; an unknown class or attribute is no error.
// A fitting attribute sets valid and, when referencedClass is not null, the
// referred class (null when none); one that does not fit fails with E_FAIL.
void AnswerValidateAttribute(VXComException& record, const CVXClassStore& store, const vx::com::Bstr& className,
                             const vx::com::Bstr& attributeName, const vx::com::Bstr& multiplicity,
                             vx::com::VARIANT_BOOL* valid, vx::com::Bstr* referencedClass);

// The attribute of the name in the class or the classes it inherits from, role
// attributes included, else in the first direct subclass that has one; null
// when the store has no such class or attribute.
const CCSClassAttribute* FindMigrationAttribute(const CVXClassStore& store, const wchar_t* className,
                                                const wchar_t* attributeName);
