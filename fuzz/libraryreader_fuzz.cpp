// Feeds arbitrary bytes as a library file to COMVXClassLibrary::Load and walks
// every definition it built, so that the sanitizers check what a failed or odd
// load leaves behind. The first byte picks the modes: the file named as a class
// store, includes loaded (the same bytes again, one level deep, so that a parse
// runs inside a parse), and the library written out again afterwards.
#include "objectmodel/guidsource.h"
#include "objectmodel/iincludeloader.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzzfiles.h"

namespace {

constexpr std::uint8_t kCompiledName = 1;
constexpr std::uint8_t kLoadIncludes = 2;
constexpr std::uint8_t kWriteBack = 4;

struct FuzzPaths {
    const char* library = MakeFuzzFile(".vxci");
    const char* store = MakeFuzzFile(".vxcs");
    const char* output = MakeFuzzFile(".vxcl");
};

const FuzzPaths& Paths()
{
    static const FuzzPaths paths;
    return paths;
}

// Loads the input file again for every include met, one level deep.
class NestedLoader final : public IIncludeLoader {
public:
    explicit NestedLoader(std::wstring path) : path_(std::move(path)) {}

    void LoadInclude(COMVXClassLibrary&, std::wstring_view) override
    {
        if (depth_ > 0) return;
        ++depth_;
        COMVXClassLibrary& library = *libraries.emplace_back(std::make_unique<COMVXClassLibrary>());
        (void)library.Load(path_, this);  // a malformed input fails to load: only a crash is a finding
        --depth_;
    }

    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries;

private:
    std::wstring path_;
    int depth_ = 0;
};

std::size_t Walk(const OMBase& definition)
{
    return definition.Name.length() + definition.DisplayName.length() + definition.Description.length() +
           definition.CategoryName.length() + definition.CustomProperties.size();
}

std::size_t WalkClasses(const COMVXClassLibrary& library)
{
    std::size_t total = 0;
    for (const auto& item : library.Classes) {
        total += Walk(*item) + item->KnownName.length() + item->Superclasses.size();
        for (const auto& attribute : item->Attributes) total += Walk(*attribute) + attribute->DisciplineNames.size();
    }
    for (const auto& association : library.Associations) {
        total += Walk(*association);
        for (const COMRole& role : association->Roles) total += Walk(role) + role.ClassName.length();
    }
    return total;
}

std::size_t WalkViews(const COMVXClassLibrary& library)
{
    std::size_t total = 0;
    for (const auto& view : library.ClassViews) {
        total += Walk(*view) + view->ApplicationClasses.size();
        for (const auto& attribute : view->Attributes) total += Walk(*attribute) + attribute->ClassViewName.length();
    }
    for (const auto& view : library.CompositeViews) {
        total += Walk(*view) + view->Implements.size();
        for (const auto& attribute : view->Attributes) total += Walk(*attribute) + attribute->Route.length();
        for (const auto& implements : view->Implements) total += implements->Mappings.size();
    }
    for (const auto& binding : library.ClassViewBindings) {
        total += Walk(*binding);
        for (const auto& mapping : binding->Mappings) total += mapping->From.length() + mapping->To.length();
    }
    return total;
}

std::size_t WalkUnits(const COMVXClassLibrary& library)
{
    std::size_t total = library.Revisions.size() + library.Includes.size();
    for (const auto& unitSet : library.UnitSets) total += Walk(*unitSet);
    for (const auto& type : library.QuantityTypes) {
        total += Walk(*type) + type->UOMDisplayOrder.size() + type->UnitSetUOMs.size();
        for (const auto& uom : type->UOMs) total += Walk(*uom);
    }
    for (const auto& enumeration : library.Enumerations) {
        total += Walk(*enumeration);
        for (const auto& option : enumeration->Options) total += Walk(*option);
    }
    return total;
}

std::size_t Walk(const COMVXClassLibrary& library)
{
    return WalkClasses(library) + WalkViews(library) + WalkUnits(library);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Sequential GUIDs: the spacing of real item GUIDs would only slow the run.
    static SequentialGuidSource guids;
    static ScopedGuidSource guidScope(guids);
    if (size == 0) return 0;
    const std::uint8_t modes = data[0];
    const char* input = (modes & kCompiledName) != 0 ? Paths().store : Paths().library;
    WriteFuzzFile(input, data + 1, size - 1);
    const std::wstring path = vx::Utf8ToWide(input);

    NestedLoader loader(path);
    COMVXClassLibrary library;
    (void)library.Load(path, (modes & kLoadIncludes) != 0 ? &loader : nullptr);  // failing is a valid outcome
    std::size_t total = Walk(library);
    for (const auto& nested : loader.libraries) total += Walk(*nested);
    if (total == static_cast<std::size_t>(-1)) std::abort();
    if ((modes & kWriteBack) != 0) {
        OMLibraryFileWriter writer;
        (void)writer.WriteLibraryFile(library, vx::Utf8ToWide(Paths().output));  // failing is a valid outcome
    }
    vx::com::SetErrorInfo(nullptr);
    return 0;
}
