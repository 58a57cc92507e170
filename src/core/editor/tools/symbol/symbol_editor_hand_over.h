#pragma once

#include "core/editor/host/editor_host.h"

#include <QPointer>
#include <QTemporaryDir>

#include <optional>

namespace quimbel {

/// Lends a placed symbol to the symbol editor through a private file. Two buttons over the symbol
/// then take the result back, or give up.
class SymbolEditorHandOver : public Extension {
public:
    explicit SymbolEditorHandOver(EditorHost& host) : host_(host) {}

    static bool isEditorInstalled();
    void start(const TSymbole& symbol);

    void documentChanged() override;
    void escape() override { dismiss(); }

private:
    QString FileNameXSY() const;
    bool launchEditor() const;
    void showButtons();
    void accept();
    void dismiss();

    EditorHost& host_;
    const TSymbole* symbol_ = nullptr;
    std::optional<QTemporaryDir> folder_;
    QPointer<QWidget> buttons_;
};

} // namespace quimbel
