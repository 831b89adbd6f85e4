#pragma once

#include <string>
#include <vector>

class COMVXClassLibrary;
class SeededRandom;

// The units of a generated set: base quantity types with their UOMs, derived
// quantity types, and the unit sets SI and US with a default UOM for each.
class UnitsGenerator {
public:
    // Adds the unit sets and quantity types to the library.
    static void Fill(COMVXClassLibrary& library, SeededRandom& random);
    // The names of every quantity type Fill adds, base types first.
    static const std::vector<std::wstring>& QuantityTypeNames();
};
