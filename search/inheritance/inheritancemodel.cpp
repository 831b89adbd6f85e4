#include "search/inheritance/inheritancemodel.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omclass.h"
#include "platform/nocase.h"
#include "search/inheritance/classesforcommand.h"
#include "search/inheritance/nodesizer.h"
#include "platform/prefetch.h"

#include <algorithm>
#include <cwchar>

namespace {

// Room at the right of the text for the marker.
constexpr wchar_t kNodeMarkerRoom[] = L"   ";

// Records to the first and the largest block of their room.
constexpr std::size_t kFirstRecordBlock = 1024;
constexpr std::size_t kLargestRecordBlock = std::size_t{1} << 16;

// Characters of names no longer shown that the diagram keeps without counting.
constexpr std::size_t kNameRoomToSpare = 4096;

// The number of a key as InheritanceRecord::Key writes it, else 0.
long KeyNumber(const std::wstring& key)
{
    if (key.size() < 2 || key[0] != L'K' || key[1] < L'1' || key[1] > L'9') return 0;
    wchar_t* end = nullptr;
    const long number = std::wcstol(key.c_str() + 1, &end, 10);
    return end == key.c_str() + key.size() ? number : 0;
}

} // namespace

void InheritanceRecord::WriteText(std::wstring& text) const
{
    text.assign(ClassName());
    if (hasSubClasses) text += kNodeMarkerRoom;
}

std::wstring InheritanceRecord::Text() const
{
    std::wstring text;
    WriteText(text);
    return text;
}

void InheritanceModel::Select(const std::wstring& key) { selectedKeyNumber_ = KeyNumber(key); }

void InheritanceModel::ClearDiagram(bool keep)
{
    levels_.clear();
    kept_.clear();
    if (keep) {
        kept_.reserve(records_.size());
        for (const InheritanceRecord* record : records_) {
            kept_.push_back({record->classGuid, record->foundClass, record->foundIn, record->foundPlace});
        }
    }
    records_.clear();
    recordBlock_ = 0;
    recordsPlaced_ = 0;
    freeRecords_.clear();
    names_.Clear();
    recordsByGuid_.Clear();
    recordAt_.clear();
    namings_.clear();
    links_.clear();
    selectedKeyNumber_ = 0;
    if (!keep) rootClassName_.clear();
}

