/*
 * Builds a whole library set in memory from a class count, a seed and a few options. Generate lays
 * down the root, the units and the includes, then fills them with enumerations, classes,
 * extensions and associations. Most links between these are names computed from an index alone, so
 * a reference can be written before its target exists. The random choices draw from one stream in
 * a fixed order, so adding, dropping or moving a draw changes what is drawn after it. The classes
 * are also remembered by index for the extension step.
 */
#include "bench/librarysetgenerator.h"

#include "bench/unitsgenerator.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"

#include <algorithm>

namespace {

// The name goes into identifiers and so has no spaces; the display text goes into labels and
// descriptions.
struct ClassNoun {
    const wchar_t* name;
    const wchar_t* display;
    const wchar_t* category;
};

// Chosen by index modulo the table size, not drawn, so ClassName can rebuild a class's name from
// its number. Reordering or adding rows renames the generated classes.
const ClassNoun kNouns[] = {
    {L"Pump", L"Pump", L"Rotating equipment"},          {L"Compressor", L"Compressor", L"Rotating equipment"},
    {L"Fan", L"Fan", L"Rotating equipment"},            {L"Turbine", L"Turbine", L"Rotating equipment"},
    {L"Agitator", L"Agitator", L"Rotating equipment"},  {L"Vessel", L"Vessel", L"Static equipment"},
    {L"Drum", L"Drum", L"Static equipment"},            {L"Column", L"Column", L"Static equipment"},
    {L"Tank", L"Storage tank", L"Static equipment"},    {L"Reactor", L"Reactor", L"Static equipment"},
    {L"Separator", L"Separator", L"Static equipment"},  {L"Filter", L"Filter", L"Static equipment"},
    {L"Exchanger", L"Heat exchanger", L"Heat transfer"}, {L"Cooler", L"Air cooler", L"Heat transfer"},
    {L"Heater", L"Fired heater", L"Heat transfer"},     {L"Boiler", L"Boiler", L"Heat transfer"},
    {L"Valve", L"Valve", L"Piping"},                    {L"Strainer", L"Strainer", L"Piping"},
    {L"Motor", L"Electric motor", L"Electrical"},       {L"Transmitter", L"Transmitter", L"Instrumentation"},
};

// The shape of one attribute. The quantity type is set for the real-valued rows and null for the
// others, and AddAttribute tests for that null.
struct AttributeWord {
    const wchar_t* name;
    const wchar_t* display;
    AttributeType type;
    const wchar_t* quantityType;
    const wchar_t* category;
};

// A class takes a run of neighbouring rows from a random start, so the order decides which
// attributes appear together. No name occurs twice, which lets one class use the whole table
// without a clash.
const AttributeWord kAttributeWords[] = {
    {L"DesignPressure", L"Design pressure", AttributeTypeReal, L"Pressure", L"Design"},
    {L"DesignTemperature", L"Design temperature", AttributeTypeReal, L"Temperature", L"Design"},
    {L"OperatingPressure", L"Operating pressure", AttributeTypeReal, L"Pressure", L"Operating"},
    {L"OperatingTemperature", L"Operating temperature", AttributeTypeReal, L"Temperature", L"Operating"},
    {L"RatedFlow", L"Rated flow", AttributeTypeReal, L"VolumetricFlowRate", L"Operating"},
    {L"MassFlow", L"Mass flow", AttributeTypeReal, L"MassFlowRate", L"Operating"},
    {L"Head", L"Differential head", AttributeTypeReal, L"Head", L"Operating"},
    {L"PressureDrop", L"Pressure drop", AttributeTypeReal, L"DifferentialPressure", L"Operating"},
    {L"Duty", L"Heat duty", AttributeTypeReal, L"HeatDuty", L"Process"},
    {L"RatedPower", L"Rated power", AttributeTypeReal, L"Power", L"Design"},
    {L"NozzleSize", L"Nozzle size", AttributeTypeReal, L"NominalDiameter", L"Piping"},
    {L"Diameter", L"Diameter", AttributeTypeReal, L"Length", L"Mechanical"},
    {L"Height", L"Height", AttributeTypeReal, L"Length", L"Mechanical"},
    {L"Volume", L"Volume", AttributeTypeReal, L"Volume", L"Process"},
    {L"SurfaceArea", L"Surface area", AttributeTypeReal, L"Area", L"Mechanical"},
    {L"Weight", L"Weight", AttributeTypeReal, L"Mass", L"Mechanical"},
    {L"ResidenceTime", L"Residence time", AttributeTypeReal, L"Time", L"Process"},
    {L"Service", L"Service", AttributeTypeString, nullptr, L"Process"},
    {L"Manufacturer", L"Manufacturer", AttributeTypeString, nullptr, L"Procurement"},
    {L"ModelNumber", L"Model number", AttributeTypeString, nullptr, L"Procurement"},
    {L"Remarks", L"Remarks", AttributeTypeString, nullptr, L"General"},
    {L"Stages", L"Number of stages", AttributeTypeInteger, nullptr, L"Mechanical"},
    {L"RatedSpeed", L"Rated speed", AttributeTypeInteger, nullptr, L"Mechanical"},
    {L"Insulated", L"Insulated", AttributeTypeBoolean, nullptr, L"Mechanical"},
    {L"HeatTraced", L"Heat traced", AttributeTypeBoolean, nullptr, L"Piping"},
    {L"InstallationDate", L"Installation date", AttributeTypeDate, nullptr, L"Procurement"},
    {L"Drawing", L"Drawing", AttributeTypeBinary, nullptr, L"General"},
    {L"Material", L"Material", AttributeTypeEnumeration, nullptr, L"Mechanical"},
    {L"Rating", L"Rating", AttributeTypeEnumeration, nullptr, L"Piping"},
    {L"Connection", L"Connected item", AttributeTypeObject, nullptr, L"General"},
    {L"Driver", L"Driver", AttributeTypeObject, nullptr, L"General"},
};

const wchar_t* const kDisciplines[] = {L"Electrical", L"Instrumentation", L"Mechanical", L"Piping", L"Process"};
const wchar_t* const kEnumerationWords[] = {L"Material", L"Rating", L"Service", L"Phase", L"Orientation",
                                            L"SealType", L"DriveType", L"Coating", L"Finish", L"Connection"};
// Must stay longer than the largest number of options AddEnumeration draws, or an enumeration
// would repeat a name.
const wchar_t* const kOptionWords[] = {L"Standard", L"Heavy Duty", L"Light Duty", L"Special", L"Stainless",
                                       L"Carbon", L"Alloy", L"Plastic", L"Lined", L"Coated", L"Horizontal",
                                       L"Vertical", L"Single", L"Double", L"Open", L"Closed"};

// Takes the array by reference, so passing a plain pointer does not compile. The result is 32 bits
// wide to fit SeededRandom::Below.
template <class T, std::size_t N>
constexpr std::uint32_t CountOf(const T (&)[N])
{
    return static_cast<std::uint32_t>(N);
}

// Ties the limit published in the options header to the table: a row added here without raising
// the constant stops the build.
static_assert(CountOf(kAttributeWords) == kAttributeWordCount);

} // namespace

