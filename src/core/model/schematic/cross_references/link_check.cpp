/*
 * Compares the two ends of each cross-reference link: the entry a master keeps in LRe and the
 * reference to its master that the slave keeps in RefCroise.Maitre. LinkInspector turns one symbol
 * into findings, and both the check and the repair get theirs from it. LinkFindings runs it once
 * over the document and keeps the results by symbol address, from which LancerVRE_RefC writes the
 * journal and the marks. RefC_Corriger instead inspects each symbol just before mending it, so it
 * sees what earlier repairs changed.
 */
#include "core/model/schematic/cross_references/link_check.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/wiring/rules/rule_marks.h"

namespace quimbel {

namespace {

/// Finds and describes the broken links of one symbol at a time.
class LinkInspector {
public:
    // Keeps a reference to the document and an index over its ListS, so the document must outlive
    // the inspector.
    explicit LinkInspector(const FolioDocument& document)
        : document_(document), index_(document.ListS)
    {
    }

    std::vector<LinkFinding> inspect(const TSymbole& symbol) const
    {
        std::vector<LinkFinding> findings;
        // The missing master has no entry to point at, so this fault is reported on the slave
        // itself, with entry 0 as a filler.
        if (symbol.IsEsclave() && !index_.masterOf(symbol))
            findings.push_back(
                {LinkFault::MasterMissing, 0, masterLineOf(symbol), slaveLine(symbol)});
        // Only a master's entries are walked, and free ones are skipped because they have no slave
        // to compare with.
        for (int entry = 0; symbol.IsMaitre() && entry < int(symbol.LRe.size()); ++entry) {
            if (symbol.LRe[entry].NonLibre())
                inspectEntry(symbol, entry, findings);
        }
        return findings;
    }

    QString testedText(const TSymbole& symbol) const { return testedLine(document_, symbol); }

    // Static so that LinkFindings can describe a symbol with only the document at hand, without
    // building an index again.
    static QString testedLine(const FolioDocument& document, const TSymbole& symbol)
    {
        const QString described = PositionSymbole(document, symbol, 2, {rFo, rVe, rHo, rPa}) +
                                  ": " + TexteInfo_Symbole(document, symbol, 6);
        if (symbol.IsEsclave())
            return tr("Symbole esclave testé: ") + described;
        return tr("Symbole maître testé: ") + described +
               tr(" ( Symboles liés placés:%1, Disponibles:%2, Contacts placés:%3, Disponibles:%4 "
                  ")")
                   .arg(symbol.NbRefCroisePlace())
                   .arg(symbol.NbRefCroiseLibre())
                   .arg(symbol.NbContactPlace())
                   .arg(symbol.NbContactLibre());
    }

private:
    // Goes from the gravest fault to the mildest. A missing slave or one with another master ends
    // the check, since an index or folio meant for another master cannot be compared with this
    // one. The last two checks are independent: if the slave of entry 2 holds index 1 and a wrong
    // folio, two findings with entry 2 result.
    void inspectEntry(const TSymbole& master, int entry, std::vector<LinkFinding>& findings) const
    {
        const TSymbole* slave = index_.slaveOf(master.LRe[entry]);
        if (!slave) {
            findings.push_back({LinkFault::SlaveMissing, entry, masterLine(master),
                                tr("Symbole esclave Liaison non valide: ") +
                                    TexteInfo_RefCroise(document_, master.LRe[entry])});
            return;
        }

        const auto add = [&](LinkFault fault) {
            // The master line describes the master that the slave names, which for OtherMaster is
            // not the one under test.
            findings.push_back({fault, entry, masterLineOf(*slave), slaveLine(*slave)});
        };
        // Compares addresses, so the tested master must be the element of ListS itself and not a
        // copy. A slave whose master is not found also ends up here.
        if (index_.masterOf(*slave) != &master)
            return add(LinkFault::OtherMaster);
        if (slave->RefCroise.Maitre.Index != entry)
            add(LinkFault::WrongIndex);
        if (slave->RefCroise.Maitre.Folio != master.Folio)
            add(LinkFault::WrongFolio);
    }

    QString describe(const TSymbole& symbol, TSetAffPosition parts = {rFo, rVe, rHo}) const
    {
        return PositionSymbole(document_, symbol, 2, parts) + ": " +
               TexteInfo_Symbole(document_, symbol, 6);
    }

