#pragma once

#include "platform/guid.h"

#include <memory>
#include <span>

class COMVXClassLibrary;
class IUserPrompt;
class LegacyUpgradeTargets;

// The libraries of a class store in the store's order, the root first.
using LegacyUpgradeLibraries = std::span<const std::unique_ptr<COMVXClassLibrary>>;

// The notice shown once before the libraries of a store are upgraded.
inline constexpr wchar_t kLegacyUpgradeNotice[] =
    L"This library or one of its dependent libraries has not been upgraded.\r\nThis may take a few minutes.";

// The upgrade of legacy libraries (Format 0, typically ".qcl" files), in memory:
// their definitions get new GUIDs, the "Implements" records of their composite
// views become class view bindings, and they and their include entries move to
// the current file extensions. Nothing is written to disk; the next save writes
// each upgraded library to its new path and the legacy file stays as it was.

// The loader's step once every library of the store was read: when any library
// has a Format below 1, the user is told once and every library is upgraded.
// True when the upgrade ran; the store then sets its upgraded flag.
bool OfferLegacyUpgrade(LegacyUpgradeLibraries libraries, IUserPrompt& prompt, LegacyUpgradeTargets& existingTargets);

// The three passes over every library in order: all GUIDs are made before any
// binding, and all bindings before any library is finalized. Each pass logs its
// first line for every library and changes only those whose Format is exactly 0.
// The files found at the libraries' new paths are added to existingTargets.
void UpgradeLegacyLibraries(LegacyUpgradeLibraries libraries, LegacyUpgradeTargets& existingTargets);

// New PrimaryGUIDs for enumerations, classes and their attributes, associations
// and their roles, class views and their attributes (linking each invisible view
// that an attribute leads to, to that attribute and its view), composite views
// and their attributes, and the bindings the library already has.
void UpgradeCreateGUIDs(COMVXClassLibrary& library);
// Turns every Implements record of a composite view into a binding named
// "ClassView::Composite" with the composite view's flags and copies of the
// record's mappings, and empties the records.
void UpgradeCreateBindings(COMVXClassLibrary& library);
// Format 1; a ".qcl" path becomes ".vxcl" for the store's root and ".vxci" for
// any other library, and ".qcl" include entries become ".vxci"; the library is
// marked modified. A file that already exists at a changed path is warned about
// and recorded in existingTargets.
void UpgradeFinalize(COMVXClassLibrary& library, LegacyUpgradeTargets& existingTargets);

// A fresh GUID for an upgraded definition, made as NewItemGUID makes it.
void NewUpgradeGUID(vx::com::Guid& out);