// One enumeration for every 25 classes but at least 4, and one root class for every 200 but at
// least 1. So 1000 classes give 40 and 5, while 60 classes give 4 and 1. The minimum of one root
// class matters: class 0 has no earlier class to derive from, and Pick(0) would divide by zero.
// The class count salts the stream, so sets of different sizes differ even with the same seed.
LibrarySetGenerator::LibrarySetGenerator(const LibrarySetOptions& options)
    : options_(options),
      enumerations_(std::max<std::int32_t>(4, options.classes / 25)),
      rootClasses_(std::max<std::int32_t>(1, options.classes / 200)),
      random_(options.seed, static_cast<std::uint64_t>(options.classes))
{
}

LibrarySet LibrarySetGenerator::Generate()
{
    // Restarts the stream, so that a second call does not go on from where the first one stopped.
    random_ = SeededRandom(options_.seed, static_cast<std::uint64_t>(options_.classes));
    // The pointers left by an earlier call belong to the set that call returned, which may be gone
    // by now.
    classes_.clear();
    classes_.reserve(static_cast<std::size_t>(options_.classes));

    LibrarySet set;
    // The root must be added first and the units second: LibrarySet::Root takes the first library,
    // and Holder skips two to reach the includes.
    COMVXClassLibrary& root = set.AddLibrary(L"GenRoot", L"GenRoot.vxcl");
    AddHeader(root, L"Root library of a generated set");
    COMVXClassLibrary& units = set.AddLibrary(L"GenUnits", L"GenUnits.vxci");
    AddHeader(units, L"Quantity types and unit sets");
    UnitsGenerator::Fill(units, random_);
    root.AddInclude().FileName = OwnedString(L"GenUnits.vxci");
    for (std::int32_t part = 1; part <= options_.includes; ++part) {
        const std::wstring name = vx::Format(L"GenPart%02d", part);
        AddHeader(set.AddLibrary(name, name + L".vxci"), L"Classes and enumerations");
        root.AddInclude().FileName = OwnedString(name + L".vxci");
    }

    // Enumerations go to the includes only, unless there are none; classes also fill a share in
    // the root.
    for (std::int32_t e = 0; e < enumerations_; ++e) AddEnumeration(Holder(set, e, enumerations_, false), e);
    for (std::int32_t c = 0; c < options_.classes; ++c) AddClass(Holder(set, c, options_.classes, true), c);
    // Runs once all classes are complete, since an extension copies from the class it extends.
    // Classes held by the root are passed over without using up a draw. With 1000 classes and 4
    // includes, 800 lie outside the root, so about 16 get an extension; with no includes there are
    // none.
    for (std::int32_t c = 0; c < options_.classes; ++c) {
        if (&Holder(set, c, options_.classes, true) != &root && random_.Percent(2)) AddExtension(root, *classes_[c], c);
    }
    // One association for every 20 classes, so 1000 classes give 50 and fewer than 20 give none.
    for (std::int32_t a = 0; a < options_.classes / 20; ++a) AddAssociation(root, a);
    return set;
}

