// Feeds arbitrary bytes as a datasheet migration file to its reader over a
// small store with classes, a class view and composite views. The chooser
// takes the first name it is offered and a service answers every kind of
// route translation, failures included, so the composite view, translation,
// node and clean-up paths are all within reach.
#include "classstore/vxclassstore.h"
#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "import/migrationservice.h"
#include "import/vxclassviewmigrationparser.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/unknown.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzfiles.h"

namespace {

constexpr char kLibrary[] = R"(<?xml version="1.0"?>
<VXClassLibrary Name="Fuzz" Format="1">
  <Header><Version Major="1" Minor="0"/></Header>
  <QuantityTypeDefn Name="Length" PrimaryGUID="{0A170000-0000-0000-0000-000000000001}">
    <UOM Name="m" PrimaryGUID="{0A170000-0000-0000-0000-000000000011}" Factor="1"/>
  </QuantityTypeDefn>
  <Class Name="Pump" PrimaryGUID="{C1A55000-0000-0000-0000-000000000001}"/>
  <ClassAttributes PrimaryGUID="{C1A55000-0000-0000-0000-000000000001}">
    <ClassName>Pump</ClassName>
    <Attribute Name="Flow" PrimaryGUID="{A77B0000-0000-0000-0000-000000000001}" Type="Real" Multiplicity="1" DefaultFixed="0">
      <QuantityType>Length</QuantityType>
    </Attribute>
  </ClassAttributes>
  <ClassView Name="Existing" PrimaryGUID="{F1E30000-0000-0000-0000-000000000001}" Visible="1"/>
  <CompositeView Name="PumpComposite" PrimaryGUID="{C0000000-0000-0000-0000-000000000001}">
    <ClassName>Pump</ClassName>
    <CompositeViewAttribute Name="Flow" PrimaryGUID="{C0000000-0000-0000-0000-000000000011}" Multiplicity="1" Type="Real">
      <Route>Flow</Route>
    </CompositeViewAttribute>
  </CompositeView>
</VXClassLibrary>
)";

// Answers every box OK and every chooser with the first name.
class FirstChoicePrompt final : public IUserPrompt {
public:
    void Notify(std::wstring_view) override {}
    bool AskYesNo(std::wstring_view, bool defaultAnswer) override { return defaultAnswer; }
    PromptAnswer Ask(const PromptMessage& message) override { return HeadlessAnswer(message.buttons); }
    std::optional<std::wstring> ChooseItem(std::wstring_view, const std::vector<std::wstring>& names,
                                           std::wstring_view) override
    {
        return names.empty() ? std::wstring() : names.front();
    }
};

// An empty route fails; an odd-length one becomes "Flow", an even-length one
// is unknown; class names come back unchanged.
class AnsweringService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB*) override { return S_OK; }
    [[nodiscard]] HRESULT LoadMappingFiles(const vx::com::Bstr&) override { return S_OK; }
    [[nodiscard]] HRESULT TranslateClass(const vx::com::Bstr& oldName, vx::com::Bstr* newName) override
    {
        *newName = oldName;
        return S_OK;
    }
    [[nodiscard]] HRESULT TranslateRoute(const vx::com::Bstr&, const vx::com::Bstr& route, vx::com::Bstr* translated) override
    {
        if (route.View().empty()) return E_FAIL;
        *translated = vx::com::Bstr(route.View().size() % 2 == 1 ? L"Flow" : L"");
        return S_OK;
    }
};

const char* LibraryPath()
{
    static const char* path = [] {
        const char* made = MakeFuzzFile(".vxcl");
        WriteFuzzFile(made, reinterpret_cast<const std::uint8_t*>(kLibrary), std::strlen(kLibrary));
        return made;
    }();
    return path;
}

const char* InputPath()
{
    static const char* path = MakeFuzzFile(".vxmf");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FirstChoicePrompt prompt;
    static const bool installed = [] {
        (void)UserPromptRegistry::Install(&prompt);  // the fuzzer's own prompt replaces none worth keeping
        return true;
    }();
    (void)installed;
    WriteFuzzFile(InputPath(), data, size);
    CVXClassStore store;
    (void)store.LoadRootLibrary(vx::Utf8ToWide(LibraryPath()));  // the fixed library always loads
    const vx::com::ComPtr<AnsweringService> service = vx::com::MakeRef<AnsweringService>();
    const std::wstring path = vx::Utf8ToWide(InputPath());
    (void)VXClassViewMigrationParser::ImportMigrationFile(*store.GetRootLibrary(), store, path,
                                                          size % 2 == 0 ? service.Get() : nullptr);  // failing is a valid outcome
    vx::com::SetErrorInfo(nullptr);
    return 0;
}