void InheritanceModel::Rebuild()
{
    const ClassesForCommand classes(*this);
    if (!kept_.empty()) {
        const std::vector<KeptClass> kept = std::move(kept_);
        kept_.clear();
        recordsByGuid_.Reserve(kept.size());
        const bool foundHere = classes_ != nullptr;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (foundHere) PrefetchKept(kept, i);
            const KeptClass& shown = kept[i];
            const bool found = shown.foundIn == classesMade_ && foundHere;
            if (found) {
                GetOrAddClassNode(*shown.foundClass, shown.foundPlace);
            } else if (const CCSClass* cls = ResolveClass(shown.classGuid)) {
                GetOrAddClassNode(*cls);
            }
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

// The classes shown again are scattered over the store: what the records of
// the next few will read first is read ahead, so that those reads overlap
// instead of each waiting for the one before. The class's name is read
// ahead, with its first definition's library for its colour, once the class
// itself has had time to arrive.
void InheritanceModel::PrefetchKept(const std::vector<KeptClass>& kept, std::size_t at) const
{
    constexpr std::size_t kClassAhead = 8;
    constexpr std::size_t kNameAhead = 4;
    if (at + kClassAhead < kept.size() && kept[at + kClassAhead].foundIn == classesMade_) {
        const KeptClass& ahead = kept[at + kClassAhead];
        vx::PrefetchLine(&ahead.foundClass->GetGUID());
        recordsByGuid_.Prefetch(ahead.classGuid);
        classes_->Prefetch(*ahead.foundClass);
    }
    if (at + kNameAhead < kept.size() && kept[at + kNameAhead].foundIn == classesMade_) {
        PrefetchRecordTexts(*kept[at + kNameAhead].foundClass);
    }
}

void InheritanceModel::PrefetchRecordTexts(const CCSClass& cls)
{
    vx::PrefetchLine(cls.GetNameString().c_str());
    if (!cls.GetDefinitions().empty()) vx::PrefetchLine(&cls.GetDefinitions()[0]->Library);
}

InheritanceRecord* InheritanceModel::FindClassNode(const vx::com::Guid& classGuid) const
{
    InheritanceRecord* const* found = recordsByGuid_.Find(classGuid);
    return found != nullptr ? *found : nullptr;
}

InheritanceRecord* InheritanceModel::GetOrAddClassNode(const CCSClass& cls, std::uint32_t knownPlace)
{
    if (InheritanceRecord* found = FindClassNode(cls.GetGUID())) return found;
    const ClassesForCommand classes(*this);
    // A superclass's record is made inside this call, one level down.
    if (inheritanceLists_.size() <= inProgress_.size()) {
        inheritanceLists_.resize(inProgress_.size() + 1);
        inheritancePlaces_.resize(inProgress_.size() + 1);
    }
    std::vector<CCSClass*>& inheritance = inheritanceLists_[inProgress_.size()];
    std::vector<std::uint32_t>& places = inheritancePlaces_[inProgress_.size()];
    GetInheritanceList(cls, knownPlace, inheritance, places);
    if (!IsUnderRoot(inheritance)) return nullptr;
    inProgress_.push_back(cls.GetGUID());
    InheritanceRecord* parent = ShowSuperClasses(inheritance, places);
    inProgress_.pop_back();
    // The list starts with the class unless a superclass cycle moved it on.
    const std::uint32_t place = !places.empty() && inheritance.front() == &cls ? places.front()
                                : classes_ != nullptr                         ? classes_->PlaceOf(cls)
                                                                              : ClassPlaces::kNone;
    // The store's items are never const.
    InheritanceRecord* record = CreateClassNode(const_cast<CCSClass&>(cls), place);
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
InheritanceRecord* InheritanceModel::ShowSuperClasses(const std::vector<CCSClass*>& inheritance,
                                                      const std::vector<std::uint32_t>& places)
{
    InheritanceRecord* deepest = nullptr;
    for (std::size_t i = inheritance.size(); i-- > 1;) {
        const CCSClass& superClass = *inheritance[i];
        InheritanceRecord* shown = FindClassNode(superClass, i < places.size() ? places[i] : ClassPlaces::kNone);
        if (shown == nullptr && std::find(inProgress_.begin(), inProgress_.end(), superClass.GetGUID()) == inProgress_.end()) {
            shown = GetOrAddClassNode(superClass);
        }
        if (shown != nullptr && (deepest == nullptr || shown->level >= deepest->level)) deepest = shown;
    }
    return deepest;
}

InheritanceRecord* InheritanceModel::CreateClassNode(CCSClass& cls, std::uint32_t place)
{
    InheritanceRecord* record = &NewRecord();
    record->classGuid = cls.GetGUID();
    record->keyNumber = keyCounter_++;
    record->className = names_.Add(cls.GetNameString().view());
    record->hasSubClasses = !SubClassesOf(cls).empty();
    if (record->hasSubClasses) record->marker = NodeMarker::Collapsed;
    record->WriteText(text_);
    record->width = sizer_.NodeWidth(text_);
    record->height = sizer_.NodeHeight();
    record->colour = colours_->ColourOf(cls);
    record->order = records_.size();
    if (classes_ != nullptr) {
        record->foundClass = &cls;
        record->foundIn = classesMade_;
        record->foundPlace = place;
    }
    records_.push_back(record);
    InheritanceRecord& made = *record;
    *recordsByGuid_.TryEmplace(made.classGuid).first = &made;
    RememberRecord(place, made);
    LinkFromSuperClasses(cls, made);
    return &made;
}

InheritanceRecord* InheritanceModel::FindClassNode(const CCSClass& cls, std::uint32_t place)
{
    if (recordAtFrom_ == classesMade_ && place < recordAt_.size() && recordAt_[place] != nullptr) return recordAt_[place];
    InheritanceRecord* found = FindClassNode(cls.GetGUID());
    if (found != nullptr) RememberRecord(place, *found);
    return found;
}

void InheritanceModel::RememberRecord(std::uint32_t place, InheritanceRecord& record)
{
    if (place == ClassPlaces::kNone || classes_ == nullptr) return;
    if (recordAtFrom_ != classesMade_) {
        recordAt_.clear();
        recordAtFrom_ = classesMade_;
    }
    if (place >= recordAt_.size()) recordAt_.resize(std::max<std::size_t>(place + 1, 2 * recordAt_.size()), nullptr);
    recordAt_[place] = &record;
}

// A removed record's room is made as new only here, when it is handed out
// again and about to be written anyway, not by the collapse that removed it.
InheritanceRecord& InheritanceModel::NewRecord()
{
    InheritanceRecord& record = NextRoom();
    record = InheritanceRecord{};
    return record;
}

InheritanceRecord& InheritanceModel::NextRoom()
{
    if (!freeRecords_.empty()) {
        InheritanceRecord& reused = *freeRecords_.back();
        freeRecords_.pop_back();
        return reused;
    }
    if (recordBlock_ < recordBlocks_.size() && recordsPlaced_ == recordBlocks_[recordBlock_].size()) {
        ++recordBlock_;
        recordsPlaced_ = 0;
    }
    if (recordBlock_ == recordBlocks_.size()) {
        const std::size_t size =
            recordBlocks_.empty() ? kFirstRecordBlock : std::min(2 * recordBlocks_.back().size(), kLargestRecordBlock);
        recordBlocks_.emplace_back(size);
    }
    return recordBlocks_[recordBlock_][recordsPlaced_++];
}

void InheritanceModel::LinkFromSuperClasses(const CCSClass& cls, InheritanceRecord& record)
{
    std::vector<CCSClass*>& superClasses = superClasses_;
    std::vector<std::uint32_t>& places = superClassPlaces_;
    if (classes_ != nullptr) {
        classes_->GetSuperClasses(cls, superClasses, &places);
    } else {
        GetSuperClassesByName(cls, superClasses);
        places.clear();
    }
    for (std::size_t i = 0; i < superClasses.size(); ++i) {
        if (superClasses[i] == nullptr) continue;
        const std::uint32_t place = i < places.size() ? places[i] : ClassPlaces::kNone;
        if (InheritanceRecord* origin = FindClassNode(*superClasses[i], place)) namings_.emplace_back(origin, &record);
    }
}

void InheritanceModel::PlaceInLevel(InheritanceRecord& record)
{
    const auto level = static_cast<std::size_t>(record.level);
    if (level >= levels_.size()) levels_.resize(level + 1);
    levels_[level].push_back(&record);
}

void InheritanceModel::RemoveNodes(const std::vector<bool>& removed)
{
    const auto gone = [&removed](const InheritanceRecord* record) { return removed[record->order]; };
    // A naming's subclass was made after its superclass, in the order of the
    // namings and of the records' room: asked first, it spares reading the
    // superclass's record, which lies anywhere, for every naming that goes.
    std::erase_if(namings_, [&gone](const auto& naming) { return gone(naming.second) || gone(naming.first); });
    // One pass over the records in the order of their room.
    std::erase_if(records_, [this, &gone](InheritanceRecord* record) {
        if (gone(record)) {
            freeRecords_.push_back(record);
            return true;
        }
        // Only a superclass cycle lets a record outlive the one it is laid out under.
        while (record->parent != nullptr && gone(record->parent)) record->parent = record->parent->parent;
        return false;
    });
    for (std::vector<InheritanceRecord*>& members : levels_) RemoveFromLevel(members, removed);
    std::erase_if(levels_, [](const auto& members) { return members.empty(); });
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        for (InheritanceRecord* member : levels_[level]) member->level = static_cast<int>(level);
    }
    recordAt_.clear();
    recordsByGuid_.Clear();
    recordsByGuid_.Reserve(records_.size());
    for (std::size_t order = 0; order < records_.size(); ++order) {
        InheritanceRecord& record = *records_[order];
        record.order = order;
        *recordsByGuid_.TryEmplace(record.classGuid).first = &record;
    }
    CompactNames();
}

// A level holds its records in the order laid out, not that of their room:
// the records some way ahead are read ahead.
void InheritanceModel::RemoveFromLevel(std::vector<InheritanceRecord*>& members, const std::vector<bool>& removed)
{
    constexpr std::size_t kRecordsAhead = 2 * vx::kPrefetchStage;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i + kRecordsAhead < members.size()) vx::PrefetchLine(&members[i + kRecordsAhead]->order);
        if (!removed[members[i]->order]) members[kept++] = members[i];
    }
    members.resize(kept);
}

