/*
 * Searches a document for symbols, numbers or texts and points the chosen result out on its folio.
 * Each page fills its own entry of results_ through show(), which keeps the records found in step
 * with the rows displayed, so that a row number is enough to get back to an object. The symbol and
 * number lists are filtered again whenever their field changes, while the page of any text waits
 * for its button. validate() asks for a selection, then apply() wipes the older marks that the
 * page asks to wipe, goes to the object and marks it.
 */
#include "core/editor/dialogs/search/object_search_dialog.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/marks/highlights.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/text/text.h"
#include "core/model/text/text_zone.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QCheckBox>
#include <QListWidget>
#include <QStackedWidget>

namespace quimbel {

namespace {

// The record keeps the address of the object, not a copy, so the object must outlive the list.
FoundText listedAt(const FolioDocument& document, const TAvecFolio& object, TPoint place,
                   const QString& text)
{
    return {&object, object.Folio, place,
            text + "   [ " + PositionPoint(document, place, object.Folio, 1) + " ]"};
}

std::vector<FoundText> sortedByLine(std::vector<FoundText> found)
{
    // Stable, so that lines equal but for their case keep the order in which they were found.
    std::ranges::stable_sort(found, [](const FoundText& a, const FoundText& b) {
        return a.line.compare(b.line, Qt::CaseInsensitive) < 0;
    });
    return found;
}

} // namespace

TDlg121::TDlg121(EditorHost& host, ObjectSearch search)
    : FormDialog(host.widget(), "Dlg121", tr("Chercher un objet")), host_(host),
      search_(std::move(search))
{
    setHelpTopic("Dlg121_ChercherObjet");
    // The pages must be added in the order of the Page enum, since page() turns a tab index into
    // it.
    addSymbolPage(addPage(tr("Symbole")));
    if (search_.numbers)
        addNumberPage(addPage(tr("Numéro")));
    addAnyPage(addPage(tr("Tous")));
    addButton(
        "BitBtn5", tr("Sauver"), [this] { saveList(); }, "document-save");

    const Highlights& highlights = host.extension<Highlights>();
    clearSymbols_->setEnabled(highlights.hasSymbols() || !host.extension<TListCligno>().empty());
    // Both boxes stay null when the document has no number search, hence the test.
    for (QCheckBox* nets : {clearNetsByNumber_, clearNets_}) {
        if (nets)
            nets->setEnabled(highlights.hasNet());
    }
    listSymbols({});
    if (search_.numbers)
        listNumbers({});
    rememberState();
}

void TDlg121::addList(const Form& form, Page page, const QString& name)
{
    QListWidget* list = results_[page].list = form.list(name).transient();
    // With uniform sizes the view need not measure each row, which counts when a document has many
    // symbols.
    list->setUniformItemSizes(true);
    list->setMinimumSize(480, 280);
    connect(list, &QListWidget::itemDoubleClicked, this, &TDlg121::accept);
}

void TDlg121::addSymbolPage(const Form& page)
{
    const Form row = page.row(tr("Nom"));
    const auto filter = row.text("EditS", {}, {.anyCharacter = true}).transient();
    filter.onChange([this, filter] { listSymbols(filter->text()); });
    row.button("BitBtn3", tr("Effacer"), [filter] { filter->clear(); });
    addList(page, symbolPage, "LBS");
    clearSymbols_ = page.check("CBSym", tr("Effacer les symboles déjà en surbrillance"));
}

void TDlg121::addNumberPage(const Form& page)
{
    const auto filter = page.text("EditN", tr("Numéro"), {.anyCharacter = true}).transient();
    filter.onChange([this, filter] { listNumbers(filter->text()); });
    addList(page, numberPage, "LBN");
    showNet_ = page.check("CBReseauN", tr("Mettre en surbrillance l'équipotentiel associé"));
    clearNetsByNumber_ =
        page.check("CBClearN", tr("Effacer les équipotentiels déjà en surbrillance"));
}

void TDlg121::addAnyPage(const Form& page)
{
    const Form row = page.row(tr("Texte"));
    wanted_ = row.text("EditT", {}, {.anyCharacter = true});
    wholeText_ = row.check("CB100", tr("Texte entier"));
    row.button(
        "SpeedButton2", tr("Chercher"), [this] { searchEverywhere(); }, "edit-find");
    addList(page, anyPage, "LBO");
    if (search_.numbers)
        clearNets_ = page.check("CBClearT", tr("Effacer les équipotentiels déjà en surbrillance"));
    clearFrames_ = page.check("CBClearO", tr("Effacer les objets déjà encadrés"));
}

// Keeps the symbols whose name contains the filter, case included: "K1" keeps "K10" but not "k1".
// An empty filter is contained in any name, so it lists the whole document.
void TDlg121::listSymbols(const QString& filter)
{
    const FolioDocument& document = host_.document();
    std::vector<FoundText> found;
    for (const TSymbole& symbol : document.ListS) {
        if (symbol.Nom().contains(filter))
            found.push_back(listedAt(document, symbol, symbol.Centre(),
                                     TexteInfo_Symbole(document, symbol, 0)));
    }
    show(symbolPage, sortedByLine(std::move(found)));
}

// Needs search_.numbers, which is not tested here: the calls come from the number page and from
// the constructor's own test.
void TDlg121::listNumbers(const QString& filter)
{
    show(numberPage, sortedByLine(search_.numbers->list(filter)));
}

void TDlg121::searchEverywhere()
{
    if (wanted_->text().isEmpty()) {
        refuse(tr("Le texte à chercher ne peut être vide."), wanted_);
        return;
    }
    show(anyPage,
         searchTexts(host_.document(), search_.kinds, wanted_->text(), wholeText_->isChecked()));
    // This row has no record behind it: selected() returns null for it and saveList() leaves it
    // out.
    if (results_[anyPage].found.empty())
        results_[anyPage].list->addItem(tr("[Aucun résultat trouvé]"));
}

void TDlg121::show(Page page, std::vector<FoundText> found)
{
    // Row n of the list stands for found[n], so neither may be reordered alone afterwards. The
    // lines are gathered first because found is moved from just below.
    QStringList lines;
    for (const FoundText& each : found)
        lines << each.line;
    results_[page].found = std::move(found);
    results_[page].list->clear();
    results_[page].list->addItems(lines);
}

void TDlg121::saveList()
{
    // The three arguments go in one call, so a "%2" inside the file name is not replaced in its
    // turn. The title is asked for by tab index, not by page(), which also counts a number page
    // that is left out.
    const QString proposed =
        tr("%1 ( %2 - %3 ).txt")
            .arg(host_.document().FileName, windowTitle(), pages()->title(pages()->currentIndex()));
    const auto path = chooseFileToSave(
        this,
        {.filter = tr("Fichier texte TXT|*.txt"), .fileName = proposed, .defaultSuffix = "txt"});
    if (!path)
        return;
    QStringList lines;
    for (const FoundText& found : results_[page()].found)
        lines << found.line;
    EnregistrerListeFichier(lines, *path);
}

// The pointer leads into results_, so it holds only until the next show() for that page. Null when
// no row is current or when the row is the notice of an empty search.
const FoundText* TDlg121::selected() const
{
    const Results& results = results_[page()];
    const int row = results.list->currentRow();
    return row >= 0 && row < std::ssize(results.found) ? &results.found[row] : nullptr;
}

bool TDlg121::validate()
{
    // In the order of the Page enum, which indexes it.
    const QString refusals[] = {tr("Aucun symbole sélectionné."), tr("Aucun numéro sélectionné."),
                                tr("Aucun objet sélectionné.")};
    // On the page of any text, an empty result is accepted, whether or not a search was made;
    // apply() then only clears marks.
    return selected() || (page() == anyPage && results_[anyPage].found.empty()) ||
           refuse(refusals[page()]);
}

void TDlg121::clearFormerMarks() const
{
    auto& highlights = host_.extension<Highlights>();
    // Only the boxes of the page shown count: one left ticked on another page has no effect.
    const auto asks = [this](Page asked, const QCheckBox* box) {
        return page() == asked && box->isChecked();
    };
    if (asks(symbolPage, clearSymbols_))
        highlights.clearSymbols();
    // Both boxes empty the same list of blinking marks, since mark() puts symbols, frames and
    // circles alike into it.
    if (asks(symbolPage, clearSymbols_) || asks(anyPage, clearFrames_))
        host_.extension<TListCligno>().EffacerObjetCligno();
    if ((clearNetsByNumber_ && asks(numberPage, clearNetsByNumber_)) ||
        (clearNets_ && asks(anyPage, clearNets_)))
        highlights.clearNet();
}

void TDlg121::mark(const FoundText& found) const
{
    auto& marks = host_.extension<TListCligno>();
    // The type of the object decides the mark: symbols have their own, texts and text zones are
    // framed at their computed size, and the rest get a circle at the place found.
    if (const auto* symbol = dynamic_cast<const TSymbole*>(found.object))
        marks.AjouterSymbole(*symbol);
    else if (const auto* text = dynamic_cast<const TTexte*>(found.object))
        marks.AjouterRectangle(*text, text->CalculerTaille(), found.folio);
    else if (const auto* zone = dynamic_cast<const TZoneTexte*>(found.object))
        marks.AjouterRectangle(*zone, zone->CalculerTaille(), found.folio);
    else
        marks.AjouterCercle(*found.object, found.place, found.folio);

    // Called for a result of any page, but the net is asked for only from the number page.
    if (search_.numbers)
        search_.numbers->highlight(found, page() == numberPage && showNet_->isChecked());
}

void TDlg121::apply()
{
    // Before mark(), or the new mark would be wiped with the old ones. A record without an object
    // is neither shown nor marked.
    clearFormerMarks();
    if (const FoundText* found = selected(); found && found->object) {
        host_.showPoint(found->folio, found->place);
        mark(*found);
    }
}

TDlg121::Page TDlg121::page() const
{
    // Without the number page the tabs are "Symbole" and "Tous": index 0 stays symbolPage, and
    // index 1 becomes 2, which is anyPage.
    const int shown = pages()->currentIndex();
    if (!search_.numbers && shown >= numberPage)
        return Page(shown + 1);
    return Page(shown);
}

void Btn_Chercher(EditorHost& host, ObjectSearch search)
{
    if (host.document().ListS.empty())
        AfficherMessage(tr("Aucun symbole sur %1.").arg(host.document().words().thisOne));
    else
        TDlg121(host, std::move(search)).run();
}

} // namespace quimbel