// Deals indices out in equal consecutive runs, the root taking the last run if it has a share.
// With 1000 classes, 4 includes and a root share there are 5 runs: index 199 gives part 0
// (GenPart01), 200 gives part 1, and 800 gives part 4, which is the root. The index must be below
// count, or the part would run past the last library.
COMVXClassLibrary& LibrarySetGenerator::Holder(LibrarySet& set, std::int32_t index, std::int32_t count,
                                               bool rootTakesAShare) const
{
    if (options_.includes == 0) return set.Root();
    const std::int64_t shares = options_.includes + (rootTakesAShare ? 1 : 0);
    // Widened to 64 bits before multiplying, so that a large index times the shares cannot
    // overflow.
    const std::int64_t part = static_cast<std::int64_t>(index) * shares / count;
    if (part == options_.includes) return set.Root();
    // The root and the units come first.
    return *set.Libraries()[static_cast<std::size_t>(part) + 2];
}

void LibrarySetGenerator::AddHeader(COMVXClassLibrary& library, const wchar_t* purpose)
{
    library.Major = 1;
    library.Minor = 0;
    library.Author = OwnedString(L"vxgenlib");
    library.Comments =
        OwnedString(vx::Format(L"%ls; %d classes from seed %llu", purpose, options_.classes, options_.seed));
    COMRevision& revision = library.AddRevision();
    revision.Label = OwnedString(L"1");
    revision.Name = OwnedString(L"Generated");
    revision.Status = OwnedString(L"Open");
    revision.Description = OwnedString(purpose);
}

std::int32_t LibrarySetGenerator::Pick(std::int32_t bound)
{
    return static_cast<std::int32_t>(random_.Below(static_cast<std::uint32_t>(bound)));
}

// The number alone makes the name unique; the noun only repeats. Index 21 gives noun 1 and so
// "Compressor000021". References call this for classes not yet added, so it must depend on nothing
// but the index.
std::wstring LibrarySetGenerator::ClassName(std::int32_t index) const
{
    return vx::Format(L"%ls%06d", kNouns[static_cast<std::uint32_t>(index) % CountOf(kNouns)].name, index);
}

// Works like ClassName with ten words: index 12 gives word 2 and so "Service0012".
std::wstring LibrarySetGenerator::EnumerationName(std::int32_t index) const
{
    const std::uint32_t word = static_cast<std::uint32_t>(index) % CountOf(kEnumerationWords);
    return vx::Format(L"%ls%04d", kEnumerationWords[word], index);
}