    QString masterLine(const TSymbole& master) const
    {
        return tr("Symbole maître ") + describe(master);
    }

    QString slaveLine(const TSymbole& slave) const
    {
        return tr("Symbole esclave ") + describe(slave);
    }

    /// Of the master that the slave names.
    QString masterLineOf(const TSymbole& slave) const
    {
        // When the lookup fails, the folio and ID stored in the slave are the only trace of its
        // master, so they are shown instead.
        if (const TSymbole* master = index_.masterOf(slave))
            return masterLine(*master);
        const auto& named = slave.RefCroise.Maitre;
        return tr("Maître non trouvé: %1, ID:%2")
            .arg(TexteFolio(document_, named.Folio, TCodeFormatFolio::f_space),
                 QString::number(named.ID));
    }

    const FolioDocument& document_;
    ConstSymbolIndex index_;
};

// A master is marked at its cross-reference table, shifted by Police.Haut: with Pos at (40, 100)
// and Haut 3, the mark is at (40, 103). Other symbols are marked at their centre.
TPoint linkMarkPosition(const TSymbole& symbol)
{
    const TTabSymbole& table = symbol.RefCroise.Tableau;
    return symbol.IsMaitre() ? table.Pos + TPoint{0, table.Police.Haut} : symbol.Centre();
}

/// Tells what it did; nothing when it cannot be mended.
std::optional<QString> repairLink(const FolioDocument& document, const SymbolIndex& index,
                                  TSymbole& symbol, const LinkFinding& finding)
{
    // The symbol passed in is the slave for MasterMissing and the master for the other faults. The
    // finding's entry must still be valid in LRe, which is why the caller goes from the last entry
    // to the first.
    switch (finding.fault) {
    case LinkFault::SlaveMissing: {
        // The description is built before the erase, which destroys the entry it reads.
        const QString removed = TexteInfo_RefCroise(document, symbol.LRe[finding.entry]);
        symbol.LRe.erase(symbol.LRe.begin() + finding.entry);
        return QString(tr("Liaison supprimée: ") + removed);
    }
    case LinkFault::MasterMissing:
        symbol.InitRefC_SupLien();
        return tr("Liaison supprimée, Symbole libéré");
    case LinkFault::WrongIndex:
        // The lookup is dereferenced directly because this fault is found only after the entry's
        // slave was found.
        index.slaveOf(symbol.LRe[finding.entry])->RefCroise.Maitre.Index = finding.entry;
        return tr("Correction de l'index ( Nouvelle valeur: %1 )").arg(finding.entry);
    case LinkFault::WrongFolio:
        index.slaveOf(symbol.LRe[finding.entry])->RefCroise.Maitre.Folio = symbol.Folio;
        return tr("Correction du folio ( Nouvelle valeur: %1 )")
            .arg(TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_));
    // Two masters claim the slave or its own is unknown, and nothing here tells which end is
    // right, so the empty result makes the caller count it as not corrected.
    case LinkFault::OtherMaster:
        break;
    }
    return {};
}

void reportLinkRepair(int number, const LinkFinding& finding, const QString& tested,
                      const std::optional<QString>& correction)
{
    const QString outcome = correction ? tr("Erreur corrigée") : tr("Erreur non corrigée");
    journal().Texte(QString(QString::number(number) + " - " + outcome + ": " + finding.title()),
                    correction ? clGreen : clRed, fsBold);
    for (const QString& line : {tested, finding.masterLine, finding.slaveLine})
        journal().Texte(line);
    journal().Texte(correction ? QString(tr("Correction réalisée: ") + *correction)
                               : tr("Cette erreur ne peut être corrigée automatiquement"),
                    clBlack, fsBold);
    journal().LigneVide();
}

} // namespace

QString LinkFinding::message() const
{
    // The texts stand in the order of LinkFault, whose value is the index, as do the codes in
    // title(). MasterMissing has value 1 and so gives the second text and "refc02". A new fault
    // needs a place in both lists.
    const QStringList messages{tr("Symbole esclave|non trouvé"), tr("Symbole maître|non trouvé"),
                               tr("Non concordance de|la liaison (ID)"),
                               tr("Non concordance de|la liaison (Index)"),
                               tr("Non concordance de|la liaison (Folio)")};
    return messages[int(fault)];
}

