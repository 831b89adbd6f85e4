#pragma once

#include "itemforms/formfixture.h"

#include "forms/classviewform/classviewform.h"
#include "forms/treeitem.h"
#include "viewsunits/csclassviewattribute.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

namespace vxtest {

// A class view form on the forms' set, shown offscreen, hearing the
// document's hints as its frame would (not those it sent itself). It is
// deleted with the holder unless it closed itself before.
class ClassViewFormHolder {
public:
    ClassViewFormHolder(FormFixture& forms, const wchar_t* viewName) : form_(new CClassViewForm(forms.Context()))
    {
        CClassViewForm* form = form_.data();
        QObject::connect(&forms.Document(), &LibraryDocument::updateHint, form,
                         [form](const UpdateHint& hint, QObject* sender) {
                             if (sender != form) form->OnUpdate(hint);
                         });
        form->resize(1400, 400);
        form->SetItem(forms.Handle(*forms.ClassView(viewName)));
        form->show();
    }
    ~ClassViewFormHolder() { delete form_.data(); }
    ClassViewFormHolder(const ClassViewFormHolder&) = delete;
    ClassViewFormHolder& operator=(const ClassViewFormHolder&) = delete;

    CClassViewForm& operator*() const { return *form_; }
    CClassViewForm* operator->() const { return form_.data(); }
    CClassViewTreeList& List() const { return form_->ClassViewList(); }
    // False once the form closed itself and the event loop let it go.
    bool IsOpen() const
    {
        QCoreApplication::processEvents();
        return !form_.isNull() && form_->isVisible();
    }
    std::wstring Title() const { return form_->windowTitle().toStdWString(); }

    // The names of the rows shown, top to bottom.
    std::vector<std::wstring> RowNames() const
    {
        std::vector<std::wstring> names;
        for (const CTreeItem* row : List().VisibleRows()) {
            const CCSClassViewAttribute* attribute = List().Rows().AttributeOf(*row);
            names.emplace_back(attribute != nullptr ? attribute->GetName() : L"<gone>");
        }
        return names;
    }
    // The nth row shown of the attribute of that name; null when fewer show.
    CTreeItem* Row(const wchar_t* name, int nth = 0) const
    {
        for (CTreeItem* row : List().VisibleRows()) {
            const CCSClassViewAttribute* attribute = List().Rows().AttributeOf(*row);
            if (attribute != nullptr && std::wstring(attribute->GetName()) == name && nth-- == 0) return row;
        }
        return nullptr;
    }
    // The cell becomes the current one, as a click on it makes it.
    void MakeCurrent(const CTreeItem* row, int columnId) const
    {
        List().SetActive(true);
        List().HitTestCell(List().CellRect(row, columnId).center());
    }
    // The update rule's state, as a menu opening shows it.
    CommandState StateOf(Cmd id) const
    {
        CommandState state;
        form_->Update(id, state);
        return state;
    }
    // Runs the command as a menu entry does: only when it is enabled.
    bool Run(Cmd id) const
    {
        if (!form_->Handles(id) || !StateOf(id).enabled) return false;
        form_->Execute(id);
        return true;
    }

private:
    QPointer<CClassViewForm> form_;
};

// The attributes of the view by name, in the view's order.
inline std::vector<std::wstring> AttributeNames(const CCSClassView& view)
{
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    std::vector<std::wstring> names;
    for (const CCSClassViewAttribute* attribute : attributes) names.emplace_back(attribute->GetName());
    return names;
}

inline std::string Narrow(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

} // namespace vxtest
