#pragma once

struct ImportContext;
class CCSClass;
class CCSClassViewBinding;

// The member keys a merge consults: "Superclass!<class>!<superclass>" and
// "BindingLink!<binding>!<class view attribute>", the binding named by its
// full name as the "Binding!" keys name it ("PumpDS.Shell::PumpCV" for the
// binding of a node view, not the node view's GUID text).
bool IsSkippedSuperclass(const ImportContext& context, const CCSClass& item, const wchar_t* superclass);
bool IsSkippedBindingLink(const ImportContext& context, const CCSClassViewBinding& binding,
                          const wchar_t* attribute);
