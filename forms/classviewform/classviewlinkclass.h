#pragma once

#include <string>
#include <vector>

class CCSClassView;
class CCSClassViewAttribute;

// The link class of a class view: the class whose composite views' mappings
// the Link column of the class view form shows. It is kept on the view.

// The view's link class: a kept name that no binding of the view serves any
// more is dropped; an empty one becomes the class of the first binding whose
// composite view has one. The result is kept on the view; empty when none.
std::wstring GetLinkClassName(CCSClassView& view);

// The form's caption: the view's name, then in brackets "Extend Only" or
// "Read Only" when a definition lies in a library that may not be edited, and
// "Showing links for Class " and the link class when there is one. The text
// before " [" stays the view's name, by which an open form is found again.
std::wstring ClassViewFormTitle(const CCSClassView& view, const std::wstring& linkClass);

// The classes of the composite views that the view's bindings bind it to,
// sorted and without repeats, both without regard to case.
std::vector<std::wstring> AlternateLinkClasses(const CCSClassView& view);

// The Link text of an attribute: "<composite view>.<attribute>" of the
// mapping that the link class's binding holds for it; empty when none.
std::wstring LinkTextFor(const CCSClassViewAttribute& attribute, const std::wstring& linkClass);
