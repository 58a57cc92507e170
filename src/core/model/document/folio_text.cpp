/*
 * Writes the texts that show folios and sets of folios to the user. Folio indexes count from 0 and
 * positions are shown from 1. NumeroFolio is the base: the document's GestionNumeroFolio setting
 * makes it give the position, the name or the folio's own number, and the longer texts put titles,
 * totals and separators around that. TexteSetFolio picks the form of a set text and leaves the
 * work to joinedFolioNumbers and folioSetSummary. An index outside the document gives an error
 * text instead of reaching for the folio.
 */
#include "core/model/document/folio_text.h"

#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/shown_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/number_text.h"

namespace quimbel {

namespace {

bool goesByOrder(const FolioDocument& document)
{
    return document.settings().GestionNumeroFolio == TGestionNumeroFolio::gnfOrdre;
}

QString joinedFolioNumbers(const FolioDocument& document, const TSetFolio& folios,
                           const QString& separator)
{
    QString text;
    for (const int folio : folios)
        text += NumeroFolio(document, folio) + separator;
    // The separator follows the last number too and has to come off: indexes 0, 1 and 4 shown by
    // order give "1+2+5+", then "1+2+5". An empty set stays an empty text.
    return text.size() > 1 ? EnleverCaracteresFinaux(text, u" +,.") : text;
}

QString folioSetSummary(const FolioDocument& document, const TSetFolio& folios)
{
    constexpr int maxListed = 4;
    const int count = folios.size();
    const QString share = QString("%1/%2  |  ").arg(count).arg(document.folioCount());
    if (count == 0)
        return share + tr("Aucun");
    // The short list is tried before the test for the whole document, so a set of all 3 folios out
    // of 3 still names them and does not read "Tous".
    if (count <= maxListed) {
        return share + AccorderPluriel(tr("Folio"), count) + ' ' +
               joinedFolioNumbers(document, folios, "+");
    }
    return share + (count == document.folioCount() ? tr("Tous") : tr("[Sélection]"));
}

} // namespace

QString NumeroFolio(const FolioDocument& document, int folio)
{
    return NumeroFolio(document, folio, 1);
}

QString NumeroFolio(const FolioDocument& document, int folio, int digits)
{
    if (!document.FolioValide(folio))
        return tr("Erreur");
    // Index 2 with two digits gives "03" here; the name and the own number below ignore the
    // digits.
    if (goesByOrder(document))
        return TexteNumeroFormat(folio + 1, digits);
    const bool byName = document.settings().GestionNumeroFolio == TGestionNumeroFolio::gnfNom;
    return byName ? document.folio(folio).Nom : document.folio(folio).Numero;
}

QString NumeroFolio(const FolioDocument& document, int folio, const TOptionFolNum& format)
{
    return NumeroFolio(document, folio, format.Formatage ? format.NbChiffreFolio : 1);
}

QString NumeroFolioFormat(const FolioDocument& document, int folio, int digits)
{
    const QString text = NumeroFolio(document, folio);
    // The text itself decides: "7" with three digits becomes "007", while "A7" or "Erreur" is no
    // integer and passes unchanged.
    return EstEntier(text) ? TexteNumeroFormat(*LireEntier(text), digits) : text;
}

QString NumeroFolioFormat(const FolioDocument& document, int folio, const TOptionFolNum& format)
{
    return format.Formatage ? NumeroFolioFormat(document, folio, format.NbChiffreFolio)
                            : NumeroFolio(document, folio);
}

QString TexteFolio(const FolioDocument& document, int folio, TCodeFormatFolio code)
{
    if (goesByOrder(document))
        return TexteFolioSelonCode(folio, code);
    // Reached only when folios go by name or by own number, as positions have their own formatter
    // above. A code without a case gives an empty text.
    switch (code) {
    case TCodeFormatFolio::f_:
        return NumeroFolio(document, folio);
    case TCodeFormatFolio::f_space:
        return tr("Folio ") + NumeroFolio(document, folio);
    case TCodeFormatFolio::f_2p:
        return tr("Folio: ") + NumeroFolio(document, folio);
    default:
        return {};
    }
}

QString TexteNomFolio(const FolioDocument& document, int folio)
{
    return document.FolioValide(folio) ? shownText(document.folio(folio).Nom)
                                       : tr("Folio non valide");
}

QString TexteFolioPublic(const FolioDocument& document, int folio)
{
    // An invalid index gives "Erreur - Folio non valide", since each half makes its own check.
    return NumeroFolio(document, folio, 2) + " - " + TexteNomFolio(document, folio);
}

QString TexteFolioActif(const FolioDocument& document)
{
    return TexteFolioPublic(document, document.activeFolio());
}

QStringList folioTexts(const FolioDocument& document)
{
    return document.folioTextCache.follow(document);
}

QString TexteFolioVisible(const FolioDocument& document)
{
    const TFolio* active = document.FolioActif();
    if (!active)
        return {};
    const TGestionNumeroFolio mode = document.settings().GestionNumeroFolio;
    if (mode == TGestionNumeroFolio::gnfNumero)
        return active->Numero + " - " + shownText(active->Nom);
    // The third of 12 folios starts with "03/12" when folios go by name and with "3/12" when they
    // go by order.
    const int digits = mode == TGestionNumeroFolio::gnfNom ? 2 : 1;
    return TexteNumeroFormat(document.activeFolio() + 1, digits) + '/' +
           QString::number(document.folioCount()) + " - " + shownText(active->Nom);
}

QString TexteFolioSuivant(const FolioDocument& document, int folio)
{
    if (!document.FolioValide(folio))
        return tr("Folio non valide");
    // The name is appended after the arguments are filled in, so a "%1" within a name stays as
    // typed.
    return QString("%1/%2 - ").arg(folio + 1).arg(document.folioCount()) +
           document.folio(folio).Nom;
}

QString NouveauNumeroFolio(const FolioDocument& document)
{
    const int count = document.folioCount();
    if (document.settings().GestionNumeroFolio == TGestionNumeroFolio::gnfNom)
        return {};
    // An empty document has to be caught here, because the last folio read below would be at index
    // -1. With 4 folios by order the proposal is for position 5.
    if (goesByOrder(document) || count == 0)
        return TexteDeuxChiffres(count + 1);
    return NumeroFinalSuivant(document.folio(count - 1).Numero);
}

QString TexteSetFolio(const FolioDocument& document, const TSetFolio& folios, FolioSetText form)
{
    switch (form) {
    case FolioSetText::Short:
        if (folios.empty())
            return tr("[Aucun]");
        // Only the sizes are compared, so the set must hold no index beyond the document. The
        // empty test comes first, which makes an empty set in an empty document "[Aucun]".
        if (folios.size() == document.folioCount())
            return tr("Tous");
        [[fallthrough]];
    case FolioSetText::Sentence:
        // The test for an empty set avoids a lone full stop.
        return folios.empty() ? QString() : joinedFolioNumbers(document, folios, ", ") + '.';
    case FolioSetText::Summary:
        return folioSetSummary(document, folios);
    case FolioSetText::Visible:
    case FolioSetText::Selected: {
        const QString state = form == FolioSetText::Visible ? tr("Visible") : tr("Sélectionné");
        return AccorderPluriel(state, folios.size()) + ": " + folioSetSummary(document, folios);
    }
    case FolioSetText::List:
        break;
    }
    return joinedFolioNumbers(document, folios, ", ");
}

QString TexteSetFolio_1(const FolioDocument& document, const TSetFolio& folios)
{
    return "( " + folioSetSummary(document, folios) + " )";
}

QString TexteSetFolioPublic(const FolioDocument& document, const TSetFolio& folios)
{
    constexpr int maxWhole = 20;
    constexpr int leadingCount = 11;
    // 20 folios are still listed whole; 21 or more show the first 11, the ellipsis and the last
    // one.
    const bool abridged = folios.size() > maxWhole;
    const auto end = abridged ? folios.begin() + leadingCount : folios.end();
    QString text;
    for (auto folio = folios.begin(); folio != end; ++folio)
        text += '\r' + TexteFolioPublic(document, *folio);
    if (abridged)
        text += "\r\r   .../...\r\r" + TexteFolioPublic(document, folios.last());
    return text;
}

QString TitreAvecInfoSetFolio(const FolioDocument& document, const QString& title,
                              const TSetFolio& folios)
{
    // The four texts go in by a single call, so a "%2" inside the title is not taken for a place
    // to fill.
    return tr("%1 / Folio: %2 [ Visible:  %3/%4 ]")
        .arg(title, TexteSetFolio(document, folios, FolioSetText::Sentence),
             QString::number(folios.size()), QString::number(document.folioCount()));
}

} // namespace quimbel
