#include "dialogs/nodedlg/classviewnodedlgrules.h"

ClassViewNodeChoice ClassViewNodeDlgRules::Choice() const
{
    return {nodeName, useExisting_ ? classViewName : std::wstring()};
}
