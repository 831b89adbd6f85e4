/*
 * Keeps one Find dialog state, created on the first call.
 */
#include "dialogs/finddlg/finddlgstate.h"

FindDlgState& RememberedFindDlgState()
{
    static FindDlgState state;
    return state;
}
