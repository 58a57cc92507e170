/*
 * Applies one font to one field of a filtered set of symbols. The folio page gives the first
 * filter and the symbol page narrows it by prefix, by ticked names or by ticked files. `fillLists`
 * rebuilds the two tick lists when the symbol page is shown, because they depend on the folios
 * chosen. On OK, `validate` checks the prefix, then `apply` writes the font to what
 * `chosenSymbols` returns.
 */
#include "core/editor/dialogs/text/field_font_dialog.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/text/compare.h"

#include <QSet>

namespace quimbel {

namespace {

constexpr auto fieldFontDialogName = "DlgPoliceZV";

void tickAll(QListWidget* list, Qt::CheckState state)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(state);
}

void fillUnticked(QListWidget* list, const QStringList& texts)
{
    list->clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text);
        // A list item shows a check box only once it has a check state, so it is set even though
        // it is unticked.
        item->setCheckState(Qt::Unchecked);
        list->addItem(item);
    }
}

std::vector<int> tickedRows(const QListWidget* list)
{
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            rows.push_back(row);
    }
    return rows;
}

} // namespace

// The base dialog starts from the font kept under this dialog's name, the one `saveState` writes.
TDlgPoliceZV::TDlgPoliceZV(EditorHost& host, int field)
    : TDlgPolice(host.widget(), fieldFontDialogName, true,
                 DialogState(fieldFontDialogName).LirePoliceCle(), {.OrientationV = true},
                 {.TexteIn = tr("Champ"),
                  .CouleurApercuEcran = colorOf(host.options().Couleur, SharedColor::background)}),
      host_(host), IndexChamp(field),
      scope_(addPage(tr("Folio"))
                 .group(tr("Folio concerné"))
                 .add(new FolioScope(host, *this, {.info = TInfoDlg115::m115_Taille})))
{
    // Field 1 is titled for names and field 2 for values. Higher numbers keep the title set by the
    // base dialog.
    if (field <= 2) {
        setWindowTitle(field == 1 ? tr("Modifier la police des noms")
                                  : tr("Modifier la police des valeurs"));
    }
    addSymbolPage();
    // Filling is put off until the page is shown, so the lists follow the folios chosen on the
    // other page.
    connect(pages(), &TJppPageControl::currentChanged, this, [this] {
        if (pages()->currentPage() == symbolPage_.widget())
            fillLists();
    });
    rememberState();
}

void TDlgPoliceZV::addSymbolPage()
{
    symbolPage_ = addPage(tr("Symbole"));
    const Form group = symbolPage_.group(tr("Symbole concerné"));
    group.radio("RBs1", tr("Tous les symboles"));
    const Form prefixRow = group.row();
    byPrefix_ = prefixRow.radio("RBs2", tr("Les symboles dont le nom commence par"));
    prefix_ = prefixRow.text("Edit2", {}).enabledBy(byPrefix_);

    const Form lists = group.row();
    const Form left = lists.column();
    byName_ = left.radio("RBs3", tr("Les symboles de noms:"));
    names_ = addCheckList(left, byName_, 3);
    const Form right = lists.column();
    byFile_ = right.radio("RBs4", tr("Les symboles de type:"));
    files_ = addCheckList(right, byFile_, 4);
}

QListWidget* TDlgPoliceZV::addCheckList(const Form& column, QRadioButton* choice, int number)
{
    // The number ends the three control names: 3 gives CLB3, BtnA3 and BtnT3. It must differ
    // between the two lists to keep those names distinct.
    const QString suffix = QString::number(number);
    QListWidget* list = column.list("CLB" + suffix).transient().enabledBy(choice);
    list->setUniformItemSizes(true);
    const Form buttons = column.row();
    buttons.button("BtnA" + suffix, tr("Aucun"), [list] { tickAll(list, Qt::Unchecked); })
        .enabledBy(choice);
    buttons.button("BtnT" + suffix, tr("Tous"), [list] { tickAll(list, Qt::Checked); })
        .enabledBy(choice);
    buttons.stretch();
    return list;
}

void TDlgPoliceZV::fillLists()
{
    auto symbols = host_.document().ListS.GarderSelonFolio(scope_->folios());
    // Symbols whose names compare equal stay in the order of the document, so the same folios give
    // the same sequence and the test below can recognise it.
    std::ranges::stable_sort(symbols, [](const TSymbole* a, const TSymbole* b) {
        return ComparerRepere(a->Nom(), b->Nom()) < 0;
    });
    // Returning to the page with the same symbols keeps the ticks. Any difference rebuilds both
    // lists with nothing ticked.
    if (symbols == named_)
        return;
    // Row n of `names_` must stay entry n of `named_`, since `chosenSymbols` goes from one to the
    // other by row number. Sort or filter both, or neither.
    named_ = std::move(symbols);

    // One line per file whatever its case, as the first symbol met spells it.
    QStringList names;
    QStringList files;
    QSet<QString> seenFiles;
    for (const TSymbole* symbol : named_) {
        names << symbol->Nom();
        const QString file = symbol->PathName();
        const QString key = file.toLower();
        if (seenFiles.contains(key))
            continue;
        seenFiles.insert(key);
        files << file;
    }
    std::ranges::stable_sort(files, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    fillUnticked(names_, names);
    fillUnticked(files_, files);
}

std::vector<const TSymbole*> TDlgPoliceZV::chosenSymbols() const
{
    // Several symbols can share a name, so ticked names are resolved by row and not by their text.
    if (byName_->isChecked()) {
        std::vector<const TSymbole*> ticked;
        for (const int row : tickedRows(names_))
            ticked.push_back(named_[row]);
        return ticked;
    }
    // Paths are compared in lower case, as in `fillLists`, so one ticked line covers each spelling
    // of that file.
    QSet<QString> files;
    for (const int row : tickedRows(files_))
        files << files_->item(row)->text().toLower();
    auto symbols = host_.document().ListS.GarderSelonFolio(scope_->folios());
    // With neither files nor prefix chosen, nothing is erased and all symbols of the folios
    // remain. The prefix is case-sensitive: "K" keeps "K1" and drops "k1".
    std::erase_if(symbols, [&](const TSymbole* symbol) {
        if (byFile_->isChecked())
            return !files.contains(symbol->PathName().toLower());
        return byPrefix_->isChecked() && !symbol->Nom().startsWith(prefix_->text());
    });
    return symbols;
}

// An empty prefix would match every symbol, so it is refused. The other three choices pass
// unchecked, and an empty tick list then simply selects nothing.
bool TDlgPoliceZV::validate()
{
    return !byPrefix_->isChecked() || !prefix_->text().isEmpty() ||
           refuse(tr("Onglet: Symbole: \rSymbole concerné / %1: \r\r%2")
                      .arg(byPrefix_->text(), programProfile().wordings.emptyText),
                  prefix_);
}

void TDlgPoliceZV::apply()
{
    // One edit spans the whole loop, so the symbols change together under the window title.
    Edit edit(host_, windowTitle());
    const TPolice font = Police();
    for (const TSymbole* symbol : chosenSymbols())
        edit.change(*symbol).Champ[IndexChamp].Police = font;
    edit.commitIfChanged();
}

void TDlgPoliceZV::saveState(DialogState& kept)
{
    TDlgPolice::saveState(kept);
    kept.EcrirePoliceCle(Police());
}

} // namespace quimbel
