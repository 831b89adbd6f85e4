#pragma once

class COMVXClassLibrary;

// Completes the quantity types read from a UOM definitions file, from the last
// in the library's list to the first:
// - a base type gives each of its UOMs without a display text one made from the
//   UOM's name (MakeUOMDisplayText);
// - a derived type names the base type at the end of its chain directly and
//   keeps only the display order entries that name UOMs of that base type; a
//   derived type whose chain breaks or loops is removed from the library.
void PostProcessUOMQuantityTypes(COMVXClassLibrary& library);
