/*
 * Fills a library part by part, using small helpers that name an item and draw its GUID. The
 * sequence of these calls fixes which GUID an item gets, so moving, adding or dropping a
 * definition shifts the GUIDs of those after it. Later parts pick up earlier items by index, such
 * as the classes that receive attributes and the view that a nested view belongs to. Other links,
 * such as a superclass or a quantity type, are stored as names, and some of them name definitions
 * that this library does not hold.
 */
#pragma once

#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/guid.h"

#include <cstdint>
#include <memory>
#include <string>

// Builds in memory the library of the fixture libraries/Plant.vxcl: a root
// library that uses every element and attribute the library writer knows. Its
// own GUIDs come from the GUID source in force, one per definition in the
// order of the file (an association's two roles take theirs when it is made,
// before its own); install SequentialGuidSource(1) to get the fixture's.
// ReferenceGUIDs name definitions of the fixture's includes.
namespace vxtest::plant {

// The result is dereferenced unchecked, so the text must be a well-formed GUID in braces. Nothing
// is drawn from the GUID source.
inline vx::com::Guid Ref(const wchar_t* text)
{
    return *vx::com::GuidFromText(text);
}

// Draws one GUID per call, so calling it twice for an item would shift every later one. It returns
// the item so that a caller can go on setting fields in the same statement.
template <class T>
T& Define(T& item, const wchar_t* name)
{
    item.Name.Assign(name);
    item.PrimaryGUID = NewGUID();
    return item;
}

// For an item that builds on a definition from an include: it still draws a GUID of its own and
// holds the other one beside it as the reference.
template <class T>
T& Extend(T& item, const wchar_t* name, const wchar_t* reference)
{
    Define(item, name);
    item.ReferenceGUID = Ref(reference);
    return item;
}

// Revisions go without Define and so take no GUID. The first one added is the library's first
// revision, whose status decides whether the store is locked.
inline void AddRevision(COMVXClassLibrary& library, const wchar_t* label, const wchar_t* name, const wchar_t* status)
{
    COMRevision& revision = library.AddRevision();
    revision.Label.Assign(label);
    revision.Name.Assign(name);
    revision.Status.Assign(status);
}

inline void BuildHeader(COMVXClassLibrary& library)
{
    library.Name.Assign(L"Plant");
    library.Format = 1;
    library.Major = 3;
    library.Minor = 1;
    library.Author.Assign(L"Process Systems Group");
    // The ampersand here, the line break in Comments, the quotes in Keywords and the angle
    // brackets in revision B's description put XML escaping to work: written raw, they could break
    // the file or read back changed.
    library.Company.Assign(L"Example Process Engineering & Design");
    library.Comments.Assign(L"Root library of the pump station model.\nEdit the includes through the library dialog.");
    library.Keywords.Assign(L"pumps; piping; \"station 4\"");
    AddRevision(library, L"A", L"First issue", L"Released");
    // AddRevision returns nothing, so the extra texts are set through back(). That reaches the
    // right revision only until the next one is added.
    library.Revisions.back()->Description.Assign(L"Issued for design.");
    AddRevision(library, L"B", L"Pump data", L"Open");
    library.Revisions.back()->MappingFile.Assign(L"PlantB.vxmap");
    library.Revisions.back()->Description.Assign(L"Adds the pump datasheet <rev B>.");
    library.Revisions.back()->Note.Assign(L"Checked by the process group.");
    // Includes are listed by file name alone and take no GUID.
    library.AddInclude().FileName.Assign(L"Equipment.vxci");
    library.AddInclude().FileName.Assign(L"ProcessBase.vxcs");
}

inline void BuildUnitSets(COMVXClassLibrary& library)
{
    COMUnitSet& units = Define(library.AddUnitSet(), L"Plant Units");
    units.DisplayName.Assign(L"Plant units");
    units.CategoryName.Assign(L"Units");
    units.Description.Assign(L"The units printed on the plant datasheets.");
    // The keys go in against alphabetical order, here and in the classes below, so a written file
    // shows whether insertion order or a sort decides.
    units.CustomProperties.SetAt(L"standard", L"ISO 80000");
    units.CustomProperties.SetAt(L"Owner", L"Process");
    // An extension may carry nothing but its name and two GUIDs.
    Extend(library.AddUnitSet(), L"SI", L"{FFC9EE4B-38EA-50F4-B40F-09AE74EB1513}");
}

// The numbers are stored as given: kUOMValueNotSet means that no value is stated, which is not the
// same as a stated 0.
inline COMUOM& AddUOM(COMQuantityType& quantityType, const wchar_t* name, UOMFormula formula, double factor,
                      double offset)
{
    COMUOM& uom = Define(quantityType.AddUOM(), name);
    uom.Formula = formula;
    uom.Factor = factor;
    uom.Offset = offset;
    return uom;
}

inline void BuildMassFlow(COMVXClassLibrary& library)
{
    COMQuantityType& flow = Define(library.AddQuantityType(), L"Mass Flow");
    flow.DisplayName.Assign(L"Mass flow rate");
    flow.Description.Assign(L"Mass passing a cross-section per unit of time.");
    flow.CategoryName.Assign(L"Flow");
    flow.CustomProperties.SetAt(L"Dimension", L"M T-1");
    COMUOM& perSecond = AddUOM(flow, L"kg/s", UOMFormulaLinear, 1, 0);
    perSecond.DisplayName.Assign(L"kilogram per second");
    perSecond.Description.Assign(L"The coherent SI unit.");
    // The superscript minus, U+207B, lies outside Latin-1, so a narrow single-byte encoding would
    // lose it.
    perSecond.CustomProperties.SetAt(L"Symbol", L"kg\u00B7s\u207B\u00B9");
    // Factors lead to kg/s: 3600 kg/h x 1/3600 = 1 kg/s. The 1.0 keeps the division out of
    // integers, where 1 / 3600 is 0.
    AddUOM(flow, L"kg/h", UOMFormulaLinear, 1.0 / 3600, 0);
    // The factor is about 0.2778, as 1 t/h is 1000 kg in 3600 s. The offset is left unset here,
    // while kg/h states 0.
    AddUOM(flow, L"t/h", UOMFormulaLinear, 1000.0 / 3600, kUOMValueNotSet);
    // A unit known by name only, with neither formula nor numbers.
    AddUOM(flow, L"lb/h", UOMFormulaNotSet, kUOMValueNotSet, kUOMValueNotSet);
    // The display order differs from the order of definition, which is kg/s, kg/h, t/h, lb/h, so
    // mixing up the two lists becomes visible.
    for (const wchar_t* name : {L"t/h", L"kg/h", L"kg/s", L"lb/h"}) flow.UOMDisplayOrder.Add(OwnedString(name));
    flow.UnitSetUOMs.SetAt(L"SI", L"kg/s");
    flow.UnitSetUOMs.SetAt(L"Plant Units", L"t/h");
    // No unit set called Imperial is defined in this library; the key is only a name.
    flow.UnitSetUOMs.SetAt(L"Imperial", L"lb/h");
}

inline void BuildPressureAndDensity(COMVXClassLibrary& library)
{
    COMQuantityType& pressure =
        Extend(library.AddQuantityType(), L"Pressure", L"{8366919F-FED3-52E2-96EB-131F39C28761}");
    // Gauge pressure counts from an atmosphere of 101325 Pa, so 100 kPa(g) is 100 x 1000 + 101325
    // = 201325 Pa. Vacuum counts downwards from the same point, and its offset is stored with a
    // minus sign.
    AddUOM(pressure, L"kPa(g)", UOMFormulaGaugePressure, 1000, 101325).DisplayName.Assign(L"kilopascal gauge");
    AddUOM(pressure, L"mmHg(vac)", UOMFormulaVacuumPressure, 133.322387415, -101325);
    // Built without AddUOM, which would call Define as well, drawing a second GUID, and would set
    // a formula and numbers that this extension leaves alone.
    COMUOM& bar = Extend(pressure.AddUOM(), L"bar", L"{23F5590C-6835-545D-9A01-1C55BF8F1127}");
    bar.DisplayName.Assign(L"bar (absolute)");
    pressure.UnitSetUOMs.SetAt(L"Plant Units", L"kPa(g)");

    COMQuantityType& density = Define(library.AddQuantityType(), L"Density");
    density.Description.Assign(L"Mass per unit of volume.");
    AddUOM(density, L"kg/m\u00B3", UOMFormulaLinear, 1, 0);
    // Degrees API are 141.5 / relative density - 131.5, so a liquid with relative density 1 has
    // 10. Both constants are stored as positive numbers.
    AddUOM(density, L"\u00B0API", UOMFormulaDegreesAPI, 141.5, 131.5)
        .Description.Assign(L"Gravity of petroleum liquids.");
}

inline void BuildLineSize(COMVXClassLibrary& library)
{
    COMQuantityType& lineSize = Define(library.AddQuantityType(), L"Line Size");
    // The quantity type rests on Length by name and defines no units of its own; the "mm" and "in"
    // below are therefore names without a definition here.
    lineSize.BaseTypeName.Assign(L"Length");
    lineSize.Description.Assign(L"Nominal size of a pipe line.");
    lineSize.UOMDisplayOrder.Add(OwnedString(L"mm"));
    lineSize.UOMDisplayOrder.Add(OwnedString(L"in"));
    lineSize.UnitSetUOMs.SetAt(L"SI", L"mm");
    lineSize.UnitSetUOMs.SetAt(L"Imperial", L"in");
}

// Options have no GUID, so adding one does not disturb the sequence. Their integer value is given
// by the caller and does not follow from their position.
inline COMOption& AddOption(COMEnumeration& enumeration, const wchar_t* name, std::int32_t value, OptionStatus status)
{
    COMOption& option = enumeration.AddOption();
    option.Name.Assign(name);
    option.IntegerValue = value;
    option.Status = status;
    return option;
}

inline void BuildEnumerations(COMVXClassLibrary& library)
{
    COMEnumeration& phase = Define(library.AddEnumeration(), L"Fluid Phase");
    phase.EnumIsClosed = true;
    phase.DisplayName.Assign(L"Fluid phase");
    phase.Description.Assign(L"Phase of the pumped fluid at suction.");
    phase.CategoryName.Assign(L"Process");
    AddOption(phase, L"Liquid", 1, OptionStatusEnabled).Description.Assign(L"Single liquid phase.");
    AddOption(phase, L"Vapour", 2, OptionStatusEnabled);
    AddOption(phase, L"Two Phase", 3, OptionStatusDeprecated)
        .Description.Assign(L"Use Liquid with a gas fraction instead.");
    AddOption(phase, L"Slurry", 4, OptionStatusDisabled);
    // A negative value must survive as such. With this row the enumeration has used all four
    // statuses.
    AddOption(phase, L"Unknown", -1, OptionStatusCompulsory);
    COMEnumeration& material = Extend(library.AddEnumeration(), L"Material", L"{DE509687-9420-5874-B2DD-A2DE10A29526}");
    AddOption(material, L"Duplex", 30, OptionStatusEnabled);
}

// The order of the classes also fixes their indices: Pump is 0, Centrifugal Pump 1, Pump Set 2,
// Pump Skid 3 and Vessel 4. BuildClassAttributes relies on 0, 1 and 4.
inline void BuildClasses(COMVXClassLibrary& library)
{
    COMClass& pump = Define(library.AddClass(), L"Pump");
    pump.DisplayName.Assign(L"Pump");
    // This text breaks its line with a carriage return and line feed, the library comments with a
    // line feed alone, and the ISO Symbol property holds a tab. Both kinds of break and the tab
    // have to be kept apart in the file.
    pump.Description.Assign(L"A machine that raises the pressure of a liquid.\r\nDrivers are separate items.");
    pump.CategoryName.Assign(L"Rotating Equipment");
    pump.CustomProperties.SetAt(L"ISO Symbol", L"X8100\t(ISO 14617)");
    pump.CustomProperties.SetAt(L"Datasheet", L"PDS-100");
    pump.Superclasses.Add(OwnedString(L"Equipment"));
    COMClass& centrifugal = Define(library.AddClass(), L"Centrifugal Pump");
    centrifugal.DisplayName.Assign(L"Centrifugal pump");
    centrifugal.Superclasses.Add(OwnedString(L"Pump"));
    COMClass& pumpSet = Define(library.AddClass(), L"Pump Set");
    pumpSet.Description.Assign(L"A pump with its driver on one base plate.");
    pumpSet.Superclasses.Add(OwnedString(L"Pump"));
    // A class may have several superclasses; Pump is defined here, Motor is not.
    pumpSet.Superclasses.Add(OwnedString(L"Motor"));
    // A class with no more than a name and a GUID, so the optional parts are seen to be absent.
    Define(library.AddClass(), L"Pump Skid");
    COMClass& vessel = Extend(library.AddClass(), L"Vessel", L"{97CD9A2B-99F8-505A-AE78-180C2ADB52F6}");
    vessel.Description.Assign(L"Vessels of the pump station.");
    vessel.CustomProperties.SetAt(L"Inspection Class", L"A");
}

inline COMAttribute& AddAttribute(COMClass& owner, const wchar_t* name, AttributeType type, const wchar_t* multiplicity)
{
    COMAttribute& attribute = Define(owner.AddAttribute(), name);
    attribute.Type = type;
    attribute.Multiplicity.Assign(multiplicity);
    return attribute;
}

inline void BuildRatedFlow(COMClass& pump)
{
    COMAttribute& flow = AddAttribute(pump, L"Rated Flow", AttributeTypeReal, L"1");
    // These flags have more than two states, so a stated false differs from a flag left alone, as
    // it is on Phase and Driver.
    flow.CloneFixed = TriStateTrue;
    flow.CaseFixed = TriStateFalse;
    flow.DisplayName.Assign(L"Rated flow");
    flow.Description.Assign(L"Flow at the rated point.");
    flow.CategoryName.Assign(L"Performance");
    flow.DefaultValue.Assign(L"0");
    flow.QuantityType.Assign(L"Mass Flow");
    flow.DisciplineNames.Add(L"Process");
    flow.DisciplineNames.Add(L"Mechanical");
    flow.CustomProperties.SetAt(L"Guarantee", L"Yes");
    flow.CustomProperties.SetAt(L"Datasheet Line", L"12");
}

// Together with BuildRatedFlow this covers the eight attribute types and the unset one. The type
// decides which link is filled: QuantityType for a real, EnumName for an enumeration, ClassName
// for an object.
inline void BuildPumpAttributes(COMClass& pump)
{
    pump.KnownName.Assign(L"Tag");
    BuildRatedFlow(pump);
    COMAttribute& phase = AddAttribute(pump, L"Phase", AttributeTypeEnumeration, L"1");
    phase.EnumName.Assign(L"Fluid Phase");
    phase.DefaultValue.Assign(L"Liquid");
    AddAttribute(pump, L"Driver", AttributeTypeObject, L"0..1").ClassName.Assign(L"Motor");
    COMAttribute& seal = AddAttribute(pump, L"Has Seal", AttributeTypeBoolean, L"1");
    seal.DefaultFixed = true;
    // Defaults are text whatever the type: "0" for the real, the option name "Liquid" for the
    // enumeration and "1" for this boolean.
    seal.DefaultValue.Assign(L"1");
    AddAttribute(pump, L"Installed On", AttributeTypeDate, L"1").DisciplineNames.Add(L"Construction");
    AddAttribute(pump, L"Stages", AttributeTypeInteger, L"1");
    AddAttribute(pump, L"Seal Drawing", AttributeTypeBinary, L"0..*");
    COMAttribute& model = AddAttribute(pump, L"Model Number", AttributeTypeString, L"1");
    model.CloneFixed = TriStateFalse;
    model.CaseFixed = TriStateTrue;
    AddAttribute(pump, L"Legacy Code", AttributeTypeNotSet, L"1")
        .Description.Assign(L"Code of the old equipment register.");
}

// These attributes extend existing ones and state only what they change: neither sets a type or a
// multiplicity, and Volume leaves CloneFixed alone. AddAttribute would overwrite both fields.
inline void BuildVesselAttributes(COMClass& vessel)
{
    COMAttribute& volume = Extend(vessel.AddAttribute(), L"Volume", L"{8005A5E2-D2B2-58F2-8A5C-115D30B58AC1}");
    volume.CaseFixed = TriStateTrue;
    COMAttribute& orientation =
        Extend(vessel.AddAttribute(), L"Orientation", L"{B162CA1F-9447-5EF3-9C0E-F3BF2C8E1CE1}");
    orientation.CloneFixed = TriStateTrue;
    orientation.CaseFixed = TriStateFalse;
    orientation.DisplayName.Assign(L"Orientation");
    orientation.Description.Assign(L"Horizontal for the pump station drums.");
    orientation.DisciplineNames.Add(L"Mechanical");
    orientation.CustomProperties.SetAt(L"Datasheet Line", L"4");
}

// Attributes come in a step of their own, after all the classes have their GUIDs. Adding them
// while each class is built would hand out the same GUIDs in a different order.
inline void BuildClassAttributes(COMVXClassLibrary& library)
{
    BuildPumpAttributes(*library.Classes[0]);
    AddAttribute(*library.Classes[1], L"Impeller Diameter", AttributeTypeReal, L"1").QuantityType.Assign(L"Length");
    BuildVesselAttributes(*library.Classes[4]);
}

inline void BuildAssociations(COMVXClassLibrary& library)
{
    // With one GUID per definition, 34 are used up to here, so the two roles take the 35th and
    // 36th and the association itself the 37th.
    COMAssociation& drive = library.AddAssociation();
    Define(drive, L"Pump Driven By");
    drive.DisplayName.Assign(L"Pump driven by");
    drive.CategoryName.Assign(L"Mechanical");
    drive.DisciplineNames.Add(L"Mechanical");
    drive.DisciplineNames.Add(L"Electrical");
    drive.Description.Assign(L"Connects a pump to the machine that turns it.");
    // The roles already exist with their GUIDs once the association is made. Only their fields are
    // set, since Define would replace the GUID and draw an extra one.
    COMRole& pump = drive.Roles[0];
    pump.Name.Assign(L"Driven Pump");
    pump.Multiplicity.Assign(L"0..*");
    pump.DisplayName.Assign(L"Driven pump");
    pump.Description.Assign(L"The pump turned by the driver.");
    pump.ClassName.Assign(L"Pump");
    pump.CustomProperties.SetAt(L"Navigable", L"Yes");
    drive.Roles[1].Name.Assign(L"Driver");
    drive.Roles[1].Multiplicity.Assign(L"1");
    drive.Roles[1].ClassName.Assign(L"Motor");

    COMAssociation& instruments = library.AddAssociation();
    Extend(instruments, L"Equipment Has Instrument", L"{9A5EBA3C-CFEC-509B-9C57-06306136FBED}");
    instruments.Description.Assign(L"Pumps carry their own pressure gauges.");
    COMRole& equipment = instruments.Roles[0];
    equipment.Name.Assign(L"Equipment");
    // The reference is set directly for the same reason: Extend would give the role a new GUID.
    // The second role of this association is left as it was made.
    equipment.ReferenceGUID = Ref(L"{7A52D717-E81F-50DC-841F-927CFAA2C349}");
    equipment.Multiplicity.Assign(L"1");
    equipment.Description.Assign(L"The pump or vessel that carries the instrument.");
}

// Sets the same fields as AddAttribute does for a class, but on a view's own attribute type, which
// can also hold units, a help text and a nested view's name.
inline COMClassViewAttribute& AddViewAttribute(COMClassView& view, const wchar_t* name, AttributeType type,
                                               const wchar_t* multiplicity)
{
    COMClassViewAttribute& attribute = Define(view.AddAttribute(), name);
    attribute.Type = type;
    attribute.Multiplicity.Assign(multiplicity);
    return attribute;
}

// Sets texts only and draws no GUID, so it can run before the attributes are added without
// changing theirs.
inline void BuildPumpDatasheetTexts(COMClassView& sheet)
{
    sheet.Application.Assign(L"Datasheet Editor");
    sheet.ApplicationOwner.Assign(L"Rotating Equipment Team");
    sheet.ApplicationVersion.Assign(L"4.2");
    sheet.ApplicationClasses.Add(L"Pump");
    sheet.ApplicationClasses.Add(L"Centrifugal Pump");
    sheet.Usage.Assign(L"Datasheet");
    sheet.Activity.Assign(L"Design");
    sheet.ApplicationDate.Assign(L"2024-03-18");
    sheet.DisplayName.Assign(L"Pump datasheet");
    sheet.Description.Assign(L"Process and mechanical data of one pump.");
    sheet.CategoryName.Assign(L"Datasheets");
    sheet.CustomProperties.SetAt(L"Form", L"PDS-100");
}

inline void BuildPumpDatasheet(COMVXClassLibrary& library)
{
    COMClassView& sheet = Define(library.AddClassView(), L"Pump Datasheet");
    BuildPumpDatasheetTexts(sheet);
    COMClassViewAttribute& tag = AddViewAttribute(sheet, L"Tag", AttributeTypeString, L"1");
    tag.DisplayName.Assign(L"Tag number");
    tag.HelpText.Assign(L"The plant tag, for example P-101A.");
    COMClassViewAttribute& flow = AddViewAttribute(sheet, L"Flow", AttributeTypeReal, L"1");
    flow.Units.Assign(L"t/h");
    flow.QuantityType.Assign(L"Mass Flow");
    COMClassViewAttribute& phase = AddViewAttribute(sheet, L"Phase", AttributeTypeEnumeration, L"1");
    phase.EnumName.Assign(L"Fluid Phase");
    phase.DisplayName.Assign(L"Phase at suction");
    phase.Description.Assign(L"Taken from the process simulation.");
    phase.CategoryName.Assign(L"Process");
    phase.CustomProperties.SetAt(L"Cell", L"B7");
    // This is the fourth attribute, index 3, which BuildClassViews uses to find it. The view it
    // names does not exist yet, which does no harm because only the name is stored.
    AddViewAttribute(sheet, L"Nozzles", AttributeTypeObject, L"0..*").ClassViewName.Assign(L"Pump Nozzle");
    AddViewAttribute(sheet, L"Notes", AttributeTypeNotSet, L"1");
}

inline void BuildClassViews(COMVXClassLibrary& library)
{
    BuildPumpDatasheet(library);
    // Index 0 is the datasheet only because no other class view has been added before it.
    COMClassView& sheet = *library.ClassViews[0];
    COMClassView& nozzle = Define(library.AddClassView(), L"Pump Nozzle");
    // The nested view points back by GUID, to the view and to its Nozzles attribute, while that
    // attribute points forward by name. The GUIDs are copied, so both must have been drawn by now.
    nozzle.ParentViewGUID = sheet.PrimaryGUID;
    nozzle.ParentAttributeGUID = sheet.Attributes[3]->PrimaryGUID;
    nozzle.Visible = false;
    COMClassViewAttribute& size = AddViewAttribute(nozzle, L"Size", AttributeTypeReal, L"1");
    size.Units.Assign(L"mm");
    size.QuantityType.Assign(L"Line Size");
    AddViewAttribute(nozzle, L"Rating", AttributeTypeString, L"1");

    COMClassView& vessel =
        Extend(library.AddClassView(), L"Vessel Datasheet", L"{6CD92547-5AC3-5B34-A471-393D33634805}");
    vessel.Description.Assign(L"Volumes in litres for the pump station.");
    COMClassViewAttribute& volume = Extend(vessel.AddAttribute(), L"Volume", L"{8DDC860B-6F85-518E-A4B1-FB81AAD5B37A}");
    volume.Type = AttributeTypeReal;
    volume.Units.Assign(L"L");
    // Only the multiplicity is stated here; the Volume attribute above states type and units
    // instead.
    Extend(vessel.AddAttribute(), L"Remarks", L"{DD66EFD9-C3E0-5BC4-9CB1-CA35A6ECA4DE}").Multiplicity.Assign(L"0..1");
}

// Adds an attribute to a composite view together with its route, the text that says where its
// value comes from.
inline COMCompositeViewAttribute& AddRoute(COMCompositeView& view, const wchar_t* name, AttributeType type,
                                           const wchar_t* multiplicity, const wchar_t* route)
{
    COMCompositeViewAttribute& attribute = Define(view.AddAttribute(), name);
    attribute.Type = type;
    attribute.Multiplicity.Assign(multiplicity);
    attribute.Route.Assign(route);
    return attribute;
}

inline void BuildPumpSummary(COMVXClassLibrary& library)
{
    COMCompositeView& summary = Define(library.AddCompositeView(), L"Pump Summary");
    summary.ClassName.Assign(L"Pump");
    summary.Description.Assign(L"One line per pump for the equipment list.");
    summary.CategoryName.Assign(L"Reports");
    AddRoute(summary, L"Tag", AttributeTypeString, L"1", L"Tag");
    COMCompositeViewAttribute& power =
        AddRoute(summary, L"Driver Power", AttributeTypeReal, L"1", L"Driver.Rated Power");
    power.QuantityType.Assign(L"Power");
    power.Description.Assign(L"Rated power of the driver.");
    power.CategoryName.Assign(L"Electrical");
    power.CustomProperties.SetAt(L"Column", L"F");
    AddRoute(summary, L"Phase", AttributeTypeEnumeration, L"1", L"Phase").EnumName.Assign(L"Fluid Phase");
    AddRoute(summary, L"Driver", AttributeTypeObject, L"0..1", L"Driver").ClassName.Assign(L"Motor");
    // The condition in brackets holds apostrophes, spaces and an equals sign, all of which belong
    // to the route text.
    AddRoute(summary, L"Motor Speed", AttributeTypeInteger, L"1", L"Driver[Driver Type='Electric Motor'].Speed");
    // Spare has neither type nor route. AddRoute hands the null straight to Assign and must not
    // build a std::wstring from it, which would be undefined.
    AddRoute(summary, L"Spare", AttributeTypeNotSet, L"0..1", nullptr);
}

inline void BuildCompositeViews(COMVXClassLibrary& library)
{
    BuildPumpSummary(library);
    COMCompositeView& index =
        Extend(library.AddCompositeView(), L"Instrument Index", L"{666B13C4-05F2-5D2F-B875-403B6FC9A669}");
    index.CategoryName.Assign(L"Reports");
    COMCompositeViewAttribute& loop = Extend(index.AddAttribute(), L"Loop", L"{4BB9C65B-6155-58F6-AC9D-3AD0DEBBCC9F}");
    // The type is set by hand because AddRoute would also call Define; no route or multiplicity is
    // stated.
    loop.Type = AttributeTypeString;
    loop.Description.Assign(L"Loop numbers of the pump station start with 4.");
}

// The binding owns its mappings, which have no GUID and stay in the order in which they are added.
inline void AddMapping(COMClassViewBinding& binding, const wchar_t* from, const wchar_t* to)
{
    binding.Mappings.push_back(std::make_unique<COMClassViewMapping>(from, to));
}

inline void BuildBindings(COMVXClassLibrary& library)
{
    COMClassViewBinding& summary = Define(library.AddClassViewBinding(), L"Pump Datasheet Summary");
    // Both views are bound by name, so this line and the next must match the names given in
    // BuildPumpDatasheet and BuildPumpSummary.
    summary.ClassViewName.Assign(L"Pump Datasheet");
    summary.CompositeName.Assign(L"Pump Summary");
    summary.Read = true;
    AddMapping(summary, L"Tag", L"Tag");
    AddMapping(summary, L"Phase", L"Phase");
    // Pump Summary has no attribute Notes, so the pair keeps an empty second name.
    AddMapping(summary, L"Notes", L"");
    COMClassViewBinding& index = Extend(library.AddClassViewBinding(), L"Instrument Index Sheet Binding",
                                        L"{040CF981-ED57-5A9D-9C16-0E8714587EB4}");
    // An extending binding may add a mapping without naming its views again.
    AddMapping(index, L"Loop", L"Loop");
}

// Fills an empty library with the definitions of Plant.vxcl.
inline void BuildPlantLibrary(COMVXClassLibrary& library)
{
    // The library has to be empty because later steps count from index 0: with a class already
    // present, the pump attributes would go to that one.
    BuildHeader(library);
    BuildUnitSets(library);
    BuildMassFlow(library);
    BuildPressureAndDensity(library);
    BuildLineSize(library);
    BuildEnumerations(library);
    BuildClasses(library);
    // Needs BuildClasses to have run, since it indexes Classes up to 4.
    BuildClassAttributes(library);
    BuildAssociations(library);
    // Runs after the associations so that the views draw their GUIDs from the 41st on.
    BuildClassViews(library);
    BuildCompositeViews(library);
    BuildBindings(library);
}

} // namespace vxtest::plant
