/*
 * Manages a library's link to its file, its lock and modified state, and the adding and clearing
 * of its contents. SetPath derives the file name and the compiled flag from the path. Save checks
 * that the library may be written, hands it to the writer and records the identity of the new
 * file, which IsFileChangedOnDisk later compares with the file on disk. Changes reported by
 * definitions go through SetModifiedByDefinition to SetModified, which tells the store's host.
 */
#include "objectmodel/omvxclasslibrary.h"

#include "globalinclude/classstorehost.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "platform/filepath.h"
#include "platform/nocase.h"
#include "platform/readonly.h"

#include <memory>

namespace {

constexpr std::wstring_view kCompiledExtension = L".vxcs";

template <class T>
T& Append(std::vector<std::unique_ptr<T>>& list)
{
    return *list.emplace_back(std::make_unique<T>());
}

bool IsCompiledPath(std::wstring_view path)
{
    // The size test also keeps the subtraction from wrapping around. "a.vxcs" has 6 characters, so
    // its last 5 are compared and match; ".vxcs" alone has 5 and is not compiled.
    return path.size() > kCompiledExtension.size() &&
           vx::EqualNoCase(path.substr(path.size() - kCompiledExtension.size()), kCompiledExtension);
}

bool IsFirstRevisionClosed(const COMVXClassLibrary& root)
{
    // The emptiness test must come first, since front() on an empty vector is undefined. The
    // status is compared with regard to case, so "closed" does not lock.
    return !root.Revisions.empty() && root.Revisions.front()->Status.view() == L"Closed";
}

} // namespace

void COMVXClassLibrary::SetPath(std::wstring_view path)
{
    // Compared before Path is overwritten. Setting the same path again keeps the identity, so a
    // change made on disk meanwhile is still noticed.
    if (path != Path.view()) fileIdentity_.reset();
    Path = OwnedString(path);
    FileName = OwnedString(vx::PathFileName(path));
    Compiled = IsCompiledPath(path);
}

std::wstring COMVXClassLibrary::GetFolder() const { return std::wstring(vx::PathFolder(Path.view())); }

bool COMVXClassLibrary::IsFileReadOnly() const { return !Path.IsEmpty() && vx::IsFileReadOnly(Path.view()); }

bool COMVXClassLibrary::IsFileChangedOnDisk() const
{
    if (!fileIdentity_) return false;
    const std::optional<vx::FileIdentity> now = vx::ReadFileIdentity(Path.view());
    return now && *now != *fileIdentity_;
}

bool COMVXClassLibrary::IsLocked() const
{
    // The closed revision is looked up on the store's root, not on this library, so it locks the
    // includes too. Without a store only the library's own flags count.
    const COMVXClassLibrary* root = ClassStore != nullptr ? ClassStore->GetRootLibrary() : nullptr;
    if (root != nullptr && IsFirstRevisionClosed(*root)) return true;
    return Compiled || LoadFailed;
}

bool COMVXClassLibrary::IsReadOnly() const { return IsLocked() || IsFileReadOnly(); }

bool COMVXClassLibrary::IsRoot() const { return ClassStore != nullptr && ClassStore->GetRootLibrary() == this; }

// An empty path gives -1 before the file system is touched.
int COMVXClassLibrary::MakeWritable() { return !Path.IsEmpty() && vx::MakeFileWritable(Path.view()) ? 0 : -1; }

void COMVXClassLibrary::SetModified(bool flag)
{
    Modified = flag;
    IClassStoreHost* host = ClassStore != nullptr ? ClassStore->GetClassStoreHost() : nullptr;
    if (host != nullptr) host->OnModifiedChanged(flag);
}

void COMVXClassLibrary::SetModifiedByDefinition(bool flag)
{
    // Kept apart from the comparison below: when Modified is already true, a further change still
    // logs the warning but does not reach the host again.
    if (flag && IsFileReadOnly()) LogReadOnlyWarning();
    if (flag != Modified) SetModified(flag);
}