QString LinkFinding::title() const
{
    const QStringList codes{"refc01", "refc02", "refc03", "refc04", "refc05"};
    return RemplacerBarreParEspace(message()) + " [" + codes[int(fault)] + ']';
}

// The keys are addresses of elements of document.ListS, so the results hold only while that list
// keeps its symbols in place. Symbols without a fault get no key.
LinkFindings::LinkFindings(const FolioDocument& document) : document_(document)
{
    const LinkInspector inspector(document);
    for (const TSymbole& symbol : document.ListS) {
        std::vector<LinkFinding> findings = inspector.inspect(symbol);
        if (findings.empty())
            continue;
        // Counts findings, not symbols, and must come before the vector is moved away.
        count_ += int(findings.size());
        bySymbol_.insert(&symbol, std::move(findings));
    }
}

// The span looks into the vector stored here and must not outlive this object. A symbol without
// findings, or a copy of a listed one, gives an empty span.
std::span<const LinkFinding> LinkFindings::of(const TSymbole& symbol) const
{
    const auto found = bySymbol_.constFind(&symbol);
    return found == bySymbol_.cend() ? std::span<const LinkFinding>() : *found;
}

QString LinkFindings::testedText(const TSymbole& symbol) const
{
    return LinkInspector::testedLine(document_, symbol);
}

int LancerVRE_RefC(const FolioDocument& document, TListVRE* marks)
{
    const LinkFindings findings(document);
    int reported = 0;
    for (const TSymbole& symbol : document.ListS) {
        for (const LinkFinding& finding : findings.of(symbol)) {
            const TPoint place = linkMarkPosition(symbol);
            // A finding whose mark is refused is neither written nor counted. Without a mark list,
            // each finding is reported.
            if (marks &&
                !marks->AjouterVre(symbol.Folio, place, TVREType::vreER, finding.message()))
                continue;

            ++reported;
            const QString position =
                PositionPoint(document, place, symbol.Folio, 2, {rFo, rVe, rHo, rPa});
            JournalErreurImportante(true, {finding.title(), position + findings.testedText(symbol),
                                           tr("Liaison non valide: "), finding.masterLine,
                                           finding.slaveLine});
            if (marks)
                journal().Lien_VRE(marks->size());
        }
    }
    if (reported == 0)
        journal().Texte(tr("Aucune référence croisée non valide trouvée"), clGreen, fsBold);
    return reported;
}

LinkRepairCounts RefC_Corriger(FolioDocument& document)
{
    // Both indexes are built once, which suits the loop below because it changes symbols in place
    // and neither adds nor removes one in ListS.
    const LinkInspector inspector(document);
    const SymbolIndex index(document.ListS);
    LinkRepairCounts counts;
    for (TSymbole& symbol : document.ListS) {
        std::vector<LinkFinding> findings = inspector.inspect(symbol);
        if (findings.empty())
            continue;

        // From the last entry, so that removing one does not move those still to be mended.
        std::ranges::stable_sort(findings, std::greater(), &LinkFinding::entry);
        // Taken before the repairs, so the journal shows the symbol as it was found.
        const QString tested = inspector.testedText(symbol);
        for (const LinkFinding& finding : findings) {
            const auto correction = repairLink(document, index, symbol, finding);
            // Exactly one of the two counters grows, so together they equal NbPresente, which is
            // raised before use and numbers the reports from 1.
            ++(correction ? counts.NbCorrige : counts.NbNonCorrige);
            reportLinkRepair(++counts.NbPresente, finding, tested, correction);
        }
        // Erasing entry 1 of four moves entries 2 and 3 to 1 and 2 while their slaves still hold
        // the old indexes, so this must follow the last repair of the symbol.
        reindexSlaves(index, symbol);
    }
    return counts;
}

int RefC_InitComplet(FolioDocument& document)
{
    int count = 0;
    for (TSymbole& symbol : document.ListS) {
        // Tested before the reset, which wipes what the count depends on. The reset itself is
        // applied to uncounted symbols too.
        if (symbol.IsMaitreOrEsclave() || !symbol.LRe.empty())
            ++count;
        symbol.InitRefC_Complet();
    }
    return count;
}

} // namespace quimbel
