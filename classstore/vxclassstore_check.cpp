/*
 * Runs the checks of the store's items and appends their findings and a closing summary to the
 * caller's report list. RunCheck goes through the kinds in CheckOrder and hands each kind's index
 * to CheckEach. A compile-time test holds CheckOrder against ItemKinds, so the two cannot drift
 * apart unnoticed.
 */
#include "classstore/vxclassstore.h"

#include "classstore/allitemkinds.h"
#include "classstore/classlookup.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"

#include <cstddef>
#include <cstdint>

namespace {

// Check must be callable on a const item with these four arguments; a non-const Check does not
// count.
template <class T>
concept Checked = requires(const T& item, CReportInfo& list, const COMVXClassLibrary* library) {
    item.Check(list, true, library, true);
};

template <class... Kinds>
constexpr bool ChecksEveryCheckedKind(KindList<Kinds...>)
{
    // The equality works both ways: a kind with a Check but no place in CheckOrder fails, and so
    // does a listed kind without a Check.
    return ((Checked<Kinds> == kListHasKind<CheckOrder, Kinds>) && ...);
}
static_assert(ChecksEveryCheckedKind(ItemKinds{}), "CheckOrder holds exactly the kinds that have a check");

template <class T>
void CheckEach(const NameIndex<T>& index, CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library,
               bool force)
{
    for (const auto& entry : index) {
        if (entry.item != nullptr) entry.item->Check(list, showWarnings, library, force);
    }
}

std::int32_t CountWarningsFrom(const CReportInfo& list, std::size_t first)
{
    std::int32_t warnings = 0;
    for (std::size_t i = first; i < list.GetCount(); ++i) {
        if (list.GetAt(i).severity == ReportSeverity::Warning) ++warnings;
    }
    return warnings;
}

} // namespace

// The summary counts the lines of this run only: a list that already holds the
// lines of an earlier check would otherwise count them again.
void CVXClassStore::RunCheck(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library,
                             bool force) const
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Checking class store...\n");
    // Both baselines must be taken before the first check. With 10 lines and 3 errors already in
    // the list, a run that adds 2 errors and 4 warnings counts warnings from index 10 on and
    // reports 5 - 3 = 2 errors.
    const std::size_t firstLine = list.GetCount();
    const std::int32_t errorsBefore = list.GetErrorCount();
    const ScopedClassLookup classes(*this);
    ForEachKind(CheckOrder{}, [&]<class T>(KindTag<T>) { CheckEach(Index<T>(), list, showWarnings, library, force); });
    const std::int32_t errors = list.GetErrorCount() - errorsBefore;
    const std::wstring summary =
        showWarnings ? vx::Format(L"%d errors found. %d warnings", errors, CountWarningsFrom(list, firstLine))
                     : vx::Format(L"%d errors found. Warnings surpressed.", errors);
    // When the caller gives no library, the summary carries the root library's name, or null if
    // there is no root.
    const COMVXClassLibrary* named = library != nullptr ? library : GetRootLibrary();
    list.AddReportText({ItemLibrary, L"", L"", 0}, named != nullptr ? named->Name.c_str() : nullptr,
                       ReportSeverity::Information, L"", summary, ItemLibrary);
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"CVXClassStore::RunCheck()...finished\n");
}
