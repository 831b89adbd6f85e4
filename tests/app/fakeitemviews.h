#pragma once

#include "app/frame/childframe.h"
#include "shell/icommandtarget.h"
#include "shell/iitemviews.h"
#include "classstore/itemhandle.h"

#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// A form that names its frame after its item and takes the form commands of
// the Attributes toolbar.
class FakeForm final : public QWidget, public IItemView, public ICommandTarget {
public:
    explicit FakeForm(std::map<std::uint64_t, std::wstring> captions) : captions_(std::move(captions)) {}

    QWidget& GetWidget() override { return *this; }
    ICommandTarget* GetCommandTarget() override { return this; }
    void SetItem(const ItemHandle& item) override
    {
        item_ = item;
        const auto caption = captions_.find(item.itemId);
        SetViewCaption(*this, caption != captions_.end() ? caption->second : std::wstring());
    }

    bool Handles(Cmd id) const override { return id == Cmd::OpenClass || id == Cmd::Copy; }
    void Update(Cmd, CommandState&) const override {}
    void Execute(Cmd) override {}

    const ItemHandle& Item() const { return item_; }

private:
    std::map<std::uint64_t, std::wstring> captions_;
    ItemHandle item_;
};

// Makes fake forms of the view classes it is told, each captioned from the
// table by its item's id, and records what it was asked.
class FakeItemViews final : public IItemViews {
public:
    IItemView* CreateView(std::wstring_view viewClass) override
    {
        requested.emplace_back(viewClass);
        if (available.count(std::wstring(viewClass)) == 0) return nullptr;
        auto* form = new FakeForm(captions);
        made.push_back(form);
        return form;
    }

    std::map<std::wstring, bool> available{{L"CClassForm", true}, {L"CClassViewForm", true}};
    std::map<std::uint64_t, std::wstring> captions;
    std::vector<std::wstring> requested;
    std::vector<FakeForm*> made;
};

} // namespace vxtest
