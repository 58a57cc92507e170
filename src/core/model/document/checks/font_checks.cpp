/*
 * Finds the fonts that a folio document uses but the computer lacks, reports them in the journal
 * and has them replaced. VerifierPolice and RemplacerPoliceAbsTjs both begin with
 * reportMissingFonts, which gathers the names through usedFontNames, and both stop when it returns
 * an empty list. The first then warns as its FontCheck asks and lets InformerPoliceAbsente list
 * the objects concerned; the second replaces the fonts if the new one is installed. A FontGroup
 * presents any part of the document as one walk over fonts, so that the same functions serve them
 * all.
 */
#include "core/model/document/checks/font_checks.h"

#include "core/foundation/containers/parallel_runs.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/list_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/position_text.h"
#include "core/model/object/folio_list.h"
#include "core/model/object/fonts.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quimbel {

namespace {

/// Lets a function stand for a set of fonts.
struct FontGroup {
    // Calls the visitor for the fonts of the set. The functions that take a group reach its fonts
    // through this member.
    std::function<void(const FontVisitor&)> visitFonts;
};

/// The walk over fonts lends them for changing; the checks below only read what it lends.
FolioDocument& forReading(const FolioDocument& document)
{
    // Writing through the result would change a document that the caller holds as const.
    return const_cast<FolioDocument&>(document);
}

FontGroup objectFontsOf(FolioDocument& document)
{
    return {[&document](const FontVisitor& visit) { document.visitObjectFonts(visit); }};
}

FontGroup fontsOfEachFolio(FolioDocument& document,
                           std::function<void(TFolio&, const FontVisitor&)> visitFolio)
{
    // visitFolio is captured by copy because the group outlives this call. The document is
    // captured by reference, so it must outlive the group.
    return {[&document, visitFolio](const FontVisitor& visit) {
        for (TFolio* folio : document.folios().all())
            visitFolio(*folio, visit);
    }};
}

/// Fewer objects than this cost more to hand to a thread than they spare.
constexpr std::size_t fewestObjectsPerRun = 4096;

/// The names of the fonts used on those folios, as `AddPolice` gives them for the whole document:
/// without doubles in any case, in the order found. Reading every font of every object waits on
/// memory far more than it works, so each list of objects is read in runs side by side, and the
/// runs' names are joined in their order, which keeps the first spelling of each name.
QStringList usedFontNames(FolioDocument& document, const TSetFolio& folios)
{
    QStringList names;
    // The folios' own fonts come first, so their spelling wins over one met later in an object.
    AddPolice(document.folios(), names, folios);
    for (AnyFolioList* list : document.folioLists()) {
        const Selection<TAvecFolio> objects = list->objects();
        // Each run writes to its own entry, so the threads need no lock. The count must come from
        // the same two sizes as forEachRun receives, or a run could index past the end.
        std::vector<QStringList> found(runCountFor(objects.size(), fewestObjectsPerRun));
        forEachRun(objects.size(), fewestObjectsPerRun,
                   [&](std::size_t run, std::size_t first, std::size_t last) {
                       // The run includes first and leaves out last.
                       const std::span<TAvecFolio* const> part(objects.data() + first,
                                                               last - first);
                       AddPolice(part, found[run], folios);
                   });
        // Joined after the runs, in their order. If one run found Arial and Symbol and the next
        // arial and Times, the names become Arial, Symbol, Times.
        for (const QStringList& part : found) {
            for (const QString& name : part)
                AjouterSansDoublon(names, name);
        }
    }
    return names;
}

QString fontCheckTitle()
{
    return tr("Vérification de la présence des polices");
}

/// What heads every report of missing fonts.
QStringList missingFontsHeading(const QStringList& missing)
{
    return {tr("Nombre de polices absentes: %1").arg(missing.size()),
            tr("( non installées sur cet ordinateur )")};
}

/// Starts the report, and concludes it when nothing is missing.
QStringList reportMissingFonts(const FolioDocument& document, const TSetFolio& folios,
                               const QStringList& advice)
{
    journal().Titre(fontCheckTitle(), document.FileName);
    const QStringList missing = ListerPolicesAbsentes(usedFontNames(forReading(document), folios));
    if (missing.isEmpty()) {
        journal().Texte(tr("Toutes les polices sont présentes"), clGreen, fsBold);
        // The empty list tells the caller that the report is already concluded.
        return missing;
    }

    for (const QString& line : missingFontsHeading(missing))
        journal().Texte(line, clRed, fsBold);
    journal().LigneVide();
    for (const QString& line : advice)
        journal().Texte(line);
    // Without advice this second empty line would directly follow the first.
    if (!advice.isEmpty())
        journal().LigneVide();
    journal().Texte(tr("Liste des polices absentes: "), clBlack, fsBold);
    for (const QString& name : missing)
        journal().Texte(TexteOuNonDefini(name));
    return missing;
}

// Gives the number of entries listed, one journal line each, and not the number of different
// fonts. A group without entries leaves no subtitle.
int listObjectsWithoutFont(const FolioDocument& document, FontGroup fonts, const QString& caption)
{
    const TListPoliceAbsente found = VerifierPoliceAbs(fonts);
    if (!found.empty())
        journal().SousTitre(tr("Liste des objets avec police absente et/ou vide"), caption);
    for (const TPoliceAbsente& use : found) {
        // An empty font name is worded apart from the name of a font that is not installed.
        const QString font = use.PoliceAbs.isEmpty() ? tr("Police non définie [vide]")
                                                     : tr("Police absente: ") + use.PoliceAbs;
        journal().Texte(PositionPoint(document, use.Position, use.Folio, 1) + ": " +
                        use.NatureObjet + " ( " + use.InfoSup + " ): " + font);
    }
    return int(found.size());
}

} // namespace

