#pragma once

#include "bench/libraryset.h"
#include "bench/librarysetoptions.h"
#include "bench/seededrandom.h"

#include <cstdint>
#include <string>
#include <vector>

class COMClass;
class COMVXClassLibrary;

// Makes a library set of the size the options ask for, as a plant engineering
// library would look: a root library "GenRoot.vxcl" that includes the units
// ("GenUnits.vxci") and the includes holding most classes
// ("GenPart01.vxci", ...). Classes form single-inheritance trees below a few
// root classes, each with a case-fixed "Tag" as display-name attribute, and
// carry 3 to 12 attributes of every type (real values with quantity types,
// enumerations, references to other classes). The root also extends some
// classes of the includes and holds associations. Every name is unique where
// the check needs it, so the set checks without errors.
class LibrarySetGenerator {
public:
    explicit LibrarySetGenerator(const LibrarySetOptions& options);

    // The same options give the same set on every call.
    LibrarySet Generate();

private:
    void AddHeader(COMVXClassLibrary& library, const wchar_t* purpose);
    void AddEnumeration(COMVXClassLibrary& library, std::int32_t index);
    void AddClass(COMVXClassLibrary& library, std::int32_t index);
    void AddTag(COMClass& item);
    void AddAttribute(COMClass& item, std::int32_t classIndex, std::int32_t word);
    void AddExtension(COMVXClassLibrary& root, const COMClass& extended, std::int32_t index);
    void AddAssociation(COMVXClassLibrary& root, std::int32_t index);
    // The library that holds class or enumeration number index of count.
    COMVXClassLibrary& Holder(LibrarySet& set, std::int32_t index, std::int32_t count, bool rootTakesAShare) const;

    // A number in [0, bound) from the set's random stream; bound > 0.
    std::int32_t Pick(std::int32_t bound);
    std::wstring ClassName(std::int32_t index) const;
    std::wstring EnumerationName(std::int32_t index) const;

    LibrarySetOptions options_;
    std::int32_t enumerations_;
    std::int32_t rootClasses_;
    SeededRandom random_;
    std::vector<COMClass*> classes_;
};
