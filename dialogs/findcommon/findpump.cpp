#include "dialogs/findcommon/findpump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Long enough to take a click or a key, short enough not to slow the search.
constexpr int kFindPumpMilliseconds = 5;

} // namespace

SearchPump FindDialogPump()
{
    return SearchPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents, kFindPumpMilliseconds); },
                      SearchPump::SteadyClock());
}
