#pragma once

#include <string_view>

// What a name that another class view already has means for the class view
// dialog, judged by that view's effective "ThisIsSeeded" and "Disable".
enum class ClassViewClash {
    // The name may be used: a new view's definition joins the view of that name.
    Proceed,
    // "The name given is a duplicate name": the dialog stays open.
    Refused,
    // A new view takes over the seeded view of that name instead.
    Adopt,
};

// A seeded view refuses the name only when it is marked "False"; a new view
// adopts one marked "True" and is refused by any other mark, as it could
// neither join nor adopt that view. Without a seed mark a disabled view
// refuses the name.
ClassViewClash JudgeClassViewClash(std::wstring_view thisIsSeeded, std::wstring_view disable, bool isNew);