void LibrarySetGenerator::AddEnumeration(COMVXClassLibrary& library, std::int32_t index)
{
    COMEnumeration& enumeration = library.AddEnumeration();
    enumeration.Name = OwnedString(EnumerationName(index));
    enumeration.PrimaryGUID = random_.NewGuid();
    enumeration.DisplayName = OwnedString(vx::Format(L"Choice list %d", index));
    enumeration.CategoryName = OwnedString(L"Generated");
    enumeration.EnumIsClosed = random_.Percent(50);
    // Gives 3 to 10 options. Their names run on from a random word and wrap at the end of the
    // table: starting at word 14, three options are "Open", "Closed" and "Standard", with the
    // values 10, 20 and 30.
    const std::uint32_t options = 3 + random_.Below(8);
    const std::uint32_t first = random_.Below(CountOf(kOptionWords));
    for (std::uint32_t k = 0; k < options; ++k) {
        COMOption& option = enumeration.AddOption();
        option.Name = OwnedString(kOptionWords[(first + k) % CountOf(kOptionWords)]);
        option.IntegerValue = static_cast<std::int32_t>(10 * (k + 1));
        if (random_.Percent(20)) {
            option.Description = OwnedString(vx::Format(L"Option %u of %ls", k + 1, enumeration.Name));
        }
    }
}

void LibrarySetGenerator::AddClass(COMVXClassLibrary& library, std::int32_t index)
{
    const ClassNoun& noun = kNouns[static_cast<std::uint32_t>(index) % CountOf(kNouns)];
    COMClass& item = library.AddClass();
    // Must be called in index order from 0, so that classes_[i] is the class numbered i, as
    // Generate relies on for the extensions.
    classes_.push_back(&item);
    item.Name = OwnedString(ClassName(index));
    item.PrimaryGUID = random_.NewGuid();
    item.DisplayName = OwnedString(vx::Format(L"%ls %d", noun.display, index));
    item.Description = OwnedString(vx::Format(L"Generated %ls, number %d of the set", noun.display, index));
    item.CategoryName = OwnedString(noun.category);
    if (random_.Percent(10)) item.CustomProperties.SetAt(L"DatasheetTemplate", vx::Format(L"DS-%05d", index).c_str());
    if (index < rootClasses_) {
        AddTag(item);
    } else {
        // The superclass has a lower number than the class itself, so inheritance cannot form a
        // cycle and each chain ends at a root class. Class 7 derives from one of classes 0 to 6,
        // which may lie in another library.
        item.Superclasses.Add(OwnedString(ClassName(Pick(index))));
    }
    // Drawn also when fixed, so that the rest of the set comes out the same.
    const std::uint32_t drawn = 3 + random_.Below(10);
    // A fixed count is capped at the table size, since a longer run would come round to the same
    // names again: 40 becomes 31.
    const std::uint32_t attributes =
        options_.attributes > 0 ? std::min(static_cast<std::uint32_t>(options_.attributes), CountOf(kAttributeWords))
                                : drawn;
    // The run wraps like that of the options: from word 30, three attributes are "Driver",
    // "DesignPressure" and "DesignTemperature".
    const std::uint32_t first = random_.Below(CountOf(kAttributeWords));
    for (std::uint32_t k = 0; k < attributes; ++k) {
        AddAttribute(item, index, static_cast<std::int32_t>((first + k) % CountOf(kAttributeWords)));
    }
}

// Called for root classes only, before their other attributes, so the tag is the first attribute
// there and the one an extension of a root class changes. KnownName and the attribute's name hold
// the same word and must change together.
void LibrarySetGenerator::AddTag(COMClass& item)
{
    item.KnownName = OwnedString(L"Tag");
    COMAttribute& tag = item.AddAttribute();
    tag.Name = OwnedString(L"Tag");
    tag.PrimaryGUID = random_.NewGuid();
    tag.Type = AttributeTypeString;
    tag.Multiplicity = OwnedString(L"1");
    tag.CaseFixed = TriStateTrue;
    tag.CloneFixed = TriStateTrue;
    tag.DisplayName = OwnedString(L"Tag");
    tag.CategoryName = OwnedString(L"Identification");
    tag.DisciplineNames.Add(L"Process");
}

