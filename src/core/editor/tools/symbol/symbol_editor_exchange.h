#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quimbel {

class TSymbole;

/// A symbol lent to the symbol editor: written to a file of a private folder, which the editor
/// saves in place, then read back. Each refusal is told to the user, who learns that the action
/// is given up.
class SymbolEditorExchange {
public:
    static bool isEditorInstalled();

    /// Writes the symbol and starts the editor on it. False once the user has been told why not.
    bool lend(const TSymbole& symbol);
    bool isLent() const { return folder_.has_value(); }
    /// Whether the editor has saved the symbol yet.
    bool isReturned() const;
    /// The symbol as the editor saved it; the exchange then ends. Without a file, the user is
    /// told and nothing is returned.
    std::optional<TSymbole> takeBack();
    /// Ends the exchange, forgetting whatever the editor saved.
    void end() { folder_.reset(); }

    QString FileNameXSY() const;

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace quimbel
