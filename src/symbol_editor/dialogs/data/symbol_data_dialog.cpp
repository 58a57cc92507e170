/*
 * Runs a symbol dialog whose pages share one draft. A refresh stores the controls, lets the pages
 * follow, and then has the pages and the dialog write into a copy of the draft for the preview. On
 * OK, validate refreshes once more and apply repeats the same writes on the document's symbol.
 */
#include "symbol_editor/dialogs/data/symbol_data_dialog.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/render/paint_options.h"
#include "core/widgets/form/form.h"

#include <QScopedValueRollback>

namespace quimbel::plenor {

SymbolDataDialog::SymbolDataDialog(SymbolHost& host, const QString& name, const QString& title,
                                   const QString& historySection)
    : BasicDialog(host, name, title),
      shared_(*this, host.symbol(), historySection.isEmpty() ? "#" + name : historySection)
{
    shared_.refresh = [this] { refresh(); };
}

SymbolPreview& SymbolDataDialog::addPreview(const Form& column, double zoom)
{
    constexpr QSize previewSize(200, 220);
    PaintOptions options = host().paintOptions();
    preview_ = column.add(new SymbolPreview(options), "SBP");
    preview_->setMinimumSize(previewSize);
    preview_->setPreferredSize(previewSize);
    preview_->setLook({.fitCrossReferences = true, .grid = TModeGrille::mPoint});
    preview_->setZoom({.value = zoom, .step = 0.2});
    const Form buttons = column.row();
    buttons.label(tr("Grille : 4 mm"), Tone::muted).named("LabG");
    buttons.stretch();
    buttons.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    buttons.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
    return *preview_;
}

void SymbolDataDialog::refresh()
{
    // A page's follow may change controls that call refresh again; the flag stops that loop, and
    // the rollback clears it on every way out.
    if (refreshing_)
        return;
    const QScopedValueRollback busy(refreshing_, true);
    store();
    for (const auto& subject : subjects_)
        subject->follow();
    // Stores a second time to pick up what the pages changed in the controls while following.
    store();
    if (!preview_)
        return;
    if (!previewable())
        return preview_->setMessage(
            tr("Aperçu non disponible.\n( Saisie utilisateur non valide )"));
    // Written into a copy, so that repeated refreshes do not pile up changes in the draft.
    TSymbole shown = shared_.draft;
    for (const auto& subject : subjects_) {
        subject->write(shown);
        subject->preview(shown);
    }
    write(shown);
    preview_->setSymbol(shown);
}

bool SymbolDataDialog::validate()
{
    refresh();
    // Stops at the first page that refuses, so the later ones are not asked.
    return std::ranges::all_of(subjects_, &SymbolSubject::validate);
}

void SymbolDataDialog::apply(DocumentEdit& edit)
{
    // The symbol is the whole document: no page has anything beyond it to change.
    TSymbole& symbol = edit.document().symbol();
    symbol = shared_.draft;
    for (const auto& subject : subjects_)
        subject->write(symbol);
    write(symbol);
}

} // namespace quimbel::plenor
