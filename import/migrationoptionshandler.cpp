/*
 * Collects the option texts of one element and, when it ends, gives the attribute an enumeration:
 * the shared yes/no one if the options are just that pair, else a new one built in the store.
 * Begin sets the target, StartElement drops what the previous element left, SetElementValue
 * gathers and EndElement decides. The outcome can be read through GetEnumerationName until the
 * next element starts.
 */
#include "import/migrationoptionshandler.h"

#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxbxrmodule.h"
#include "import/vxclassviewmigrationcontext.h"
#include "import/vxclassviewmigrationschema.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csenumeration.h"

namespace {

constexpr wchar_t kYesOrNo[] = L"eYesOrNo";

} // namespace

void MigrationOptionsHandler::Begin(CCSClassView& view, CCSClassViewAttribute& attribute)
{
    view_ = &view;
    attribute_ = &attribute;
}

HRESULT MigrationOptionsHandler::StartElement(std::int32_t /*elementId*/)
{
    options_.clear();
    enumerationName_.clear();
    return S_OK;
}

HRESULT MigrationOptionsHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (elementId == VxmfId::kEnumerationOption) options_.emplace_back(TextRef(value.value.stringValue).view());
    return S_OK;
}

HRESULT MigrationOptionsHandler::EndElement(std::int32_t /*elementId*/)
{
    if (attribute_ == nullptr) return S_OK;
    if (!IsYesOrNo()) return MakeEnumeration();
    UseYesOrNo();
    return S_OK;
}

bool MigrationOptionsHandler::IsYesOrNo() const
{
    // Order counts and case does not: "yes", "NO" matches, while "No", "Yes" gets an enumeration
    // of its own.
    return options_.size() == 2 && vx::EqualNoCase(options_[0], L"Yes") && vx::EqualNoCase(options_[1], L"No");
}

void MigrationOptionsHandler::UseYesOrNo()
{
    if (!vx::EqualNoCase(TextRef(attribute_->GetEnumName()).view(), kYesOrNo)) {
        AllowRefusal(attribute_->SetEnumName(kYesOrNo));
    }
    enumerationName_ = kYesOrNo;
}

HRESULT MigrationOptionsHandler::MakeEnumeration()
{
    // View Orders and attribute State give "EnumerationFor_Orders_State". The attribute's name is
    // read at this moment, so it has to be set before the element ends.
    const std::wstring name = L"EnumerationFor_" + std::wstring(TextRef(view_->GetName()).view()) + L"_" +
                              std::wstring(TextRef(attribute_->GetName()).view());
    if (!AcceptBuiltName(name)) return S_OK;
    // An enumeration already there is neither changed nor tied to the attribute; S_OK lets the
    // import go on, and enumerationName_ stays empty.
    if (context_.store.FindItem<CCSEnumeration>(name.c_str()) != nullptr) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning,
                                            L"    The enumeration %ls already exists; the element was skipped\n", name);
        return S_OK;
    }
    CCSEnumeration* enumeration = context_.store.NewEnumeration(name.c_str(), &context_.library);
    if (enumeration == nullptr) return E_FAIL;
    for (const std::wstring& option : options_) {
        if (enumeration->AddOption(option.c_str()) == nullptr) return E_FAIL;
    }
    // The attribute is linked only once all options are in, so a failing AddOption returns with
    // the attribute and enumerationName_ unchanged.
    AllowRefusal(attribute_->SetEnumName(name.c_str()));
    enumerationName_ = name;
    return S_OK;
}
