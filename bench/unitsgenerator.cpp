/*
 * Fills a class library with a fixed set of measurement units taken from constant tables. Fill
 * adds the two unit sets, then the quantity types that carry units of their own, then those that
 * borrow the units of a base type by its name. Every item takes its GUID from the one SeededRandom
 * handed through, so the order of calls and table rows decides which GUID an item gets.
 * QuantityTypeNames reads the same two type tables, which keeps its list in step with Fill.
 */
#include "bench/unitsgenerator.h"

#include "bench/seededrandom.h"
#include "objectmodel/omvxclasslibrary.h"

#include <span>

namespace {

// The tables are written so that value * factor + offset gives the amount in the table's first
// unit, which has factor 1 and offset 0. The offset is thus counted in that first unit: 32 degF is
// 32 * 5/9 + 459.67 * 5/9 = 273.15 K.
struct UnitRow {
    const wchar_t* name;
    const wchar_t* display;
    double factor;
    double offset;
    UOMFormula formula;
};

struct BaseTypeRow {
    const wchar_t* name;
    const wchar_t* description;
    std::span<const UnitRow> units;
    // Indexes into units of the SI and US defaults.
    int si;
    int us;
};

// Here si and us are unit names, not indexes. They must match the name, not the display text, of a
// unit in the base type's table, and nothing here checks that.
struct DerivedTypeRow {
    const wchar_t* name;
    const wchar_t* base;
    const wchar_t* description;
    const wchar_t* si;
    const wchar_t* us;
};

constexpr double kAtmosphere = 101325.0;
constexpr double kPsi = 6894.757293168361;

constexpr UnitRow kLength[] = {{L"m", L"m", 1.0, 0.0, UOMFormulaLinear},
                               {L"mm", L"mm", 0.001, 0.0, UOMFormulaLinear},
                               {L"ft", L"ft", 0.3048, 0.0, UOMFormulaLinear},
                               {L"in", L"in", 0.0254, 0.0, UOMFormulaLinear}};
constexpr UnitRow kArea[] = {{L"m^2", L"m\u00b2", 1.0, 0.0, UOMFormulaLinear},
                             {L"ft^2", L"ft\u00b2", 0.09290304, 0.0, UOMFormulaLinear}};
constexpr UnitRow kVolume[] = {{L"m^3", L"m\u00b3", 1.0, 0.0, UOMFormulaLinear},
                               {L"L", L"L", 0.001, 0.0, UOMFormulaLinear},
                               {L"gal", L"gal", 0.003785411784, 0.0, UOMFormulaLinear}};
constexpr UnitRow kMass[] = {{L"kg", L"kg", 1.0, 0.0, UOMFormulaLinear},
                             {L"t", L"t", 1000.0, 0.0, UOMFormulaLinear},
                             {L"lb", L"lb", 0.45359237, 0.0, UOMFormulaLinear}};
// A gauge unit has the factor of its absolute counterpart plus an offset of one atmosphere: 1 barg
// is 100000 + 101325 = 201325 Pa.
constexpr UnitRow kPressure[] = {{L"Pa", L"Pa", 1.0, 0.0, UOMFormulaLinear},
                                 {L"kPa", L"kPa", 1000.0, 0.0, UOMFormulaLinear},
                                 {L"bar", L"bar(a)", 100000.0, 0.0, UOMFormulaLinear},
                                 {L"barg", L"bar(g)", 100000.0, kAtmosphere, UOMFormulaGaugePressure},
                                 {L"psi", L"psi(a)", kPsi, 0.0, UOMFormulaLinear},
                                 {L"psig", L"psi(g)", kPsi, kAtmosphere, UOMFormulaGaugePressure}};
constexpr UnitRow kTemperature[] = {{L"K", L"K", 1.0, 0.0, UOMFormulaLinear},
                                    {L"degC", L"\u00b0C", 1.0, 273.15, UOMFormulaLinear},
                                    {L"degF", L"\u00b0F", 5.0 / 9.0, 459.67 * 5.0 / 9.0, UOMFormulaLinear}};
// The factors divide by the seconds in the time unit: 36 m^3/h is 36 / 3600 = 0.01 m^3/s.
constexpr UnitRow kVolumeFlow[] = {{L"m^3/s", L"m\u00b3/s", 1.0, 0.0, UOMFormulaLinear},
                                   {L"m^3/h", L"m\u00b3/h", 1.0 / 3600.0, 0.0, UOMFormulaLinear},
                                   {L"gal/min", L"gpm", 0.003785411784 / 60.0, 0.0, UOMFormulaLinear}};
constexpr UnitRow kMassFlow[] = {{L"kg/s", L"kg/s", 1.0, 0.0, UOMFormulaLinear},
                                 {L"kg/h", L"kg/h", 1.0 / 3600.0, 0.0, UOMFormulaLinear},
                                 {L"lb/h", L"lb/h", 0.45359237 / 3600.0, 0.0, UOMFormulaLinear}};
constexpr UnitRow kPower[] = {{L"W", L"W", 1.0, 0.0, UOMFormulaLinear},
                              {L"kW", L"kW", 1000.0, 0.0, UOMFormulaLinear},
                              {L"hp", L"hp", 745.6998715822702, 0.0, UOMFormulaLinear}};
constexpr UnitRow kTime[] = {{L"s", L"s", 1.0, 0.0, UOMFormulaLinear},
                             {L"min", L"min", 60.0, 0.0, UOMFormulaLinear},
                             {L"h", L"h", 3600.0, 0.0, UOMFormulaLinear}};

// The indexes count from 0: 3 and 5 for Pressure pick barg and psig, and Time uses s in both sets.
// They are used without a range check, so inserting or moving a unit in a table means adjusting
// them here.
const BaseTypeRow kBaseTypes[] = {
    {L"Length", L"Distance between two points", kLength, 0, 2},
    {L"Area", L"Extent of a surface", kArea, 0, 1},
    {L"Volume", L"Space occupied by a body or a fluid", kVolume, 0, 2},
    {L"Mass", L"Quantity of matter", kMass, 0, 2},
    {L"Pressure", L"Force per unit area", kPressure, 3, 5},
    {L"Temperature", L"Thermodynamic temperature", kTemperature, 1, 2},
    {L"VolumetricFlowRate", L"Volume passing per unit time", kVolumeFlow, 1, 2},
    {L"MassFlowRate", L"Mass passing per unit time", kMassFlow, 1, 2},
    {L"Power", L"Energy per unit time", kPower, 1, 2},
    {L"Time", L"Duration", kTime, 0, 0},
};

// DifferentialPressure takes bar and psi although Pressure defaults to barg and psig, because a
// difference must not gain an atmosphere: 2 bar is 200000 Pa, but 2 barg is 301325 Pa.
const DerivedTypeRow kDerivedTypes[] = {
    {L"Head", L"Length", L"Height of a liquid column", L"m", L"ft"},
    {L"NominalDiameter", L"Length", L"Nominal size of a pipe or a nozzle", L"mm", L"in"},
    {L"DifferentialPressure", L"Pressure", L"Difference between two pressures", L"bar", L"psi"},
    {L"HeatDuty", L"Power", L"Heat transferred per unit time", L"kW", L"hp"},
};

void AddUnitSet(COMVXClassLibrary& library, SeededRandom& random, const wchar_t* name, const wchar_t* description)
{
    COMUnitSet& unitSet = library.AddUnitSet();
    unitSet.Name = OwnedString(name);
    unitSet.PrimaryGUID = random.NewGuid();
    unitSet.Description = OwnedString(description);
}

// The type's GUID is drawn before those of its units, so adding a unit shifts the GUIDs of
// everything made after it.
void AddBaseType(COMVXClassLibrary& library, SeededRandom& random, const BaseTypeRow& row)
{
    COMQuantityType& type = library.AddQuantityType();
    type.Name = OwnedString(row.name);
    type.PrimaryGUID = random.NewGuid();
    type.Description = OwnedString(row.description);
    type.CategoryName = OwnedString(L"Units");
    for (const UnitRow& unit : row.units) {
        COMUOM& uom = type.AddUOM();
        uom.Name = OwnedString(unit.name);
        uom.PrimaryGUID = random.NewGuid();
        uom.DisplayName = OwnedString(unit.display);
        uom.Formula = unit.formula;
        uom.Factor = unit.factor;
        uom.Offset = unit.offset;
        // The display order follows the table and holds names, the same keys that UnitSetUOMs
        // stores, not display texts.
        type.UOMDisplayOrder.Add(OwnedString(unit.name));
    }
    type.UnitSetUOMs.SetAt(L"SI", row.units[row.si].name);
    type.UnitSetUOMs.SetAt(L"US", row.units[row.us].name);
}

// Adds no UOMs to the type: BaseTypeName points to the type that has them, and just the two
// defaults are listed for display, SI first.
void AddDerivedType(COMVXClassLibrary& library, SeededRandom& random, const DerivedTypeRow& row)
{
    COMQuantityType& type = library.AddQuantityType();
    type.Name = OwnedString(row.name);
    type.PrimaryGUID = random.NewGuid();
    type.BaseTypeName = OwnedString(row.base);
    type.Description = OwnedString(row.description);
    type.CategoryName = OwnedString(L"Units");
    type.UOMDisplayOrder.Add(OwnedString(row.si));
    type.UOMDisplayOrder.Add(OwnedString(row.us));
    type.UnitSetUOMs.SetAt(L"SI", row.si);
    type.UnitSetUOMs.SetAt(L"US", row.us);
}

} // namespace

void UnitsGenerator::Fill(COMVXClassLibrary& library, SeededRandom& random)
{
    AddUnitSet(library, random, L"SI", L"International System of Units");
    AddUnitSet(library, random, L"US", L"United States customary units");
    for (const BaseTypeRow& row : kBaseTypes) AddBaseType(library, random, row);
    for (const DerivedTypeRow& row : kDerivedTypes) AddDerivedType(library, random, row);
}

const std::vector<std::wstring>& UnitsGenerator::QuantityTypeNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The ten base names come first, which puts Head at index 10.
    static const std::vector<std::wstring> names = [] {
        std::vector<std::wstring> all;
        for (const BaseTypeRow& row : kBaseTypes) all.emplace_back(row.name);
        for (const DerivedTypeRow& row : kDerivedTypes) all.emplace_back(row.name);
        return all;
    }();
    return names;
}
