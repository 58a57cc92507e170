/*
 * Composes the text of a link from its parts, describes those parts in words, and rewrites or
 * continues links found in existing texts. Rewriting and continuing both parse the text with
 * `AnalyserCodeTexte`, change the values, then compose the result with `TexteLienXLS`. A value
 * counts only while its flag in `SetData` is set, so the two have to change together.
 */
#include "core/model/product/spreadsheet_link.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <array>

namespace quimbel {

namespace {

struct LinkPartText {
    TLienXLSData part;
    QString label;
    QString value;
};

// `Colonne` counts from 0 but the letters count from 1, so column 1 is passed as 2 and gives "B".
// An absent column, at -1, is passed as 0.
QString linkColumnLetters(const TLienXLSValeur& link)
{
    return NumeroEnLettres(checkedAdd(link.Colonne, 1));
}

std::array<LinkPartText, 5> linkPartTexts(const TLienXLSValeur& link)
{
    return {{{data_Fichier, tr("Fichier"), link.Fichier},
             {data_Feuille, tr("Feuille"), link.Feuille},
             {data_Colonne, tr("Colonne"), linkColumnLetters(link)},
             {data_Ligne, tr("Ligne"), QString::number(link.Ligne)},
             {data_Nom, tr("Nom"), link.NomCase}}};
}

} // namespace

QString TexteLienXLS(const TLienXLS& link)
{
    const TLienXLSValeur& value = link.Valeur;
    // A name takes precedence: the file, column and line are not written even when their flags are
    // set. Without a sheet the text is "#@Total".
    if (link.has(data_Nom))
        return u'#' + (link.has(data_Feuille) ? value.Feuille : QString()) + u'@' + value.NomCase;

    QString text;
    if (link.has(data_Fichier))
        text += u'#' + value.Fichier;
    if (link.has(data_Feuille))
        text += u'#' + value.Feuille;
    // Without its "#", a lone line number would run into the sheet's name.
    if (link.has(data_Colonne) || link.has(data_Ligne))
        text += u'#';
    if (link.has(data_Colonne))
        text += linkColumnLetters(value);
    if (link.has(data_Ligne))
        text += QString::number(value.Ligne);
    return text;
}

QString DecrireLienXLS(const TLienXLS& link)
{
    QStringList texts;
    for (const LinkPartText& text : linkPartTexts(link.Valeur)) {
        if (link.has(text.part))
            texts << text.label + ": " + text.value;
    }
    return texts.join(", ");
}

QString TexteChampsLienXLS(TSetLienXLSData parts)
{
    QStringList labels;
    // An empty link is enough here, as only the labels are read.
    for (const LinkPartText& text : linkPartTexts({})) {
        if (parts.testFlag(text.part))
            labels << text.label;
    }
    return u'[' + labels.join(", ") + u']';
}

QString TexteModeModificationXLS(TLienXLSAction action)
{
    // The order must follow `TLienXLSAction`, whose value is the index. A value past the end gives
    // an empty text.
    const QStringList texts{tr("Ne rien faire"), tr("Compléter si absente"),
                            tr("Imposer & Remplacer"), tr("Remplacer par")};
    return texts.value(int(action));
}

std::optional<TLienXLS> AppliquerModificationLienXLS(QString& text,
                                                     const TModificationLienXLS& change)
{
    using enum TLienXLSAction;
    TLienXLS link;
    const TCodeTexte code = AnalyserCodeTexte(text, link);
    if (!isSpreadsheetLink(code))
        return {};

    // Sets the value and its flag together, since `TexteLienXLS` ignores a value whose flag is
    // clear.
    const auto apply = [&](TLienXLSAction action, TLienXLSData part, auto member) {
        if (action == action_IR || (action == action_Csa && !link.has(part))) {
            link.Valeur.*member = change.Selection.*member;
            link.SetData |= part;
        } else if (action == action_CNom) {
            link.SetData.setFlag(part, false);
        }
    };
    // Only a link that already names a file can have it changed; "#S1#B12" does not gain one.
    if (code == TCodeTexte::tcLienXLS_Autre)
        apply(change.ActionFi, data_Fichier, &TLienXLSValeur::Fichier);
    apply(change.ActionFe, data_Feuille, &TLienXLSValeur::Feuille);
    apply(change.ActionCo, data_Colonne, &TLienXLSValeur::Colonne);
    apply(change.ActionLi, data_Ligne, &TLienXLSValeur::Ligne);

    if (change.ActionNo == action_Csa || change.ActionNo == action_IR)
        link.SetData.setFlag(data_Nom, false);
    if (change.ActionNo == action_CNom && link.has(data_Nom) &&
        TextesEgaux(link.Valeur.NomCase, change.NomCaseInitial))
        link.Valeur.NomCase = change.NomCaseFinal;

    text = TexteLienXLS(link);
    return link;
}

std::optional<QStringList> DevelopperLienXLS(const QString& text, bool nextColumn, bool nextLine,
                                             int count)
{
    TLienXLS link;
    if (AnalyserCodeTexte(text, link) != TCodeTexte::tcLienXLSAbs)
        return {};

    QStringList links;
    // Steps before writing, so the starting cell is not repeated: "#S1#B12" by lines with a count
    // of 2 gives "#S1#B13" and "#S1#B14". With both directions it goes diagonally, to C13 and D14.
    // An absent part stays unwritten, as its flag is never set here. A count of zero or less gives
    // an empty list.
    while (links.size() < count) {
        link.Valeur.Colonne = checkedAdd(link.Valeur.Colonne, nextColumn ? 1 : 0);
        link.Valeur.Ligne = checkedAdd(link.Valeur.Ligne, nextLine ? 1 : 0);
        links << TexteLienXLS(link);
    }
    return links;
}

std::optional<QStringList> DevelopperLienXLSChamps(const QString& text, bool nextColumn,
                                                   bool nextLine)
{
    constexpr int symbolFieldCount = 8;
    return DevelopperLienXLS(text, nextColumn, nextLine, symbolFieldCount);
}

} // namespace quimbel