void COMVXClassLibrary::LogReadOnlyWarning() const
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, ReadOnlyLibraryWarning, Name, Path);
}

void COMVXClassLibrary::MarkLoadFailed()
{
    // Logs the warning once, however many failures are reported for the library.
    if (LoadFailed) return;
    LoadFailed = true;
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning, L"The library \"%ls\" was not loaded completely from %ls; it is read-only and will not be saved\n",
        Name.view(), Path.view());
}

void COMVXClassLibrary::CheckSavable(VXComException& record) const
{
    // The empty path needs its own test, because IsFileReadOnly returns false for it and would let
    // the library through.
    if (Path.IsEmpty()) {
        ThrowVXComErrorAt(record, SourceLocation::Current(), E_FAIL,
                          L"Could not save library %ls, its filename has not been set", Name);
    }
    if (LoadFailed) {
        ThrowVXComErrorAt(record, SourceLocation::Current(), E_FAIL,
                          L"Could not save library %ls, the file %ls was not loaded completely", Name, Path);
    }
    if (IsFileReadOnly()) {
        ThrowVXComErrorAt(record, SourceLocation::Current(), E_FAIL,
                          L"Could not save library %ls, the file %ls is read only", Name, Path);
    }
}

HRESULT COMVXClassLibrary::Save(ILibraryFileWriter& writer)
{
    VXComException record;
    return RunMethod(record, [&] {
        // Comes before the checks, so a compiled library that also failed to load still returns
        // success with nothing written.
        if (Compiled) return;
        CheckSavable(record);
        record.SetResult(writer.WriteLibraryFile(*this, Path.view()));
        if (Failed(record.hr)) Rethrow(record);
        // Reached only after a successful write. Without it the library's own save would look like
        // a change made by someone else.
        fileIdentity_ = vx::ReadFileIdentity(Path.view());
    });
}

// Destroys the objects themselves, so pointers and references obtained from the Add and Find
// methods dangle afterwards.
void COMVXClassLibrary::Clear()
{
    Revisions.clear();
    Includes.clear();
    ForEachDefinitionList(*this, [](auto& list) { list.clear(); });
}

// The result stays owned by the library; callers must not delete it.
COMQuantityType* COMVXClassLibrary::FindQuantityType(const wchar_t* name) const
{
    for (const auto& quantityType : QuantityTypes) {
        if (StringEqualNoCase(quantityType->Name.c_str(), name)) return quantityType.get();
    }
    return nullptr;
}

COMRevision& COMVXClassLibrary::AddRevision() { return Append(Revisions); }
COMInclude& COMVXClassLibrary::AddInclude() { return Append(Includes); }
// Add finds the list by the definition's type and passes this library to the constructor, whereas
// Append above makes entries without that link.
COMQuantityType& COMVXClassLibrary::AddQuantityType() { return Add<COMQuantityType>(); }
COMUnitSet& COMVXClassLibrary::AddUnitSet() { return Add<COMUnitSet>(); }
COMClass& COMVXClassLibrary::AddClass() { return Add<COMClass>(); }
COMEnumeration& COMVXClassLibrary::AddEnumeration() { return Add<COMEnumeration>(); }
COMAssociation& COMVXClassLibrary::AddAssociation() { return Add<COMAssociation>(); }
COMClassView& COMVXClassLibrary::AddClassView() { return Add<COMClassView>(); }
COMCompositeView& COMVXClassLibrary::AddCompositeView() { return Add<COMCompositeView>(); }
COMClassViewBinding& COMVXClassLibrary::AddClassViewBinding() { return Add<COMClassViewBinding>(); }

bool IsLibraryReadOnly(const COMVXClassLibrary* library) { return library != nullptr && library->IsReadOnly(); }

void SetLibraryModifiedByDefinition(COMVXClassLibrary* library, bool flag)
{
    if (library != nullptr) library->SetModifiedByDefinition(flag);
}
