#include "search/inheritance/inheritancemodel.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "search/inheritance/classesforcommand.h"
#include "search/inheritance/nodesizer.h"

#include <algorithm>

namespace {

// Room at the right of the text for the marker.
constexpr wchar_t kNodeMarkerRoom[] = L"   ";

} // namespace

void InheritanceModel::ClearDiagram(bool keep)
{
    levels_.clear();
    kept_.clear();
    if (keep) {
        for (const auto& record : records_) kept_.push_back(record->classGuid);
    }
    records_.clear();
    recordsByGuid_.clear();
    links_.clear();
    selectedKey_.clear();
    if (!keep) rootClassName_.clear();
}

void InheritanceModel::Rebuild()
{
    const ClassesForCommand classes(*this);
    if (!kept_.empty()) {
        const std::vector<vx::com::Guid> kept = std::move(kept_);
        kept_.clear();
        for (const vx::com::Guid& guid : kept) {
            if (const CCSClass* cls = ResolveClass(guid)) GetOrAddClassNode(*cls);
        }
    } else if (store_ != nullptr) {
        const wchar_t* rootName = rootClassName_.empty() ? CCSClass::kGenericClassName : rootClassName_.c_str();
        if (const CCSClass* root = store_->FindClass(rootName)) {
            GetOrAddClassNode(*root);
            for (const CCSClass* sub : SubClassesOf(*root)) GetOrAddClassNode(*sub);
        }
    }
    LayoutDiagram();
}

InheritanceRecord* InheritanceModel::FindClassNode(const vx::com::Guid& classGuid) const
{
    const auto found = recordsByGuid_.find(classGuid);
    return found == recordsByGuid_.end() ? nullptr : found->second;
}

InheritanceRecord* InheritanceModel::GetOrAddClassNode(const CCSClass& cls)
{
    if (InheritanceRecord* found = FindClassNode(cls.GetGUID())) return found;
    const ClassesForCommand classes(*this);
    std::vector<CCSClass*> inheritance;
    GetInheritanceList(cls, inheritance);
    if (!IsUnderRoot(inheritance)) return nullptr;
    inProgress_.insert(cls.GetGUID());
    InheritanceRecord* parent = ShowSuperClasses(inheritance);
    inProgress_.erase(cls.GetGUID());
    InheritanceRecord* record = CreateClassNode(cls);
    record->parent = parent;
    record->level = parent != nullptr ? parent->level + 1 : 0;
    PlaceInLevel(*record);
    return record;
}

bool InheritanceModel::IsUnderRoot(const std::vector<CCSClass*>& inheritance) const
{
    return rootClassName_.empty() || std::any_of(inheritance.begin(), inheritance.end(), [this](const CCSClass* c) {
               return vx::EqualNoCase(c->GetName(), rootClassName_);
           });
}

// Gets a record for every superclass in the inheritance list, the farthest
// first, and answers the deepest of them, the nearest winning a tie.
InheritanceRecord* InheritanceModel::ShowSuperClasses(const std::vector<CCSClass*>& inheritance)
{
    InheritanceRecord* deepest = nullptr;
    for (std::size_t i = inheritance.size(); i-- > 1;) {
        const CCSClass& superClass = *inheritance[i];
        InheritanceRecord* shown = FindClassNode(superClass.GetGUID());
        if (shown == nullptr && !inProgress_.contains(superClass.GetGUID())) shown = GetOrAddClassNode(superClass);
        if (shown != nullptr && (deepest == nullptr || shown->level >= deepest->level)) deepest = shown;
    }
    return deepest;
}

InheritanceRecord* InheritanceModel::CreateClassNode(const CCSClass& cls)
{
    auto record = std::make_unique<InheritanceRecord>();
    record->classGuid = cls.GetGUID();
    record->key = vx::Format(L"K%ld", keyCounter_++);
    record->className = cls.GetName();
    record->hasSubClasses = !SubClassesOf(cls).empty();
    record->text = record->className;
    if (record->hasSubClasses) {
        record->text += kNodeMarkerRoom;
        record->marker = NodeMarker::Collapsed;
    }
    record->width = sizer_.NodeWidth(record->text);
    record->height = sizer_.NodeHeight();
    record->colour = colours_->ColourOf(cls);
    records_.push_back(std::move(record));
    InheritanceRecord& made = *records_.back();
    recordsByGuid_.emplace(made.classGuid, &made);
    LinkFromSuperClasses(cls, made);
    return &made;
}

