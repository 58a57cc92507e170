/*
 * Declares the page that redraws a symbol, saves it or makes it a background. The session and the
 * redrawing controls share the work between the start of the editor and the acceptance of its
 * result.
 */
#pragma once

#include "core/editor/dialogs/symbol/pages/symbol_redrawing.h"
#include "core/editor/tools/symbol/symbol_editor_session.h"
#include "core/model/symbol/operations/redrawing.h"
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// What goes beyond the symbol's properties: its drawing, its file, its use as a background.
class AdvancedPage : public SchematicSymbolPage {
public:
    AdvancedPage(SchematicSymbolForm& shared, const Form& page);

    ~AdvancedPage() override;

    bool validate() override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;

private:
    void addRedrawing(const Form& group);
    void addCommands(const Form& page);

    void startSymbolEditor();
    bool isRedrawn(const TSymbole& symbol, const TSymbole& edited) const;
    void acceptEditedSymbol();
    void saveAsFile();
    void makeBackground();

    QWidget* page_;
    // The row of "Modifier aussi" boxes, set by addRedrawing and saved again by the destructor.
    QWidget* remembered_;
    SymbolEditorSession session_;
    SymbolRedrawing* redrawing_ = nullptr;
    bool SaisieAutoActive;
    // Bound to those boxes, and passed to the session when an edited symbol is accepted.
    RedrawnFields taken_;
};

} // namespace quimbel::zarvel
