#pragma once

#include "platform/guid.h"
#include "search/inheritance/classindex.h"
#include "platform/flatmap.h"
#include "search/inheritance/inheritancerecord.h"
#include "platform/largeblocks.h"
#include "search/inheritance/nodecolour.h"
#include "search/inheritance/textpool.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CCSClass;
class CVXClassStore;
class INodeSizer;

// What the class inheritance diagram shows: one record per shown class, laid
// out in twips as a tree growing to the right, one column per level, with a
// link from every shown superclass to each shown subclass. The window draws
// the records and links and forwards the user's commands; the selection is
// kept here by key, so that the commands act on it.
class InheritanceModel {
public:
    explicit InheritanceModel(const INodeSizer& sizer) : sizer_(sizer) {}
    InheritanceModel(const InheritanceModel&) = delete;
    InheritanceModel& operator=(const InheritanceModel&) = delete;

    // Not owned; null shows nothing.
    void SetClassStore(CVXClassStore* store)
    {
        store_ = store;
        classes_.reset();
        ++classesMade_;
    }

    // Empties the diagram. With keep, the shown classes come back at the next
    // Rebuild; without it the root class is forgotten too.
    void ClearDiagram(bool keep);
    // Shows the kept classes again, or the root class and its direct
    // subclasses, then lays out.
    void Rebuild();
    // The record of the class, made with its shown superclasses when missing;
    // null for a class outside the root's subtree.
    InheritanceRecord* GetOrAddClassNode(const CCSClass& cls) { return GetOrAddClassNode(cls, ClassPlaces::kNone); }
    InheritanceRecord* FindClassNode(const vx::com::Guid& classGuid) const;
    void LayoutDiagram();

    // Commands on the selected record.
    void Expand();
    // n levels below the selected record; 0 stands for as deep as the classes go.
    void ExpandLevels(int levels);
    void Collapse();
    void SetRootClass();
    void ResetRootClass();
    void Refresh();
    // Shows the class chosen by the user with its superclasses; the key of its
    // record, empty when it has none.
    std::wstring ShowClass(const CCSClass& cls);
    // Collapses an expanded selected record, expands any other.
    void DoubleClick();

    bool CanExpand() const { return GetSelectedNode() != nullptr; }
    bool CanCollapse() const;
    bool CanSetRootClass() const { return GetSelectedNode() != nullptr; }

    // Selects the record of the key; an unknown or empty key selects nothing.
    void Select(const std::wstring& key);
    InheritanceRecord* GetSelectedNode() const;
    // The selected record's class while it is in the store.
    CCSClass* GetSelectedClass() const;

    // In the order made; a record stays where it is while it is shown.
    const std::vector<InheritanceRecord*>& GetRecords() const { return records_; }
    const std::vector<std::vector<InheritanceRecord*>>& GetLevels() const { return levels_; }
    // As the last layout placed them.
    const std::vector<InheritanceLink>& GetLinks() const { return links_; }
    // Empty when none is chosen.
    const std::wstring& GetRootClassName() const { return rootClassName_; }

private:
    // Lends the commands a class index of the store as it is, made again
    // only when the store's hierarchy changed since the last command, and the
    // colours read so far for as long as the outermost of them runs, so that
    // an edit, or a file made read-only, between two commands is always seen.
    class ClassesForCommand;

    // The class index while the store's hierarchy is as it was made from.
    const ClassIndex* CurrentClasses() const;

    CCSClass* ResolveClass(const vx::com::Guid& classGuid) const;
    // The record's class in the store as it is now: kept in the record while
    // the class index it was found through is the diagram's.
    CCSClass* ResolveClass(InheritanceRecord& record) const;
    std::span<CCSClass* const> SubClassesOf(const CCSClass& cls) const;
    void GetInheritanceList(const CCSClass& cls, std::uint32_t place, std::vector<CCSClass*>& out,
                            std::vector<std::uint32_t>& places) const;
    // As GetOrAddClassNode, given the class's place in the class index where
    // known.
    InheritanceRecord* GetOrAddClassNode(const CCSClass& cls, std::uint32_t place);
    // The subclasses of the record's class in the store as it is now.
    std::span<CCSClass* const> SubClassesOf(InheritanceRecord& record) const;
    // Nothing above the root class, nor beside it, is shown.
    bool IsUnderRoot(const std::vector<CCSClass*>& inheritance) const;
    // With the places of the classes where the class index knows them.
    InheritanceRecord* ShowSuperClasses(const std::vector<CCSClass*>& inheritance,
                                        const std::vector<std::uint32_t>& places);
    InheritanceRecord* CreateClassNode(CCSClass& cls, std::uint32_t place);
    // As FindClassNode by the class's GUID; the class index's place of the
    // class, where known, finds a record met before without a lookup.
    InheritanceRecord* FindClassNode(const CCSClass& cls, std::uint32_t place);
    void RememberRecord(std::uint32_t place, InheritanceRecord& record);
    // Room for a record, as made by default.
    InheritanceRecord& NewRecord();
    // Room for a record, as its last record left it.
    InheritanceRecord& NextRoom();
    void LinkFromSuperClasses(const CCSClass& cls, InheritanceRecord& record);
    void PlaceInLevel(InheritanceRecord& record);
    // Removes the records marked by their order at once; a level left empty
    // goes, and the later levels move up.
    void RemoveNodes(const std::vector<bool>& removed);
    // Keeps the members of one level that are not marked, in their order.
    static void RemoveFromLevel(std::vector<InheritanceRecord*>& members, const std::vector<bool>& removed);
    // Copies the names shown into a pool of their own once the names of
    // removed records take more room than they.
    void CompactNames();
    // How deep each record, by its order, was already expanded in one
    // command: a class reached along many paths is expanded again only with
    // more levels to go.
    using ExpandedDepths = std::vector<int>;
    void ExpandLevels(InheritanceRecord& record, int levels, ExpandedDepths& done);
    // Starts reading where the record of a subclass about to be shown is
    // looked for and where its place is, with its texts.
    void PrefetchSubClass(const CCSClass& cls) const;

