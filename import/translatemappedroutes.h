#pragma once

#include "globalinclude/errordisplay.h"

class CVXClassStore;
class IVXMigrationService;

// Tells the user how the service would translate the route of every composite
// view attribute of the store, composite views in name order, each asked with
// the class its primary definition names. The log gets, at severity 1, a
// heading for each view with a known or translated route and two or three
// lines for each such attribute, then at severity 2 the count of translated
// routes. Without a service nothing is asked and the count is 0. The first
// failing translation stops the walk and is shown through the error display
// (owner: the window it belongs to) after the count. Nothing in the store
// changes, whatever the service answers.
void TranslateMappedRoutes(const CVXClassStore& store, IVXMigrationService* service, WindowHandle owner = nullptr);