void RemplacerToutesPolices(FolioDocument& document, const QString& name, bool withFolios)
{
    // This calls another overload, which takes a holder of fonts instead of the document, so it
    // does not call itself.
    if (withFolios)
        RemplacerToutesPolices(document.folios(), name);
    RemplacerToutesPolices(objectFontsOf(document), name);
}

void VerifierPolice(const FolioDocument& document, const TSetFolio& folios, const FontCheck& check)
{
    // Clearing drops what earlier work wrote; otherwise an empty line sets this report apart from
    // it.
    if (check.EffacerJournal)
        journal().EffacerTout();
    else
        journal().LigneVide();
    const QStringList advice{tr("Pour remplacer les polices absentes: Menu:"),
                             tr("Optimisation / Modifier & Exporter le schéma / Onglet Police")};
    const QStringList missing = reportMissingFonts(document, folios, advice);
    // The journal already says that every font is present, so no message or warning follows,
    // whatever check asks for.
    if (missing.isEmpty())
        return;

    const QStringList heading = missingFontsHeading(missing);
    if (check.ShowMessage) {
        // The journal is shown first because the message refers the user to it.
        journal().Afficher();
        AfficherMessage((check.ShowFileName ? document.FileName + ": \r\r" : QString()) +
                        heading.join('\r') + tr("\rVoir le Journal pour la liste détaillée.\r\r") +
                        check.InfoSup);
    }
    if (check.Avertissement)
        JournalAvertissement(true, QStringList(fontCheckTitle()) + heading + advice);
    // Lists uses over the whole document, even when folios named only a part of it. The count is
    // not needed here.
    InformerPoliceAbsente(document);
}

void RemplacerPoliceAbsTjs(FolioDocument& document, const QString& name)
{
    // Taken before anything is replaced, so that the counts below tell what was missing at the
    // start.
    const QStringList missing = reportMissingFonts(document, document.folios().SetFolioTous(), {});
    if (missing.isEmpty())
        return;

    const QString title = tr("Remplacement des polices absentes");
    const QString replacement = tr("Police de remplacement: ") + name;
    // Decides both the count announced and the work done. With 3 fonts missing, the warning gives
    // 3 and the replacement follows, or it gives 0 and a second warning says that it is
    // impossible.
    const bool possible = EstPoliceInstallee(name);
    JournalAvertissement(
        true, {title, tr("( Option: Onglet Ouverture / Remplacer les polices absentes par )"),
               missingFontsHeading(missing).front(), replacement,
               tr("Nombre de polices remplacées: %1").arg(possible ? missing.size() : 0)});
    if (possible) {
        RemplacerPoliceAbs(document, name);
    } else {
        JournalAvertissement(true,
                             {title, replacement, tr("Cette police est absente."),
                              tr("Le remplacement des polices absentes est donc impossible.")});
    }
}

int InformerPoliceAbsente(const FolioDocument& read)
{
    FolioDocument& document = forReading(read);
    // Gives the title block's texts the same form as TFolio::visitFrameFonts, so that
    // fontsOfEachFolio can take either.
    const auto visitTitleBlock = [](TFolio& folio, const FontVisitor& visit) {
        Fonts(folio.LCartoucheTex).visit(visit);
    };
    // The order here is the order of the subtitles in the journal.
    const std::array<std::pair<FontGroup, QString>, 4> groups{{
        {fontsOfEachFolio(document, &TFolio::visitFrameFonts),
         tr("( Objets des cadre repère des folios )")},
        {fontsOfEachFolio(document, visitTitleBlock), tr("( Objets des cartouche des folios )")},
        {fontsOfEachFolio(document, &TFolio::visitSupportFonts), tr("( Symbole d'arrière-plan )")},
        {objectFontsOf(document), tr("( Objets du schéma )")},
    }};
    // Adds up the entries of the four groups: 2 in the frames and 5 in the schematic give 7. A
    // result of 0 means that no group had any.
    int count = 0;
    for (const auto& [fonts, caption] : groups)
        count += listObjectsWithoutFont(document, fonts, caption);
    return count;
}

} // namespace quimbel
