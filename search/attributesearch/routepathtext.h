#pragma once

#include <string>

class CRoute;

// The route as the user reads it: the segments' names joined by ".", each
// followed by its index in parentheses, or else by its condition in brackets,
// as in Motor.Bearing[Class=RollerBearing].Lubricant.
std::wstring RoutePathText(const CRoute& route);
