#pragma once

#include "core/editor/dialogs/symbol/entry_history.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/dialog/form_dialog.h"

#include <array>

namespace quimbel {

class FolioDocument;

/// What the pages of a symbol dialog share, whatever holds the symbol. Without a document the
/// folio choices and linked-file folders are simply not offered.
class SymbolForm {
public:
    /// The histories of the boxes go to that section of the dialog-state file.
    SymbolForm(FormDialog& dialog, const TSymbole& symbol,
               const QString& historySection = QStringLiteral("#TabTexte109"));
    virtual ~SymbolForm() = default;

    /// An editable list bound to a text, which offers that row of the history.
    Control<QComboBox> historyCombo(const Form& form, const QString& name, const QString& caption,
                                    QString& text, int historyRow, bool offered = true);

    /// False when the user cancels, or when the symbol lies in no document.
    virtual bool chooseFolios(TSetFolio& folios) const;
    /// A short text of a set of the document's folios.
    virtual QString folioSetText(const TSetFolio& folios) const;
    /// The file of the document that holds the symbol, or nothing.
    virtual QString documentFile() const;

    FormDialog& dialog;
    /// The controls are bound to it, and stored into it at every change.
    TSymbole draft;
    EntryHistory history;
    /// Brings the pages and the preview in line with the draft.
    Callback refresh;
    bool detached = false; ///< The symbol has left the document.

    std::array<QComboBox*, SymbolFields::count + 1> fieldEditors{}; ///< From 1.
    std::array<QComboBox*, 3> makerEditors{};
};

/// One subject of a symbol dialog. What is more than a bound control goes through these hooks.
class SymbolSubject : public QObject {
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
    virtual void apply(FolioDocument&, TSymbole&) {}
    /// Remarks on what was written.
    virtual void warn(const TSymbole& /*before*/, const TSymbole& /*after*/) const {}
};

/// A subject that sees the form of its dialog.
template <typename Shared>
class BasicSymbolPage : public SymbolSubject {
protected:
    explicit BasicSymbolPage(Shared& shared) : shared_(shared), draft_(shared.draft) {}

    Shared& shared_;
    TSymbole& draft_;
};

using SymbolPage = BasicSymbolPage<SymbolForm>;

/// A warning that ends with "Poursuivre ?"; true for Yes.
bool agreesToGoOn(const QString& warning, MessageKind kind = MessageKind::Confirmation);

} // namespace quimbel
