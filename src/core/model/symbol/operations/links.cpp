/*
 * Tells what part a symbol plays in a master and slave link, guesses that part from file and
 * folder names, and places and fills the cross-reference table. The guesses read the library path,
 * while the link tests read RefCroise, where a master carries its own identifier and a slave
 * carries its master's. The entries of a master stand in LRe; a free one has no slave yet but
 * already names the symbol file it is reserved for. No link is made here: LiaisonMaitreValide just
 * says whether one may be.
 */
#include "core/model/symbol/operations/links.h"

#include "core/foundation/text/compare.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"

#include <QSet>

#include <algorithm>

namespace quimbel {

namespace {

bool folderHasMark(const TSymbole& symbol, QStringView mark, QStringView otherMark)
{
    const QString& folder = symbol.Divers.Fichier.Dossier;
    return folder.contains(mark, Qt::CaseInsensitive) ||
           folder.contains(otherMark, Qt::CaseInsensitive);
}

// The result names no device for a symbol that is neither master nor slave, which is why
// LiaisonMemeRefCroise tests both symbols first.
int deviceIdentifier(const TSymbole& symbol)
{
    return symbol.IsMaitre() ? symbol.RefCroise.ID : symbol.RefCroise.Maitre.ID;
}

// The first reason that applies wins, and an empty text means the link is allowed. A master that
// already has slaves is not refused, so it can take more.
QString linkRefusal(const TSymbole& master, const TSymbole& slave)
{
    if (master.IsEsclave())
        return tr("le symbole maître choisi est déjà esclave");
    if (slave.IsEsclave())
        return tr("le symbole esclave choisi est déjà esclave");
    return slave.IsMaitre() ? tr("le symbole esclave choisi est déjà maître") : QString();
}

} // namespace

bool PathMaitre(const TSymbole& symbol)
{
    return folderHasMark(symbol, u"--- m", u"+++ m");
}

bool PathEsclave(const TSymbole& symbol)
{
    return folderHasMark(symbol, u"--- x", u"+++ x");
}

bool PathRefCroise(const TSymbole& symbol)
{
    return PathMaitre(symbol) || PathEsclave(symbol);
}

bool IsPrisEnCompte(const TSymbole& symbol)
{
    return !symbol.Nom().isEmpty() && symbol.Champ[1].Visible;
}

bool IsFuturMaitre(const TSymbole& symbol)
{
    const QString& file = symbol.Divers.Fichier.Fichier;
    return IsPrisEnCompte(symbol) &&
           (PathMaitre(symbol) || file.contains(u"bobine", Qt::CaseInsensitive));
}

bool IsFuturEsclave(const TSymbole& symbol)
{
    return PathEsclave(symbol) || symbol.Divers.Fichier.Fichier.contains(u"contact");
}

bool LiaisonMaitreEsclave(const TSymbole& a, const TSymbole& b)
{
    // Two slaves of one master share its identifier, so the difference in nature is what rules
    // them out.
    return a.RefCroise.Nature != b.RefCroise.Nature && LiaisonMemeRefCroise(a, b);
}

bool LiaisonMemeRefCroise(const TSymbole& a, const TSymbole& b)
{
    return a.IsMaitreOrEsclave() && b.IsMaitreOrEsclave() &&
           deviceIdentifier(a) == deviceIdentifier(b);
}

bool LiaisonMaitreValide(const TSymbole& master, const TSymbole& slave, QString* reason)
{
    const QString refusal = linkRefusal(master, slave);
    // Written on success too, so that a text left from an earlier call is cleared.
    if (reason)
        *reason = refusal;
    return refusal.isEmpty();
}

bool HasRefCroiseIdem(const TSymbole& master)
{
    // Paths are folded so that letter case does not count. Entries A, a and B give 2 files for 3
    // entries, hence true; an empty list compares 0 with 0, hence false.
    QSet<QString> files;
    for (const TRefCroise& entry : master.LRe)
        files.insert(entry.PathName().toCaseFolded());
    return files.size() < qsizetype(master.LRe.size());
}

// The index is a position in LRe and goes stale when entries are inserted or removed.
int RefCroiseLibre(const TSymbole& master, const QString& pathName)
{
    const auto found = std::ranges::find_if(master.LRe, [&](const TRefCroise& entry) {
        return entry.Libre && TextesEgaux(entry.PathName(), pathName);
    });
    return found != master.LRe.end() ? int(found - master.LRe.begin()) : -1;
}

bool RefCroiseSurFolio(const TSymbole& symbol)
{
    if (symbol.IsEsclave())
        return symbol.RefCroise.Maitre.Folio == symbol.Folio;
    // Free entries have no slave to compare and are passed over. A master whose entries are all
    // free, or that has none, therefore passes.
    return symbol.IsMaitre() && std::ranges::all_of(symbol.LRe, [&](const TRefCroise& entry) {
               return entry.Libre || entry.Esclave.Folio == symbol.Folio;
           });
}

bool MaitreSurFolio(const TSymbole& slave, const TSetFolio& folios)
{
    return folios.contains(slave.RefCroise.Maitre.Folio);
}

TPoint RefCroiseDelta(const TSymbole& symbol)
{
    return symbol.RefCroise.Tableau.Pos - symbol.Centre();
}

// The reverse of RefCroiseDelta: a delta taken before the symbol moves and given back afterwards
// keeps the table at the same offset from the centre.
void PlacerRefCroise(TSymbole& symbol, TPoint delta)
{
    symbol.RefCroise.Tableau.Pos = symbol.Centre() + delta;
}

void PositionnerRefC(TSymbole& symbol)
{
    // Lengths are in hundredths of a millimetre, so the table starts 4 mm beyond the lower edge; Y
    // grows downwards.
    constexpr TPoint gap{0, 400};
    symbol.RefCroise.Tableau.Pos = TPoint{symbol.Centre().X, symbol.CalculerTaille().Ymax} + gap;
}

void PlacerRefCroiseSousChampVisible(TSymbole& symbol)
{
    constexpr TPoint gap{0, 100};
    const int last = DernierChampVisible(symbol);
    if (symbol.RefCroise.Affichage != TAffRefCroise::aListe || last == 0)
        return;
    // With the field at Y 2000 and a font height of 250, the table goes to Y 2350.
    const TChamp& field = symbol.Champ[last];
    symbol.RefCroise.Tableau.Pos = field.Pos + TPoint{0, field.Police.Haut} + gap;
}

void ModifierPositionHRefC(TSymbole& symbol, TAffRefCroise display)
{
    constexpr TPoint shift{1000, 0};
    if (symbol.RefCroise.Affichage == display)
        symbol.RefCroise.Tableau.Pos += shift;
}

void AffecterNbX(TSymbole& symbol)
{
    TTabSymbole& table = symbol.RefCroise.Tableau;
    table.nbX = table.AffP.contains(rBo) ? TTabSymbole::columnCountWithTerminals
                                         : TTabSymbole::plainColumnCount;
}

void ActualiserRefCPourInfo(TSymbole& master, const QString& library)
{
    for (TRefCroise& entry : master.LRe) {
        const auto path = findSymbolFile({library}, entry.PathName());
        if (!path) {
            // Without a file, the expected file name stands in for the pin numbers, and the loop
            // goes on to the other entries.
            entry.Esclave.Position = entry.Fichier.Fichier;
            continue;
        }
        const TSymbole slave = readSymbolFile(*path);
        entry.Esclave.Position = slave.TexteNumBroche();
        // A slave without contacts leaves the contact data of the entry as it was.
        if (!slave.LCt.empty())
            entry.AffecterContact(slave);
    }
}

} // namespace quimbel
