// Feeds arbitrary bytes as a 12.1 library to the legacy import into a small
// working store: the read, the upgrade, the combine of the temporary store and
// the walk that copies and merges its items. Both lie in a folder of their own,
// so an include the input names is looked for there and nowhere else.
#include "classstore/vxclassstore.h"
#include "globalinclude/errordisplay.h"
#include "globalinclude/errordisplayregistry.h"
#include "import/import121library.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "fuzzfiles.h"

namespace {

constexpr char kWorkingLibrary[] = R"(<?xml version="1.0"?>
<VXClassLibrary Name="Work" Format="1">
  <Header><Version Major="1" Minor="0"/></Header>
  <UnitSet Name="SI" PrimaryGUID="{5E700000-0000-0000-0000-0000000000A1}"/>
  <QuantityTypeDefn Name="Length" PrimaryGUID="{0A170000-0000-0000-0000-000000000001}">
    <UOM Name="m" PrimaryGUID="{0A170000-0000-0000-0000-000000000011}" Factor="1"/>
  </QuantityTypeDefn>
  <Class Name="Node" PrimaryGUID="{C1A55000-0000-0000-0000-000000000001}"/>
  <Class Name="Pump" PrimaryGUID="{C1A55000-0000-0000-0000-000000000002}"/>
  <ClassAttributes PrimaryGUID="{C1A55000-0000-0000-0000-000000000002}">
    <ClassName>Pump</ClassName>
    <Attribute Name="Flow" PrimaryGUID="{A77B0000-0000-0000-0000-000000000001}" Type="Real" Multiplicity="1" DefaultFixed="0">
      <QuantityType>Length</QuantityType>
    </Attribute>
  </ClassAttributes>
  <ClassView Name="PumpDS" PrimaryGUID="{F1E30000-0000-0000-0000-000000000001}" Visible="1">
    <ClassViewAttribute Name="Flow" PrimaryGUID="{F1E30000-0000-0000-0000-000000000011}" Multiplicity="1" Type="String"/>
  </ClassView>
  <CompositeView Name="PumpCV" PrimaryGUID="{C0000000-0000-0000-0000-000000000001}">
    <ClassName>Pump</ClassName>
    <CompositeViewAttribute Name="Flow" PrimaryGUID="{C0000000-0000-0000-0000-000000000011}" Multiplicity="1" Type="Real">
      <Route>Flow</Route>
    </CompositeViewAttribute>
  </CompositeView>
</VXClassLibrary>
)";

// Failed loads are a valid outcome; their texts would only flood the output.
class SilentErrorDisplay final : public IErrorDisplay {
public:
    void Show(std::wstring_view, WindowHandle) override {}
};

// The folder of the two files, removed when the process ends. It is never
// destroyed, so that the exit handler still finds it.
const std::string& Folder()
{
    static const std::string* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxqclfuzzXXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        const std::string working = pattern + "/W.vxcl";
        WriteFuzzFile(working.c_str(), reinterpret_cast<const std::uint8_t*>(kWorkingLibrary),
                      std::strlen(kWorkingLibrary));
        return new std::string(std::move(pattern));
    }();
    static const bool removedAtExit = [] {
        std::atexit([] { std::filesystem::remove_all(*folder); });
        return true;
    }();
    (void)removedAtExit;
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SilentErrorDisplay display;
    static const bool installed = [] {
        (void)ErrorDisplayRegistry::Install(&display);  // the fuzzer's display replaces only stderr
        return true;
    }();
    (void)installed;
    const std::string input = Folder() + "/Input.qcl";
    WriteFuzzFile(input.c_str(), data, size);
    CVXClassStore working;
    (void)working.LoadRootLibrary(vx::Utf8ToWide(Folder() + "/W.vxcl"));  // the fixed library always loads
    (void)Import121Library(working, vx::Utf8ToWide(input), L"");  // failing is a valid outcome
    vx::com::SetErrorInfo(nullptr);
    return 0;
}
