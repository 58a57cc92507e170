#pragma once

#include "core/editor/dialogs/symbol/pages/redrawn_symbols.h"

#include <functional>

class QPushButton;
class QWidget;

namespace quimbel {

/// The steps of a placed symbol's redrawing in the symbol editor, "1 - Exécuter Plenor" then
/// "2 - Accepter les modifications", and the symbols that take the new drawing. OK asks before a
/// drawing that was lent and not accepted is forgotten.
class SymbolRedrawing : public QObject {
public:
    /// `page` is the dialog's page that holds `group`: OK asks only while it is shown.
    SymbolRedrawing(PlacedSymbolForm& shared, const Form& group, QWidget* page,
                    const std::function<void()>& start, const std::function<void()>& accept,
                    QObject* owner);

    RedrawnSymbols& symbols() const { return *symbols_; }
    /// After the first step: the symbol editor has the drawing, or could not take it.
    void setLent(bool lent);
    /// The drawing came back into the document.
    void accepted() { lent_ = false; }
    bool validate() const;

private:
    QWidget* page_;
    QPushButton* accept_;
    RedrawnSymbols* symbols_;
    bool lent_ = false;
};

} // namespace quimbel
