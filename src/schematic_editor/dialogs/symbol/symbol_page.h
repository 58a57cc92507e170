#pragma once

#include "core/editor/dialogs/symbol/entry_history.h"
#include "core/widgets/dialog/form_dialog.h"
#include "schematic_editor/window/schematic_host.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"

namespace quimbel::zarvel {

/// What the pages of the symbol dialog share.
struct SymbolForm {
    SymbolForm(SchematicHost& host, FormDialog& dialog, const TSymbole& symbol);

    const TSchema& schema() const { return host.document(); }
    /// The symbol as the document still has it.
    const TSymbole& placed() const { return schema().ListS[index]; }

    /// An editable list bound to a text, which offers that row of the history.
    Control<QComboBox> historyCombo(const Form& form, const QString& name, const QString& caption,
                                    QString& text, int historyRow, bool offered = true);
    FieldCodePanel* addCodePanel(const Form& form, const QString& name,
                                 const FieldCodePanelOptions& options = {}) const;
    /// False when the user cancels.
    bool chooseFolios(TSetFolio& folios) const;
    /// Takes the fields, the products and the maker's references of another symbol.
    void CopierInformations(const TSymbole& source);

    SchematicHost& host;
    FormDialog& dialog;
    int index;
    /// The controls are bound to it, and stored into it at every change.
    TSymbole draft;
    EntryHistory history{"#TabTexte109"};
    /// Brings the pages and the preview in line with the draft.
    Callback refresh;
    bool detached = false; ///< The symbol has left the document.

    std::array<QComboBox*, SymbolFields::count + 1> fieldEditors{}; ///< From 1.
    std::array<QComboBox*, 3> makerEditors{};
};

/// One subject of the symbol dialog. What is more than a bound control goes through these hooks.
class SymbolPage : public QObject {
public:
    /// The draft has changed.
    virtual void follow() {}
    /// Checks and questions before anything is written. False keeps the dialog open.
    virtual bool validate() { return true; }
    /// The changes to the symbol alone, for the preview and for OK.
    virtual void write(TSymbole&) const {}
    /// Imitates `apply` on the preview's copy.
    virtual void preview(TSymbole&) const {}
    /// The changes that reach the rest of the document.
    virtual void apply(TSchema&, TSymbole&) {}
    /// Remarks on what was written.
    virtual void warn(const TSymbole& /*before*/, const TSymbole& /*after*/) const {}

protected:
    explicit SymbolPage(SymbolForm& shared) : shared_(shared), draft_(shared.draft) {}

    SymbolForm& shared_;
    TSymbole& draft_;
};

/// A warning that ends with "Poursuivre ?"; true for Yes.
bool agreesToGoOn(const QString& warning, MessageKind kind = MessageKind::Confirmation);

} // namespace quimbel::zarvel
