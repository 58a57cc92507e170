/*
 * Fills the tree of the cross-reference list in one pass: a head about the file, the masters with
 * their settings and entries, then slaves whose master is missing. The findings come ready made
 * from the link check; this code matches them to entries and decides which are shown. count() is
 * the gate for errors: it lets one through per place and numbers it, and reported_ and errors_
 * carry that state across masters and orphans. The total is therefore meaningful after list() has
 * run.
 */
#include "core/editor/dialogs/symbol_links/cross_reference_listing.h"

#include "core/editor/dialogs/object_list/listing.h"
#include "core/editor/dialogs/object_list/object_lister.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/schematic/cross_references/link_check.h"
#include "core/model/wiring/rules/rule_marks.h"

namespace quimbel {

namespace {

namespace crossIcon {
inline constexpr char heading[] = "document-properties";
inline constexpr char symbol[] = "code-block";
inline constexpr char error[] = "dialog-error";
inline constexpr char slave[] = "link";
inline constexpr char contact[] = "zv-symbol";
inline constexpr char freeEntries[] = "list-add";
inline constexpr char placedEntries[] = "view-list-tree";
} // namespace crossIcon

/// One symbol, or symbols stacked on one another, report one error.
FolioPoint placeOf(const TSymbole& symbol)
{
    // Folio and origin make the key, so two symbols at the same point of the same folio compare
    // equal and the second one's finding stays silent.
    return {symbol.Folio, symbol.Origine};
}

} // namespace

// The document and the findings are held by reference and must outlive the listing. The index is
// built here from the document's symbols, so they must not change between this and list().
CrossReferenceListing::CrossReferenceListing(const FolioDocument& document,
                                             const LinkFindings& findings, bool journal)
    : document_(document), findings_(findings), index_(document.ListS), journal_(journal)
{
}

// Meant for one run per object: the reported places and the error count are not cleared, so a
// second run would drop findings already shown and go on numbering from the first.
void CrossReferenceListing::list(ListingNode& root, const Selection<const TSymbole>& masters,
                                 const TSetFolio& folios)
{
    addHead(root);
    int rank = 0;
    // The number of a master is its position in the selection, from 0, and so changes with
    // sorting; that of an orphan below is its index in the document's list. The first master is
    // "Symbole 0", an orphan at index 12 "Symbole 12".
    for (const TSymbole* master : masters)
        addMaster(root, rank++, *master);
    for (int index = 0; index < document_.ListS.size(); ++index) {
        const TSymbole& symbol = document_.ListS[index];
        if (symbol.IsEsclave() && folios.contains(symbol.Folio))
            addOrphan(root, index, symbol);
    }
}

void CrossReferenceListing::addHead(ListingNode& root) const
{
    const DocumentHeader& header = document_.settings();
    root.add(tr("Fichier"), crossIcon::heading)
        .addAll({NomLogiciel(), tr("Liste des symboles liés & références croisées"),
                 SansExtension(document_.FileName) + ".txt",
                 TexteDateCreation(OptionDossier.FormatDate)});
    root.add(tr("SCHEMA"), crossIcon::heading)
        .addAll({tr("Nom du fichier: ") + fileNameOf(document_.FileName).toUpper(),
                 tr("Répertoire du fichier: ") + folderOf(document_.FileName),
                 tr("Titre: ") + header.Titre, tr("Origine: ") + TexteCoordonnees(header.Origine),
                 tr("Circuit créé avec la version: ") + " " +
                     QStringLiteral("%1.%2").arg(header.Version.Haute).arg(header.Version.Basse),
                 tr("Folio visible: ") +
                     TexteFolio(document_, document_.activeFolio(), TCodeFormatFolio::f_)});
}

QString CrossReferenceListing::symbolLine(int rank, const TSymbole& symbol) const
{
    // The strings go in through a single arg() call, which replaces the markers in one go: a "%1"
    // inside a name or a field is left as text. That is why the rank is turned into a string
    // first.
    return tr("Symbole %1: %2: %3, %4")
        .arg(QString::number(rank), TexteInfo_Symbole(document_, symbol, 3), symbol.Nom(),
             symbol.Champ[2].Text);
}

void CrossReferenceListing::addMaster(ListingNode& root, int rank, const TSymbole& master)
{
    ListingNode& node = root.add(symbolLine(rank, master), crossIcon::symbol);
    addSettings(node.add(tr("Réf. croisée"), crossIcon::heading), master);

    ListingNode& free = node.add(tr("Symbole lié libre ( %1 )").arg(master.NbRefCroiseLibre()),
                                 crossIcon::freeEntries);
    for (const TRefCroise& entry : master.LRe) {
        if (entry.Libre)
            free.add(entry.PathName());
    }
    addPlacedEntries(node, master);
}

void CrossReferenceListing::addSettings(ListingNode& node, const TSymbole& master) const
{
    const TParamRefCroise& link = master.RefCroise;
    node.addAll({tr("Nature=") + TexteLiaisonMaitreEsclave(link.Nature) + ", " + tr("ID") + "=" +
                     QString::number(link.ID),
                 tr("Maître: ID=") + QString::number(link.Maitre.ID) + ", " + tr("Index") + "=" +
                     QString::number(link.Maitre.Index),
                 tr("NO/NC=") + TexteTypeContact(link.TypNoNc),
                 tr("Position tableau=") + TexteCoordonnees(link.Tableau.Pos),
                 tr("Affichage: ") + TexteAffichageRefCroise(link.Affichage),
                 tr("Type=") + contactTypeName(link.TypCta),
                 tr("Police: ") + TexteInfoPolice(link.Tableau.Police),
                 tr("Trait: ") + TexteTraitStyle(link.Tableau.Trait)});
}

void CrossReferenceListing::addPlacedEntries(ListingNode& node, const TSymbole& master)
{
    ListingNode& placed = node.add(tr("Symbole lié placé ( %1 )").arg(master.NbRefCroisePlace()),
                                   crossIcon::placedEntries);
    const std::span<const LinkFinding> findings = findings_.of(master);
    // The position counts free entries too, because a finding names its entry by the index in LRe.
    // With a free entry at 0 and a placed one at 1, the placed one must look up 1, not 0.
    for (int position = 0; position < int(master.LRe.size()); ++position) {
        const TRefCroise& entry = master.LRe[position];
        if (entry.Libre)
            continue;
        // Takes the first finding for this entry; further ones for the same entry are not shown.
        const auto finding = std::ranges::find(findings, position, &LinkFinding::entry);
        const TSymbole* slave = index_.slaveOf(entry);
        if (!slave) {
            // No slave line exists to hang the finding on, so the entry itself becomes the error
            // line. count() is called last, after the finding is known to exist, since it uses up
            // the master's single report.
            if (finding != findings.end() && count(master))
                placed.add(TexteInfo_RefCroise(document_, entry), crossIcon::error);
            continue;
        }
        QString text = TexteFolio(document_, slave->Folio, TCodeFormatFolio::f_space) + ": " +
                       entry.PathName();
        // The contacts are listed just for a slave with Plusieur set: three contacts add " ( 3
        // Contacts )" to the line and three children numbered from 1.
        const bool showsContacts = slave->RefCroise.Contact.Plusieur;
        const int contacts = int(slave->LCt.size());
        if (showsContacts)
            text += QStringLiteral(" ( %1 %2 )")
                        .arg(contacts)
                        .arg(contacts > 1 ? tr("Contacts") : tr("Contact"));
        ListingNode& line = placed.add(text, crossIcon::slave);
        for (int contact = 0; showsContacts && contact < contacts; ++contact)
            line.add(tr("Contact %1: ").arg(contact + 1) + slave->LCt[contact].TexteInfo(0),
                     crossIcon::contact);
        // Passes the master, so the error is counted at the master's place: with faults on two of
        // its entries, the first gets the error node and the second shows a plain slave line.
        if (finding != findings.end())
            addFinding(line, master, *finding);
    }
}

void CrossReferenceListing::addOrphan(ListingNode& root, int rank, const TSymbole& slave)
{
    const std::span<const LinkFinding> findings = findings_.of(slave);
    const auto finding = std::ranges::find(findings, LinkFault::MasterMissing, &LinkFinding::fault);
    // Tested before the node is added; otherwise a symbol whose place was already reported would
    // leave an empty line at the root.
    if (finding == findings.end() || reported_.contains(placeOf(slave)))
        return;
    addFinding(root.add(symbolLine(rank, slave), crossIcon::symbol), slave, *finding);
}

std::optional<int> CrossReferenceListing::count(const TSymbole& symbol)
{
    // An empty result means that the place has had its error. Otherwise the new total is also the
    // error's number, so numbers run from 1 without gaps.
    if (reported_.contains(placeOf(symbol)))
        return std::nullopt;
    reported_.insert(placeOf(symbol));
    return ++errors_;
}

void CrossReferenceListing::addFinding(ListingNode& node, const TSymbole& symbol,
                                       const LinkFinding& finding)
{
    const auto number = count(symbol);
    if (!number)
        return;
    // A missing master gets the full message as its title and the tested text as its first child;
    // other faults show the short title with the lines of both ends.
    const bool orphan = finding.fault == LinkFault::MasterMissing;
    ListingNode& error =
        node.add(tr("Erreur n°%1: ").arg(*number) +
                     (orphan ? RemplacerBarreParEspace(finding.message()) : finding.title()),
                 crossIcon::error);
    const QString tested = findings_.testedText(symbol);
    if (orphan)
        error.addAll({tested, finding.masterLine});
    else
        error.addAll({finding.masterLine, finding.slaveLine});
    // The journal takes the short title in both cases, then the tested text, the slave's line
    // unless the master is missing, and the master's line.
    if (journal_) {
        QStringList lines{finding.title(), tested};
        if (!orphan)
            lines << finding.slaveLine;
        lines << finding.masterLine;
        JournalAvertissement(true, lines);
    }
}

} // namespace quimbel
