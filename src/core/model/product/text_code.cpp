/*
 * Sorts a text into one of the "#" forms and extracts the parts of a spreadsheet link.
 * `AnalyserCodeTexte` tries the forms in a fixed order, and the first that fits wins, so moving a
 * test changes what ambiguous texts mean. What none of the earlier tests claims is read as a link
 * by position, or is an error.
 */
#include "core/model/product/text_code.h"

#include "core/foundation/text/characters.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"

#include <QStringList>

namespace quimbel {

namespace {

/// "#", a number from 1 to 99, "#"; with one digit, something must follow.
bool isProductLink(QStringView text)
{
    // The size tests come first so that no character is read past the end. "#1#X" and "#12#X"
    // pass, while "#0#X" does not.
    if (text.size() < 4 || !isDigit(text[1]) || text[1] == u'0')
        return false;
    return text[2] == u'#' || (text.size() >= 5 && isDigit(text[2]) && text[3] == u'#');
}

void readNameLink(const QString& text, qsizetype at, TLienXLS& link)
{
    constexpr int longestName = 260;
    // In "#S1@Total", `at` is 3 and the sheet is the 2 characters after "#". When `at` is 1 there
    // is no sheet.
    link.Valeur.Feuille = text.mid(1, at - 1);
    link.Valeur.NomCase = text.mid(at + 1, longestName);
    link.SetData = data_Nom;
    link.SetData.setFlag(data_Feuille, at > 1);
}

void readCellPart(const QString& part, TLienXLS& link)
{
    const auto split = SeparerPrefixeNombre(part);
    const QString letters = split ? split->text : part;
    link.Valeur.Colonne = LettresEnNumero(letters) - 1;
    link.SetData.setFlag(data_Colonne, !letters.isEmpty());
    if (split) {
        link.Valeur.Ligne = split->number;
        link.SetData |= data_Ligne;
    }
}

/// `parts` are an optional file, an optional sheet, and the cell.
TCodeTexte readPositionLink(QStringList parts, TLienXLS& link)
{
    // Refusing empty parts rejects "#" alone and "##B12". Both error returns come before anything
    // is stored, so the link stays empty.
    if (parts.size() > 3 || parts.contains(QString()))
        return TCodeTexte::tcErreur;

    const QString cell = parts.takeLast();
    // A dot is what tells a file from a sheet: "T.xls" in "#T.xls#B12" is a file, and "S1" in
    // "#S1#B12" a sheet.
    if (!parts.isEmpty() && parts.first().contains(u'.')) {
        link.Valeur.Fichier = parts.takeFirst();
        link.SetData |= data_Fichier;
    }
    if (parts.size() > 1)
        return TCodeTexte::tcErreur;
    if (!parts.isEmpty()) {
        link.Valeur.Feuille = parts.first();
        link.SetData |= data_Feuille;
    }
    readCellPart(cell, link);
    return link.has(data_Fichier) ? TCodeTexte::tcLienXLS_Autre : TCodeTexte::tcLienXLSAbs;
}

} // namespace

TCodeTexte AnalyserCodeTexte(const QString& text, TLienXLS& link)
{
    // The readers below add flags to `SetData`, so nothing may remain from an earlier text.
    link = {};
    if (!text.startsWith(u'#'))
        return TCodeTexte::tcNone;
    if (isProductLink(text))
        return TCodeTexte::tcChampBDD;
    // Tested before the split at "#", so a cell name may itself contain "#".
    if (const qsizetype at = text.indexOf(u'@'); at >= 0) {
        readNameLink(text, at, link);
        return TCodeTexte::tcLienXLSNom;
    }

    const QStringList parts = text.mid(1).split(u'#');
    if (parts.size() == 1 && text.contains(u"<E>"))
        return TCodeTexte::tcExposant;
    if (parts.size() == 1 && text.contains(u"<I>"))
        return TCodeTexte::tcIndice;
    return readPositionLink(parts, link);
}

TCodeTexte CodeTexteDe(const QString& text)
{
    TLienXLS link;
    return AnalyserCodeTexte(text, link);
}

bool isSpreadsheetLink(TCodeTexte code)
{
    return code == TCodeTexte::tcLienXLSNom || code == TCodeTexte::tcLienXLSAbs ||
           code == TCodeTexte::tcLienXLS_Autre;
}

std::optional<int> IndexDepuisTexteDiese(QStringView text)
{
    // The result is not limited to the product columns; callers must check its range.
    const auto number = text.startsWith(u'#') ? LireEntier(text.sliced(1)) : std::nullopt;
    return number ? std::optional(checkedSub(*number, 1)) : std::nullopt;
}

bool IsCodeReserve(QStringView text)
{
    // The product number must end the text or be followed by "#", so "#12" is not taken for "#1".
    for (const QStringView product : {u"#1", u"#2", u"#3"}) {
        if (text == product || text.startsWith(product.toString() + u'#'))
            return true;
    }
    return text == u"#";
}

} // namespace quimbel