// A diagram expanded and collapsed again and again holds little more than the
// names it shows.
void InheritanceModel::CompactNames()
{
    std::size_t shown = 0;
    for (const InheritanceRecord* record : records_) shown += record->className.size() + 1;
    if (names_.Held() <= 2 * shown + kNameRoomToSpare) return;
    spareNames_.Clear();
    for (InheritanceRecord* record : records_) record->className = spareNames_.Add(record->className);
    std::swap(names_, spareNames_);
    spareNames_.Clear();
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

CCSClass* InheritanceModel::ResolveClass(InheritanceRecord& record) const
{
    if (classes_ == nullptr) return nullptr;
    if (record.foundIn != classesMade_) {
        record.foundClass = classes_->Find(record.classGuid);
        record.foundIn = classesMade_;
        record.foundPlace = ClassPlaces::kNone;
    }
    return record.foundClass;
}

std::span<CCSClass* const> InheritanceModel::SubClassesOf(const CCSClass& cls) const
{
    return classes_ != nullptr ? classes_->SubClassesOf(cls) : std::span<CCSClass* const>();
}

std::span<CCSClass* const> InheritanceModel::SubClassesOf(InheritanceRecord& record) const
{
    const CCSClass* cls = ResolveClass(record);
    if (cls == nullptr) return {};
    return record.foundPlace != ClassPlaces::kNone ? classes_->SubClassesAt(record.foundPlace) : SubClassesOf(*cls);
}

void InheritanceModel::GetInheritanceList(const CCSClass& cls, std::uint32_t place, std::vector<CCSClass*>& out,
                                          std::vector<std::uint32_t>& places) const
{
    if (classes_ != nullptr) {
        classes_->GetInheritanceList(cls, out, &places, place);
    } else {
        cls.GetInheritanceList(out);
        places.clear();
    }
}

InheritanceRecord* InheritanceModel::GetSelectedNode() const
{
    if (selectedKeyNumber_ == 0) return nullptr;
    for (InheritanceRecord* record : records_) {
        if (record->keyNumber == selectedKeyNumber_) return record;
    }
    return nullptr;
}

CCSClass* InheritanceModel::GetSelectedClass() const
{
    InheritanceRecord* selected = GetSelectedNode();
    if (selected == nullptr) return nullptr;
    if (CurrentClasses() != nullptr) return ResolveClass(*selected);
    // Asked for every command state the window updates: the name finds the
    // class unless it was renamed; only then are the classes walked.
    if (store_ == nullptr) return nullptr;
    CCSClass* named = store_->FindClass(selected->className.data());
    if (named != nullptr && named->GetGUID() == selected->classGuid) return named;
    for (const auto& entry : store_->Index<CCSClass>()) {
        if (entry.item != nullptr && entry.item->GetGUID() == selected->classGuid) return entry.item.get();
    }
    return nullptr;
}
