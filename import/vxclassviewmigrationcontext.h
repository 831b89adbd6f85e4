#pragma once

#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <cstdint>
#include <string>
#include <string_view>

class CCSClassView;
class CCSClassViewAttribute;
class CCSCompositeView;
class COMVXClassLibrary;
class CVXClassStore;
class IVXMigrationService;

// The routes a handler sent to the migration service and what came back.
struct MigrationRouteCounters {
    std::int32_t queried = 0;
    std::int32_t found = 0;
    std::int32_t translated = 0;

    // The three counts on one line of the log.
    void Log() const;
};

// What every handler of one migration file reaches: the store and library it
// builds in, the service that translates (none: nothing is translated), and
// the class view and composite view the file makes or picks.
struct VXClassViewMigrationContext {
    CVXClassStore& store;
    COMVXClassLibrary& library;
    IVXMigrationService* service = nullptr;
    WindowHandle owner = nullptr;
    // The class view made for the file.
    CCSClassView* fileView = nullptr;
    // The composite view of the file's class; none without a ClassName.
    CCSCompositeView* compositeView = nullptr;
    // The composite view was made by this import, so a failure takes it away.
    bool madeCompositeView = false;
};

// The class name of the composite view's primary definition; empty when none.
std::wstring CompositeClassName(const CCSCompositeView& view);

// Shows the message with the caption "Error detected" and answers E_ABORT: the
// user has been told, and the import stops.
[[nodiscard]] HRESULT ShowMigrationError(std::wstring_view message);

// A name built from file data may reach a factory only when it is a valid item
// name; a refused one is logged and its element is skipped.
bool AcceptBuiltName(const std::wstring& name);

// The thread's error of a failed service call, shown at once; the import goes on.
void ShowServiceError(HRESULT result, WindowHandle owner);
