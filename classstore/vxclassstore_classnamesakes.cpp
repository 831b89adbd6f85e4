#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/binarysearch.h"

bool CVXClassStore::FindsClassByOwnName(const CCSClass& cls) const
{
    if (classNamesakesSeenAt_ != indexChanges_) {
        // The index is sorted, so namesakes stand side by side.
        const auto& index = Index<CCSClass>();
        classNamesakes_ = false;
        for (std::size_t i = 1; i < index.size() && !classNamesakes_; ++i) {
            classNamesakes_ = CompareNullableNoCase(ToNullable(index[i - 1].name), ToNullable(index[i].name)) == 0;
        }
        classNamesakesSeenAt_ = indexChanges_;
    }
    if (!classNamesakes_ && Holds(cls)) return true;
    return FindClass(cls.GetName()) == &cls;
}