void InheritanceModel::LinkFromSuperClasses(const CCSClass& cls, InheritanceRecord& record)
{
    std::vector<CCSClass*> superClasses;
    if (classes_ != nullptr) {
        classes_->GetSuperClasses(cls, superClasses);
    } else {
        GetSuperClassesByName(cls, superClasses);
    }
    for (const CCSClass* superClass : superClasses) {
        if (superClass == nullptr) continue;
        if (InheritanceRecord* origin = FindClassNode(superClass->GetGUID())) origin->linksTo.push_back(&record);
    }
}

void InheritanceModel::PlaceInLevel(InheritanceRecord& record)
{
    const auto level = static_cast<std::size_t>(record.level);
    if (level >= levels_.size()) levels_.resize(level + 1);
    levels_[level].push_back(&record);
}

void InheritanceModel::RemoveNodes(const std::unordered_set<const InheritanceRecord*>& removed)
{
    const auto gone = [&removed](const InheritanceRecord* record) { return removed.contains(record); };
    for (const auto& record : records_) {
        std::erase_if(record->linksTo, gone);
        // Only a superclass cycle lets a record outlive the one it is laid out under.
        while (record->parent != nullptr && gone(record->parent)) record->parent = record->parent->parent;
    }
    for (std::vector<InheritanceRecord*>& members : levels_) std::erase_if(members, gone);
    std::erase_if(levels_, [](const auto& members) { return members.empty(); });
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        for (InheritanceRecord* member : levels_[level]) member->level = static_cast<int>(level);
    }
    for (const InheritanceRecord* record : removed) recordsByGuid_.erase(record->classGuid);
    std::erase_if(records_, [&gone](const auto& owned) { return gone(owned.get()); });
}

const ClassIndex* InheritanceModel::CurrentClasses() const
{
    if (classes_ == nullptr || store_ == nullptr || classesBuiltAt_ != store_->HierarchyChanges()) return nullptr;
    return classes_.get();
}

CCSClass* InheritanceModel::ResolveClass(const vx::com::Guid& classGuid) const
{
    return classes_ != nullptr ? classes_->Find(classGuid) : nullptr;
}

std::span<CCSClass* const> InheritanceModel::SubClassesOf(const CCSClass& cls) const
{
    return classes_ != nullptr ? classes_->SubClassesOf(cls) : std::span<CCSClass* const>();
}

void InheritanceModel::GetInheritanceList(const CCSClass& cls, std::vector<CCSClass*>& out) const
{
    if (classes_ != nullptr) {
        classes_->GetInheritanceList(cls, out);
    } else {
        cls.GetInheritanceList(out);
    }
}

InheritanceRecord* InheritanceModel::GetSelectedNode() const
{
    if (selectedKey_.empty()) return nullptr;
    for (const auto& record : records_) {
        if (record->key == selectedKey_) return record.get();
    }
    return nullptr;
}

CCSClass* InheritanceModel::GetSelectedClass() const
{
    const InheritanceRecord* selected = GetSelectedNode();
    if (selected == nullptr) return nullptr;
    if (const ClassIndex* classes = CurrentClasses()) return classes->Find(selected->classGuid);
    // Asked for every command state the window updates: the name finds the
    // class unless it was renamed; only then are the classes walked.
    if (store_ == nullptr) return nullptr;
    CCSClass* named = store_->FindClass(selected->className.c_str());
    if (named != nullptr && named->GetGUID() == selected->classGuid) return named;
    for (const auto& entry : store_->Index<CCSClass>()) {
        if (entry.item != nullptr && entry.item->GetGUID() == selected->classGuid) return entry.item.get();
    }
    return nullptr;
}
