#include "core/editor/dialogs/symbol/text_code_panel.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/text/number_text.h"
#include "core/model/product/product_lookup.h"
#include "core/model/symbol/parts/product_owner.h"
#include "core/model/symbol/symbol.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"
#include "core/widgets/controls/status_label.h"
#include "core/widgets/form/form.h"

namespace quimbel {

namespace {

QString codedProductText(const QString& number, const TSymbole& symbol)
{
    bool isNumber = false;
    const int index = number.toInt(&isNumber) - 1;
    if (!isNumber)
        return {};
    return hasProductAt(symbol, index) ? "( " + symbol.LPd[index].TexteInfo(1) + " )"
                                       : tr("( Produit non encore défini )");
}

QStringList cellLinkParts(const TLienXLS& link)
{
    const auto part = [&](TLienXLSData which, const QString& caption, const QString& value) {
        return caption + (link.has(which) ? value : tr("Néant"));
    };
    const TLienXLSValeur& cell = link.Valeur;
    const QString column =
        link.has(data_Colonne)
            ? QStringLiteral("%1 ( %2 )").arg(NumeroEnLettres(cell.Colonne + 1)).arg(cell.Colonne)
            : QString();
    return {part(data_Fichier, tr("Fichier: "), cell.Fichier),
            part(data_Feuille, tr("Feuille: "), cell.Feuille),
            part(data_Colonne, tr("Colonne: "), column),
            part(data_Ligne, tr("Ligne: "), QString::number(cell.Ligne))};
}

} // namespace

FieldCodePanel::FieldCodePanel(const EditorHost& host) : host_(host)
{
    const Form form(this);
    layout()->setContentsMargins(8, 6, 8, 6);
    const Form row = form.row();
    picture_ = row.label().named("ImXLS");
    verdict_ = row.label().named("LabXLSIw");
    parts_ = row.label().named("LabXLSI1");
    row.stretch();
    contents_ = form.label().named("LabXls");
}

void FieldCodePanel::analyse(const QString& text, const TSymbole* symbol)
{
    TLienXLS link;
    const TCodeTexte kind = AnalyserCodeTexte(text, link);
    contents_->hide();
    if (kind == TCodeTexte::tcChampBDD && symbol)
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
    if (parts.size() != 3)
        return showVerdict(tr("Champ BDD"), {}, false);

    const bool valid = IsColonneBase(parts[2]);
    showVerdict(tr("Champ BDD"),
                {tr("Produit: ") + parts[1] + ' ' + codedProductText(parts[1], symbol),
                 tr("Colonne: ") + parts[2] + (valid ? "" : tr(": Nom de colonne non valide"))},
                valid);
}

void FieldCodePanel::showLink(const QString& text, TCodeTexte kind, const TLienXLS& link)
{
    showVerdict(kind == TCodeTexte::tcLienXLS_Autre ? tr("Lien XLS autre") : tr("Lien XLS"),
                cellLinkParts(link), true);
    const std::optional<LinkedValue> contents = resolverOf(host_.paintOptions()).cell(text);
    contents_->setText(contents ? tr("Contenu XLS lié: ") + contents->text
                                : tr("Rappel : Liaison XLS non encore définie"));
    setTone(contents_, contents ? Tone::normal : Tone::error);
    contents_->show();
}

void FieldCodePanel::showVerdict(const QString& kind, const QStringList& parts, bool valid)
{
    setTitle(kind);
    SetImageValide(picture_, valid);
    verdict_->setText(valid ? tr("OK") : tr("Erreur de syntaxe"));
    setTone(verdict_, valid ? Tone::success : Tone::error);
    parts_->setText(parts.join("    "));
    show();
}

} // namespace quimbel
