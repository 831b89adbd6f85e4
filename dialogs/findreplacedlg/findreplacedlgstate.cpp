/*
 * Keeps one shared dialog state, built on the first call and returned by reference.
 */
#include "dialogs/findreplacedlg/findreplacedlgstate.h"

FindReplaceDlgState& RememberedFindReplaceDlgState()
{
    static FindReplaceDlgState state;
    return state;
}
