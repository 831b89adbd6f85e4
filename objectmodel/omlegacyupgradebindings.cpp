/*
 * Turns the Implements records of legacy composite views into class view bindings, one binding for
 * each record.
 */
#include "objectmodel/omlegacyupgrade.h"

#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

#include <memory>
#include <string>

namespace {

void AddBinding(COMVXClassLibrary& library, const COMCompositeView& view, const COMImplements& record)
{
    COMClassViewBinding& binding = library.AddClassViewBinding();
    binding.ClassViewName = record.Name;
    binding.CompositeName = view.Name;
    // A record named "Pump" in the composite view "PumpData" gives the binding name
    // "Pump::PumpData".
    std::wstring name(record.Name.view());
    name += L"::";
    name += view.Name.view();
    binding.Name = OwnedString(std::wstring_view(name));
    binding.MultiMap = view.MultiMap;
    binding.Read = view.Read;
    binding.Write = view.Write;
    for (const auto& mapping : record.Mappings) {
        // Makes new mapping objects for the binding, because the record's own are destroyed when
        // the records are cleared.
        binding.Mappings.push_back(std::make_unique<COMClassViewMapping>(mapping->From.c_str(), mapping->To.c_str()));
    }
}

} // namespace

void UpgradeCreateBindings(COMVXClassLibrary& library)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Upgrade - Create Bindings\n");
    if (library.Format != 0) return;
    for (const auto& view : library.CompositeViews) {
        for (const auto& record : view->Implements) AddBinding(library, *view, *record);
        // Comes after the loop that reads the records; emptying them keeps a repeated pass from
        // making the same bindings again.
        view->Implements.clear();
    }
}
