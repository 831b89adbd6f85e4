#pragma once

#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"
#include "shell/librarydocument.h"
#include "shell/updatehint.h"

#include <QApplication>
#include <QObject>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// Hands the document's hints to every form but the one that sent it, as the
// window's item view frames do.
class ClassFormHintRoute {
public:
    explicit ClassFormHintRoute(LibraryDocument& document)
    {
        connection_ = QObject::connect(&document, &LibraryDocument::updateHint,
                                       [this](const UpdateHint& hint, QObject* sender) {
                                           for (const QPointer<CItemForm>& form : forms_) {
                                               if (form != nullptr && form.data() != sender) form->OnUpdate(hint);
                                           }
                                       });
    }
    ~ClassFormHintRoute() { QObject::disconnect(connection_); }
    ClassFormHintRoute(const ClassFormHintRoute&) = delete;
    ClassFormHintRoute& operator=(const ClassFormHintRoute&) = delete;

    void Add(CItemForm& form) { forms_.emplace_back(&form); }

private:
    std::vector<QPointer<CItemForm>> forms_;
    QMetaObject::Connection connection_;
};

// A class form on the named class, shown wide enough for every column.
inline std::unique_ptr<CClassForm> OpenClassForm(FormFixture& fixture, const wchar_t* className)
{
    auto form = std::make_unique<CClassForm>(fixture.Context(false));
    form->SetItem(fixture.Handle(*fixture.Class(className)));
    form->resize(1600, 600);
    form->show();
    return form;
}

// The name of each row as shown, top to bottom; "" for a row without a live
// attribute.
inline std::vector<std::wstring> ClassFormRowNames(CClassForm& form)
{
    std::vector<std::wstring> names;
    for (const CTreeItem* row : form.ClassList().VisibleRows()) {
        const CCSClassAttribute* attribute = form.ClassList().Rows().Attribute(row);
        names.emplace_back(attribute != nullptr && attribute->GetName() != nullptr ? attribute->GetName() : L"");
    }
    return names;
}

// The nth shown row (from 0) of the attribute name; null when there is none.
inline CTreeItem* ClassFormRow(CClassForm& form, const std::wstring& name, int nth = 0)
{
    const std::vector<std::wstring> names = ClassFormRowNames(form);
    const std::vector<CTreeItem*> rows = form.ClassList().VisibleRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (names[i] == name && nth-- == 0) return rows[i];
    }
    return nullptr;
}

// The row becomes current, with the cell of the column id.
inline void ClassFormSelect(CClassForm& form, CTreeItem* row, int columnId = 0)
{
    CClassTreeList& list = form.ClassList();
    list.SelectTreeItem(row);
    if (columnId != 0) list.HitTestCell(list.CellRect(row, columnId).center());
}

inline CommandState ClassFormState(CClassForm& form, Cmd id)
{
    CommandState state;
    form.Update(id, state);
    return state;
}

// The form's frame went: its close ran once the event loop was back.
inline bool ClassFormClosed(CClassForm& form)
{
    QApplication::processEvents();
    return form.isHidden();
}

} // namespace vxtest
