#pragma once

#include "app/frame/childframe.h"
#include "shell/icommandtarget.h"
#include "shell/iitemviews.h"
#include "shell/updatehint.h"
#include "classstore/itemhandle.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// A form that names its frame after its item, takes the form commands of the
// Attributes toolbar and records the hints it hears; told to, it closes its
// frame on a hint, as a form does when its item goes.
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

    void OnUpdate(const UpdateHint& hint) override
    {
        hints.push_back(hint);
        if (!closeOnHint) return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    }

    bool Handles(Cmd id) const override { return id == Cmd::OpenClass || id == Cmd::Copy; }
    void Update(Cmd, CommandState&) const override {}
    void Execute(Cmd) override {}

    const ItemHandle& Item() const { return item_; }

    std::vector<UpdateHint> hints;
    bool closeOnHint = false;

private:
    std::map<std::uint64_t, std::wstring> captions_;
    ItemHandle item_;
};

// Makes fake forms of the forms it is told, each captioned from the table by
// its item's id, and records what it was asked.
class FakeItemViews final : public IItemViews {
public:
    IItemView* CreateView(FormView form) override
    {
        requested.push_back(form);
        if (available.count(form) == 0) return nullptr;
        auto* newForm = new FakeForm(captions);
        made.push_back(newForm);
        return newForm;
    }

    std::map<FormView, bool> available{{FormView::ClassForm, true}, {FormView::ClassViewForm, true}};
    std::map<std::uint64_t, std::wstring> captions;
    std::vector<FormView> requested;
    std::vector<FakeForm*> made;
};

} // namespace vxtest