void LibrarySetGenerator::AddAttribute(COMClass& item, std::int32_t classIndex, std::int32_t word)
{
    const AttributeWord& shape = kAttributeWords[word];
    COMAttribute& attribute = item.AddAttribute();
    // The class number keeps the name apart from the same word in a superclass: class 12 has
    // "DesignPressure12", its superclass 3 "DesignPressure3".
    attribute.Name = OwnedString(vx::Format(L"%ls%d", shape.name, classIndex));
    attribute.PrimaryGUID = random_.NewGuid();
    attribute.Type = shape.type;
    attribute.Multiplicity = OwnedString(random_.Percent(5) ? L"n" : L"1");
    attribute.DisplayName = OwnedString(shape.display);
    attribute.CategoryName = OwnedString(shape.category);
    if (random_.Percent(30)) attribute.Description = OwnedString(vx::Format(L"%ls of %ls", shape.display, item.Name));
    if (random_.Percent(60)) attribute.DisciplineNames.Add(kDisciplines[random_.Below(CountOf(kDisciplines))]);
    if (shape.quantityType != nullptr) attribute.QuantityType = OwnedString(shape.quantityType);
    if (shape.type == AttributeTypeEnumeration) {
        // Finds its target by number alone; the enumeration may be in another library than the
        // class.
        attribute.EnumName = OwnedString(EnumerationName(Pick(enumerations_)));
    }
    if (shape.type == AttributeTypeObject) {
        // The combine makes every object attribute case-fixed and not clone-fixed.
        attribute.ClassName = OwnedString(ClassName(Pick(options_.classes)));
        attribute.CaseFixed = TriStateTrue;
        attribute.CloneFixed = TriStateFalse;
    }
    // The draw is made for every type, though only integers, booleans and reals get a default.
    // Moving it inside the type tests would shift the rest of the stream.
    if (random_.Percent(15)) {
        if (shape.type == AttributeTypeInteger) attribute.DefaultValue = OwnedString(L"1");
        if (shape.type == AttributeTypeBoolean) attribute.DefaultValue = OwnedString(L"False");
        if (shape.type == AttributeTypeReal) attribute.DefaultValue = OwnedString(L"0");
    }
}

// Adds a class to the root that has the extended class's name and points to it by ReferenceGUID,
// while its own PrimaryGUID is new. It is not entered in classes_, so it is neither counted nor
// extended in turn.
void LibrarySetGenerator::AddExtension(COMVXClassLibrary& root, const COMClass& extended, std::int32_t index)
{
    COMClass& extension = root.AddClass();
    extension.Name = extended.Name;
    extension.PrimaryGUID = random_.NewGuid();
    extension.ReferenceGUID = extended.PrimaryGUID;
    extension.Description = OwnedString(vx::Format(L"%ls as used on this plant", extended.DisplayName));

    // Needs at least one attribute; AddClass gives that, as a drawn count is at least 3 and a
    // fixed one is used only above 0.
    const COMAttribute& first = *extended.Attributes.front();
    // Refers to the existing attribute in the same way and sets only what differs, its display
    // name and a discipline. Type and multiplicity are left alone here.
    COMAttribute& changed = extension.AddAttribute();
    changed.Name = first.Name;
    changed.PrimaryGUID = random_.NewGuid();
    changed.ReferenceGUID = first.PrimaryGUID;
    changed.DisplayName = OwnedString(vx::Format(L"%ls (plant)", first.DisplayName));
    changed.DisciplineNames.Add(L"Maintenance");

    COMAttribute& added = extension.AddAttribute();
    // The index is that of the extended class, and each class is extended at most once, so the
    // name is unique.
    added.Name = OwnedString(vx::Format(L"PlantNote%d", index));
    added.PrimaryGUID = random_.NewGuid();
    added.Type = AttributeTypeString;
    added.Multiplicity = OwnedString(L"1");
    added.DisplayName = OwnedString(L"Plant note");
    added.CategoryName = OwnedString(L"General");
}

void LibrarySetGenerator::AddAssociation(COMVXClassLibrary& root, std::int32_t index)
{
    COMAssociation& association = root.AddAssociation();
    association.Name = OwnedString(vx::Format(L"Link%05d", index));
    association.PrimaryGUID = random_.NewGuid();
    association.DisplayName = OwnedString(vx::Format(L"Link %d", index));
    association.CategoryName = OwnedString(L"Connections");
    association.DisciplineNames.Add(kDisciplines[random_.Below(CountOf(kDisciplines))]);
    // Indexed by role, so it needs an entry for each role of an association.
    const wchar_t* const ends[] = {L"Source", L"Target"};
    for (std::size_t r = 0; r < association.Roles.size(); ++r) {
        COMRole& role = association.Roles[r];
        role.Name = OwnedString(vx::Format(L"Link%05d%ls", index, ends[r]));
        role.PrimaryGUID = random_.NewGuid();
        // The first role is "1" without a draw, because the test stops there; the other is "1" or
        // "n" with even chances.
        role.Multiplicity = OwnedString(r == 0 || random_.Percent(50) ? L"1" : L"n");
        // Each role picks on its own, so both ends may name the same class.
        role.ClassName = OwnedString(ClassName(Pick(options_.classes)));
    }
}
