/*
 * Builds the one-line descriptions of symbols, cross-reference entries and tables that lists and
 * messages show. A numeric code picks the layout, and a code without one gives an empty text. The
 * folio and position parts come from the folio and position helpers, which need the document; it
 * is taken as const throughout. The codes of the three functions are independent: the same number
 * means another layout in each.
 */
#include "core/model/document/object_text.h"

#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"

namespace quimbel {

namespace {

// Starts with its own spacing, as it is appended straight to the name and value. Without entries
// and contacts it is empty, so code 2 then reads like code 0.
QString linkCounts(const TSymbole& symbol)
{
    const int entries = int(symbol.LRe.size());
    const int contacts = int(symbol.LCt.size());
    if (entries == 0 && contacts == 0)
        return {};
    return "   [ " + TexteNomNumero(entries, tr("Symbole lié")) + ' ' +
           TexteNomNumero(contacts, tr("Contact")) + " ]";
}

// Empty for a document that does not name the roles, and for a symbol that is neither master nor
// slave; codes 8 and 10 then read like a line without a mark.
QString linkMark(const FolioDocument& document, const TSymbole& symbol)
{
    if (!document.namesLinkRoles())
        return {};
    return symbol.IsMaitre() ? tr(" [maître]") : symbol.IsEsclave() ? tr(" [esclave]") : QString();
}

} // namespace

QString TexteInfo_Symbole(const FolioDocument& document, const TSymbole& symbol, int code,
                          std::optional<TPoint> centre)
{
    // Field 1 holds the name and field 2 the value. These are references into the symbol, which
    // the lambdas below use only during this call.
    const QString& name = symbol.Champ[1].Text;
    const QString& file = symbol.Divers.Fichier.Fichier;
    // Each text is made only for the codes that show it: reports ask for one per symbol.
    const auto both = [&] { return name + ", " + symbol.Champ[2].Text; };
    const auto folio = [&] {
        return TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_space);
    };
    // Without `centre`, PositionSymbole calls symbol.Centre() itself; a caller that has measured
    // it already spares that work. Both ways use format 2 and the same parts, so the text is the
    // same for the same centre.
    const auto place = [&] {
        const TSetAffPosition parts{rFo, rVe, rHo, rPa, rCo};
        return folio() + ' ' +
               (centre ? PositionSymbole(document, symbol, *centre, 2, parts)
                       : PositionSymbole(document, symbol, 2, parts));
    };
    switch (code) {
    case 0:
        return both();
    case 1:
        return both() + " (" + folio() + ')';
    case 2:
        return both() + linkCounts(symbol);
    case 3:
        return TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_) + " - " + name;
    case 4:
        return name;
    case 5:
        return name + " - " + file;
    case 6:
        return both() + " ( " + file + " )";
    case 7:
        return tr("Symbole ") + name + " ( " + file + " )";
    case 8:
        return folio() + ": " + name + ", " + file + linkMark(document, symbol);
    case 9:
        return folio() + ": " + name + ", " + file;
    case 10:
        return place() + ": " + name + ", " + file + linkMark(document, symbol);
    case 11:
        return folio() + " - " + name;
    case 12:
        return name + ": " + place() + ", " + file;
    default:
        return {};
    }
}

// Not interchangeable with the codes of TexteInfo_Symbole: 0 here is 4 there, and 3 here is 5
// there. Codes 1 and 2 tell more of the folio or of the file, with the folio's name or with
// PathName() in place of the bare file name.
QString TexteInfo_RefCroise(const FolioDocument& document, const TSymbole& symbol, int code)
{
    const QString& name = symbol.Champ[1].Text;
    const QString& file = symbol.Divers.Fichier.Fichier;
    const QString folio = TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_space);
    switch (code) {
    case 0:
        return name;
    case 1:
        return name + " - " + folio + " ( " + TexteNomFolio(document, symbol.Folio) + " ) - " +
               file;
    case 2:
        return name + " - " + folio + " - " + symbol.Divers.Fichier.PathName();
    case 3:
        return name + " - " + file;
    case 4:
        return name + " - " + folio;
    case 5:
        return name + " ( " + file + " - " + folio + " )";
    default:
        return {};
    }
}

// Shows what the entry has recorded of its slave, without looking the slave up. Folio, position
// and contact types are thus those of the last ActualiserPositionRefCroise that reached the entry.
QString TexteInfo_RefCroise(const FolioDocument& document, const TRefCroise& entry)
{
    const TRefCroise::Slave& slave = entry.Esclave;
    return tr("%1, %2, Libre=%3, Esclave: ID=%4, Position=%5, NO/NC=%6, Type=%7")
        .arg(TexteFolio(document, slave.Folio, TCodeFormatFolio::f_2p), entry.PathName(),
             TexteBooleen(entry.Libre, BooleanWords::ON), QString::number(slave.ID), slave.Position,
             TexteTypeContact(slave.TypNoNc), contactTypeName(slave.TypCta));
}

QString TexteInfo_Tableau(const FolioDocument& document, const TTableau& table, int code)
{
    const QString& title = table.Titre.Text.Text[0];
    const QString folio = TexteFolio(document, table.Folio, TCodeFormatFolio::f_space);
    const int columns = table.Colonne.Nombre;
    const int rows = table.Ligne.Nombre;
    switch (code) {
    case 0:
        // arg() applies to the translated part before the title is joined on, so a % in the title
        // is not taken for a marker.
        return title + tr(": %1 colonne(s) %2 ligne(s)").arg(columns).arg(rows);
    case 1:
        // Calls itself once with code 4, which does not call again, so that the size reads the
        // same with and without the title.
        return title + ' ' + TexteInfo_Tableau(document, table, 4);
    case 2:
        return folio + ": " + title;
    case 3:
        return title + " ( " + folio + " )";
    case 4:
        return QString("( %1 %2 %3 %4 )")
            .arg(QString::number(columns), AccorderPluriel(tr("colonne"), columns),
                 QString::number(rows), AccorderPluriel(tr("ligne"), rows));
    default:
        return {};
    }
}

} // namespace quimbel
