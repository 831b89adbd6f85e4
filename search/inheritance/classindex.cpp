#include "search/inheritance/classindex.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"

CCSClass* ClassIndex::Find(const vx::com::Guid& classGuid) const { return store_.FindClassByGuid(classGuid); }

const std::vector<CCSClass*>& ClassIndex::SubClassesOf(const CCSClass& cls) const
{
    const auto [at, made] = subClasses_.try_emplace(&cls);
    if (made) cls.GetSubClasses(at->second);
    return at->second;
}
