#pragma once

#include "shell/icommandtarget.h"
#include "shell/iresultsview.h"

#include <QPointer>
#include <QTextEdit>

#include <memory>

class CResultsFindDialog;
class IPrintDialogs;
class QMenu;
class QPrinter;

// A list of results as plain text in a child frame of its own, where the user
// reads, edits, copies, finds and prints it. It is never saved: closing its
// frame asks nothing. While its frame is active it is the router's active
// view, so Edit, Find and the print commands work on its text.
class CResultsView final : public QTextEdit, public IResultsView, public ICommandTarget {
    Q_OBJECT

public:
    // The frame title every results view starts with, before its owner names it.
    static constexpr wchar_t kInitialTitle[] = L"Comparison Results";
    // 720 twips on every side of a printed page.
    static constexpr double kPrintMarginMm = 12.7;

    explicit CResultsView(IPrintDialogs& printing, QWidget* parent = nullptr);
    ~CResultsView() override;

    // IResultsView
    void SetResultsText(std::wstring text) override;
    void SetFrameTitle(std::wstring title) override;

    // ICommandTarget: the text control's editing commands, Find and the print
    // commands, which need text to print.
    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

    // Room for a result list's row across and a page of rows: a new frame
    // opens at the size its view asks for.
    QSize sizeHint() const override;

    // Prints the text on the printer with the view's margins.
    void PrintTo(QPrinter& printer) const;
    // The view's context menu with its commands' states as they are now.
    std::unique_ptr<QMenu> CreateContextMenu();
    // The find dialog, once Find has opened it.
    CResultsFindDialog* GetFindDialog() const;

signals:
    // The states of the view's commands may have changed.
    void commandStatesChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowFindDialog();

    IPrintDialogs& printing_;
    QPointer<CResultsFindDialog> findDialog_;
};
