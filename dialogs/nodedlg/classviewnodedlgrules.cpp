/*
 * Gives the node dialog's answer and tests its node name for characters that cannot be stored.
 */
#include "dialogs/nodedlg/classviewnodedlgrules.h"

#include "classstore/unstorabletextrefusal.h"

ClassViewNodeChoice ClassViewNodeDlgRules::Choice() const
{
    return {nodeName, useExisting_ ? classViewName : std::wstring()};
}

bool ClassViewNodeDlgRules::RefusesNodeName() const { return RefuseUnstorableText({nodeName}); }
