/*
 * Settles a name clash by the seed mark first and Disable second; marks match by exact case, so
 * "true" refuses a new view.
 */
#include "dialogs/classviewdlg/classviewclash.h"

ClassViewClash JudgeClassViewClash(std::wstring_view thisIsSeeded, std::wstring_view disable, bool isNew)
{
    if (!thisIsSeeded.empty()) {
        if (thisIsSeeded == L"False") return ClassViewClash::Refused;
        if (!isNew) return ClassViewClash::Proceed;
        return thisIsSeeded == L"True" ? ClassViewClash::Adopt : ClassViewClash::Refused;
    }
    return disable.empty() ? ClassViewClash::Proceed : ClassViewClash::Refused;
}
