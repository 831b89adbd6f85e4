/*
 * Writes dispatch-table entries as interface-definition text. DescribeMember builds the bracketed
 * attributes and the member name, then has ParamDeclaration add each parameter, which in turn
 * takes its words from AttributeWords and ParamTypeName.
 */
#include "platform/dispatchdescription.h"

#include "platform/format.h"

namespace vx::com {
namespace {

// Direction is tested before the optional flag, so that flag shows up on in parameters alone.
std::wstring_view AttributeWords(const DispatchParam& param)
{
    if (param.direction == ParamDirection::Retval) return L"[out, retval]";
    if (param.direction == ParamDirection::Out) return L"[out]";
    return param.optional ? L"[in, optional]" : L"[in]";
}

// An interface travels as a pointer; an [out] adds one more level.
std::wstring ParamDeclaration(const DispatchParam& param)
{
    std::wstring text(AttributeWords(param));
    text += L' ';
    text += ParamTypeName(param.type);
    if (param.type.code == ParamType::Interface) text += L'*';
    // A retval gets this star too: a returned BSTR reads BSTR*, and a returned interface ends in
    // two stars.
    if (param.direction != ParamDirection::In) text += L'*';
    if (!param.name.empty()) {
        text += L' ';
        text += param.name;
    }
    return text;
}

} // namespace

std::wstring_view MemberKindName(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Method: return L"method";
    case MemberKind::PropGet: return L"propget";
    case MemberKind::PropPut: return L"propput";
    }
    // Reached by a value that no case names, which is then worded as a method.
    return L"method";
}

std::wstring_view ParamTypeName(const DispatchType& type)
{
    switch (type.code) {
    case ParamType::Long: return L"long";
    case ParamType::Int: return L"int";
    case ParamType::Bstr: return L"BSTR";
    case ParamType::Variant: return L"VARIANT";
    case ParamType::VariantArray: return L"SAFEARRAY(VARIANT)";
    case ParamType::Bool: return L"VARIANT_BOOL";
    case ParamType::Double: return L"double";
    // This view refers to the type's own name text and must not outlive it; the other returns are
    // literals.
    case ParamType::Interface: return type.interfaceName;
    }
    return L"VARIANT";
}

std::wstring DescribeMember(const DispatchMember& member)
{
    // The id is padded to eight hex digits, so 1 is written as 0x00000001.
    std::wstring text = vx::Format(L"[id(0x%08X)", member.dispid);
    if (member.kind != MemberKind::Method) {
        text += L", ";
        text += MemberKindName(member.kind);
    }
    text += vx::Format(L", helpstring(\"%ls\")] HRESULT %ls(", member.helpString, member.name);
    // Empty for the first parameter and a comma afterwards, so an empty list gives "()".
    const wchar_t* separator = L"";
    for (const DispatchParam& param : member.Params()) {
        text += vx::Format(L"%ls%ls", separator, ParamDeclaration(param));
        separator = L", ";
    }
    text += L')';
    return text;
}

} // namespace vx::com
