#pragma once

#include "core/editor/host/editor_host.h"
#include "core/model/symbol/operations/redrawing.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace quimbel {

class TSymbole;

/// A symbol lent to the symbol editor: written to a file of a private folder, which the editor
/// saves in place, then read back. Each refusal is told to the user, who learns that the action
/// is given up.
class SymbolEditorSession {
public:
    static bool isEditorInstalled();

    /// Writes the symbol and starts the editor on it. False once the user has been told why not.
    bool lend(const TSymbole& symbol);
    bool isLent() const { return folder_.has_value(); }
    /// The editor has saved the symbol: the file no longer holds what was lent.
    bool isReturned() const;

    /// The symbol as the editor saved it; the session then ends. Before a save, the user is told
    /// and the session goes on, so that a later save can still be taken.
    std::optional<TSymbole> takeBack();

    /// Redraws the symbols of the document that `redrawn` chooses with the one that came back, as
    /// one undo step named `operation`. False, with nothing changed, before a save.
    bool accept(EditorHost& host, const QString& operation,
                const std::function<bool(const TSymbole&)>& redrawn, RedrawnFields taken,
                bool keepSize);

    /// The same with the program's own way of giving a symbol the drawing that came back.
    using Reload = std::function<void(TSymbole& placed, const TSymbole& drawing)>;
    bool accept(EditorHost& host, const QString& operation,
                const std::function<bool(const TSymbole&)>& redrawn, const Reload& reload);

    /// Ends the session, forgetting whatever the editor saved.
    void discard();

    QString FileNameXSY() const;

private:
    std::optional<QTemporaryDir> folder_;
    QByteArray lent_; ///< The file as it was written, to tell a save from no save.
};

} // namespace quimbel
