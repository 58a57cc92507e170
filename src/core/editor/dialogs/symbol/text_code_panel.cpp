/*
 * Classifies the typed text with AnalyserCodeTexte and explains the result in one box: a kind, a
 * verdict, up to four detail lines and, for a spreadsheet link, what it resolves to. analyse()
 * picks the branch, and the branches that show something meet in showVerdict(), which makes the
 * box visible again; ordinary text hides it. The host's paint options are asked again for a
 * resolver at each link shown, so the contents follow the current workbook.
 */
#include "core/editor/dialogs/symbol/text_code_panel.h"

#include "core/editor/host/canvas_host.h"
#include "core/foundation/text/number_text.h"
#include "core/model/product/product_lookup.h"
#include "core/model/symbol/parts/product_owner.h"
#include "core/model/symbol/symbol.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"
#include "core/widgets/controls/status_label.h"
#include "core/widgets/form/form.h"

#include <QLayout>

namespace quimbel {

namespace {

QString codedProductText(const QString& number, const TSymbole& symbol)
{
    // The user counts products from 1 and LPd from 0: "2" reads LPd[1]. The flag is needed because
    // toInt gives 0 on failure, which would pass for index -1.
    bool isNumber = false;
    const int index = number.toInt(&isNumber) - 1;
    if (!isNumber)
        return {};
    return hasProductAt(symbol, index) ? "( " + symbol.LPd[index].TexteInfo(1) + " )"
                                       : tr("( Produit non encore défini )");
}

} // namespace

FieldCodePanel::FieldCodePanel(const CanvasHost& host, const FieldCodePanelOptions& options)
    : host_(host), options_(options)
{
    // The form has to be built on the widget first: layout() is null on a widget that has no
    // layout yet.
    const Form form(this);
    layout()->setContentsMargins(8, 6, 8, 6);
    const QString& suffix = options.suffix;
    const Form row = form.row();
    picture_ = row.label().named("ImXLS" + suffix);
    kind_ = row.label({}, Tone::heading).named("LabXLSI0" + suffix);
    verdict_ = row.label().named("LabXLSIw" + suffix);
    row.stretch();
    const Form lines = form.grid(2);
    const std::array names{"LabXLSI1", "LabIXLS2", "LabXLSI3", "LabXLSI4"};
    for (std::size_t index = 0; index < parts_.size(); ++index)
        parts_[index] = lines.label().named(names[index] + suffix);
    contents_ = form.label().named("LabXls" + suffix);
}

void FieldCodePanel::analyse(const QString& text, const TSymbole* symbol)
{
    TLienXLS link;
    const TCodeTexte kind = AnalyserCodeTexte(text, link);
    // Hidden before the branches, since showLink() alone shows it again; otherwise the contents of
    // an earlier link would stay under a product code or an error.
    contents_->hide();
    // The refusal is tested before the symbol, so a panel with refusesProductCode reports the
    // error whether or not a symbol was passed.
    if (kind == TCodeTexte::tcChampBDD && options_.refusesProductCode)
        showVerdict(tr("Champ BDD"),
                    {tr("La base de donnée ne peut pas être utilisée pour un texte")}, false,
                    tr("Erreur"));
    else if (kind == TCodeTexte::tcChampBDD && symbol)
        showProductCode(text, *symbol);
    else if (isSpreadsheetLink(kind))
        showLink(text, kind, link);
    else if (kind == TCodeTexte::tcErreur)
        showVerdict(tr("Champ BDD / Lien XLS"), {}, false);
    else
        hide();
}

void FieldCodePanel::showProductCode(const QString& text, const TSymbole& symbol)
{
    const QStringList parts = text.split('#');
    // The code must split into exactly three parts, as in "X#2#Name": part 1 is the product
    // number, part 2 the column. "X#2" gives two parts and is a syntax error.
    if (parts.size() != 3)
        return showVerdict(tr("Champ BDD"), {}, false);

    // The column name alone decides the verdict. A product number that has no product yet is
    // mentioned in its line, but the code still counts as valid.
    const bool valid = IsColonneBase(parts[2]);
    showVerdict(tr("Champ BDD"),
                {tr("Produit: ") + parts[1] + ' ' + codedProductText(parts[1], symbol),
                 tr("Colonne: ") + parts[2] + (valid ? "" : tr(": Nom de colonne non valide"))},
                valid);
}

QStringList FieldCodePanel::cellLinkParts(const TLienXLS& link, bool byName) const
{
    const auto part = [&](TLienXLSData which, const QString& caption, const QString& value) {
        return caption + (link.has(which) ? value : tr("Néant"));
    };
    const TLienXLSValeur& cell = link.Valeur;
    // Colonne counts from 0: for 2, the lettering is asked for column 3 and the raw 2 follows in
    // parentheses.
    const QString column =
        QStringLiteral("%1 ( %2 )").arg(NumeroEnLettres(cell.Colonne + 1)).arg(cell.Colonne);
    // Ligne 4 is shown as 5 for a named link when the option is on; other links show the stored 4.
    const int line = byName && options_.namedLineFromOne ? cell.Ligne + 1 : cell.Ligne;
    return {part(data_Fichier, tr("Fichier: "), cell.Fichier),
            part(data_Feuille, tr("Feuille: "), cell.Feuille),
            part(data_Colonne, tr("Colonne: "), column),
            part(data_Ligne, tr("Ligne: "), QString::number(line))};
}

void FieldCodePanel::showLink(const QString& text, TCodeTexte kind, TLienXLS link)
{
    const TextResolver& resolver = resolverOf(host_.paintOptions());
    const bool byName = kind == TCodeTexte::tcLienXLSNom;
    const std::optional<LinkedValue> contents =
        byName ? resolver.namedCell(text, link) : resolver.cell(text);
    showVerdict(kind == TCodeTexte::tcLienXLS_Autre ? tr("Lien XLS autre") : tr("Lien XLS"),
                cellLinkParts(link, byName), true);
    const bool linked = resolver.hasWorkbookLink();
    // Without a workbook the label is a reminder in the error tone, while the verdict above stays
    // OK, as the code itself is well formed. With a workbook but no value found, the typed text
    // stands in for the contents.
    contents_->setText(linked ? tr("Contenu XLS lié: ") + (contents ? contents->text : text)
                              : tr("Rappel : Liaison XLS non encore définie"));
    setTone(contents_, linked ? Tone::normal : Tone::error);
    contents_->show();
}

void FieldCodePanel::showVerdict(const QString& kind, const QStringList& parts, bool valid,
                                 const QString& fault)
{
    kind_->setText(kind);
    SetImageValide(picture_, valid);
    verdict_->setText(valid ? tr("OK") : fault.isEmpty() ? tr("Erreur de syntaxe") : fault);
    setTone(verdict_, valid ? Tone::success : Tone::error);
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        // value() gives an empty string past the end of the list, so a verdict with two parts
        // clears and hides the last two labels left from an earlier text.
        parts_[index]->setText(parts.value(qsizetype(index)));
        parts_[index]->setHidden(parts_[index]->text().isEmpty());
    }
    show();
}

} // namespace quimbel