    // For each level but the last, where the records under each of its
    // records end in the next level; each such run starts where the one of
    // the record before ends, the first at the start of the level.
    using ChildRanges = std::vector<std::vector<std::size_t>>;
    ChildRanges OrderLevels();
    void MeasureSubtree(const ChildRanges& children);
    void PlaceLevels();
    void PlaceLinks();

    // A shown class kept for the next Rebuild, with the class as the record
    // had found it.
    struct KeptClass {
        vx::com::Guid classGuid;
        CCSClass* foundClass;
        std::uint64_t foundIn;
        std::uint32_t foundPlace;
    };

    void PrefetchKept(const std::vector<KeptClass>& kept, std::size_t at) const;
    // Starts reading what a record of the class copies or asks beyond the
    // class itself: its name's text and its first definition's library.
    static void PrefetchRecordTexts(const CCSClass& cls);

    const INodeSizer& sizer_;
    CVXClassStore* store_ = nullptr;
    long keyCounter_ = 1;
    std::vector<InheritanceRecord*> records_;
    // The room of the records: blocks that never move, handed out in turn,
    // so that 10^5 records cost a few allocations rather than one each; the
    // room of a removed record goes to the next one made. Each block holds
    // twice the records of the one before, up to a limit: the layout and the
    // commands read the records of a large diagram in the order of its levels,
    // not the order made, and its larger blocks lie on huge pages, where
    // those reads miss the TLB far less often.
    using RecordBlock = std::vector<InheritanceRecord, vx::LargeBlockAllocator<InheritanceRecord>>;
    std::vector<RecordBlock> recordBlocks_;
    // The block being handed out and the records of it handed out so far.
    std::size_t recordBlock_ = 0;
    std::size_t recordsPlaced_ = 0;
    std::vector<InheritanceRecord*> freeRecords_;
    // The records' names, and the pool that CompactNames copies them into.
    TextPool names_;
    TextPool spareNames_;
    FlatMap<vx::com::Guid, InheritanceRecord*, vx::com::GuidHash> recordsByGuid_;
    std::vector<std::vector<InheritanceRecord*>> levels_;
    // Each superclass naming between two shown records, from the superclass's
    // record to the subclass's, in the order made.
    std::vector<std::pair<InheritanceRecord*, InheritanceRecord*>> namings_;
    std::vector<KeptClass> kept_;
    std::wstring rootClassName_;
    // 0 when nothing is selected: numbers start at 1.
    long selectedKeyNumber_ = 0;
    std::vector<InheritanceLink> links_;
    // Classes whose records are being made: a superclass cycle meets them
    // again. As deep as the superclasses go.
    std::vector<vx::com::Guid> inProgress_;
    // Room kept from record to record: the inheritance list of the class
    // whose record is being made at each depth of inProgress_, and the
    // superclasses of the class being linked. A deque, as the deeper lists are
    // added while the shallower ones are walked.
    std::deque<std::vector<CCSClass*>> inheritanceLists_;
    std::deque<std::vector<std::uint32_t>> inheritancePlaces_;
    std::vector<CCSClass*> superClasses_;
    std::vector<std::uint32_t> superClassPlaces_;
    // The record of the class at each place of the class index numbered
    // recordAtFrom_, null where not yet met: the records of a class's
    // superclasses are found by their places rather than by a lookup of
    // each GUID. Forgotten whenever a record goes.
    std::vector<InheritanceRecord*, vx::LargeBlockAllocator<InheritanceRecord*>> recordAt_;
    std::uint64_t recordAtFrom_ = 0;
    // The text of the record being measured.
    std::wstring text_;
    // Null without a store; stale once the store's hierarchy changed since
    // classesBuiltAt_.
    mutable std::unique_ptr<ClassIndex> classes_;
    mutable std::uint64_t classesBuiltAt_ = 0;
    // Counts the class indexes made, so that a record knows whether the class
    // it keeps came from the one in use.
    mutable std::uint64_t classesMade_ = 1;
    // Only while a command runs.
    mutable std::unique_ptr<NodeColours> colours_;
};
