#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/symbol/symbol_editor_session.h"

#include <QPointer>

namespace quimbel {

/// Lends a placed symbol to the symbol editor through a private file. Two buttons over the symbol
/// then take the result back, or give up.
class SymbolEditorHandOver : public Extension {
public:
    explicit SymbolEditorHandOver(EditorHost& host) : host_(host) {}

    static bool isEditorInstalled() { return SymbolEditorSession::isEditorInstalled(); }
    void start(const TSymbole& symbol);

    void documentChanged() override;
    void escape() override { dismiss(); }

private:
    void showButtons();
    void accept();
    void dismiss();

    EditorHost& host_;
    const TSymbole* symbol_ = nullptr;
    SymbolEditorSession session_;
    QPointer<QWidget> buttons_;
};

} // namespace quimbel
