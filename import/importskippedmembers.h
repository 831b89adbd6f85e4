#pragma once

struct ImportContext;
class CCSClass;
class CCSClassViewBinding;

// The member keys a merge consults: "Superclass!<class>!<superclass>" and
// "BindingLink!<binding>!<class view attribute>", the binding named as its
// definitions name it (a node view's binding by the node view's GUID text).
bool IsSkippedSuperclass(const ImportContext& context, const CCSClass& item, const wchar_t* superclass);
bool IsSkippedBindingLink(const ImportContext& context, const CCSClassViewBinding& binding,
                          const wchar_t* attribute);
