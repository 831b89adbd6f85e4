/*
 * Holds one display pointer in a function-local static, so it is ready whatever the order of
 * static initialization.
 */
#include "globalinclude/errordisplayregistry.h"

#include <utility>

namespace {

IErrorDisplay*& Slot()
{
    static IErrorDisplay* installed = nullptr;
    return installed;
}

} // namespace

IErrorDisplay* ErrorDisplayRegistry::Install(IErrorDisplay* display)
{
    return std::exchange(Slot(), display);
}

IErrorDisplay* ErrorDisplayRegistry::Current()
{
    return Slot();
}
