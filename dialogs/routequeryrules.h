#pragma once

#include "dialogs/importlibrarylayout.h"
#include "globalinclude/errordisplay.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class CVXClassStore;
class IVXMigrationService;

// What the "Query Route Mapping" dialog decides, apart from its widgets.

inline constexpr int kRouteQueryFind = 1279;
inline constexpr int kRouteQueryCancel = 2;
inline constexpr int kRouteQueryClassLabel = 1273;
inline constexpr int kRouteQueryRouteLabel = 1274;
inline constexpr int kRouteQueryClassEdit = 1275;
inline constexpr int kRouteQueryRouteEdit = 1276;
inline constexpr int kRouteQueryTranslatedLabel = 1277;
inline constexpr int kRouteQueryTranslatedEdit = 1278;
inline constexpr int kRouteQueryIcon = 1091;

inline constexpr std::wstring_view kRouteQueryNoClass = L"Please enter a Class name";
inline constexpr std::wstring_view kRouteQueryUnknownClass = L"Please enter a valid Class name for this data model";
inline constexpr std::wstring_view kRouteQueryNoRoute = L"Please enter a query mapping route";
inline constexpr std::wstring_view kRouteQueryNotFound = L"A route mapping could not be found";
// The caption of every box the query shows.
inline constexpr std::wstring_view kRouteQueryCaption = L"Error";

// Labels stay, the edits stretch with the width, the icon keeps to the
// bottom-right corner; the buttons scale with the dialog.
inline constexpr std::array<ControlAnchor, 7> kRouteQueryAnchors{{
    {kRouteQueryClassLabel, 3, 0x18},
    {kRouteQueryRouteLabel, 3, 0x18},
    {kRouteQueryTranslatedLabel, 3, 0x18},
    {kRouteQueryIcon, 5, 0x28},
    {kRouteQueryClassEdit, 6, 0x18},
    {kRouteQueryRouteEdit, 6, 0x18},
    {kRouteQueryTranslatedEdit, 6, 0x18},
}};

// What Find Mapping leaves for the user: a message to show (empty: none),
// then the Translated Route field's new text (none: as it was).
struct RouteQueryOutcome {
    std::wstring message;
    std::optional<std::wstring> translated;
};

// Find Mapping: the class must be one of the store's (without regard to case)
// and the route filled; then the migration service, when the document holds
// one, translates the route for the class as typed. The query and what was
// found are logged as detail; a failure of the service is shown through the
// error display, owned by errorOwner, and leaves the field as it was.
RouteQueryOutcome FindRouteMapping(const CVXClassStore& store, IVXMigrationService* service,
                                   std::wstring_view className, std::wstring_view route, WindowHandle errorOwner);
