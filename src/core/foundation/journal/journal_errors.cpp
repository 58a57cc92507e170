/*
 * Counts the findings of an operation by severity, writes each one on the journal's page with its
 * number, and closes the report with a summary. `beginJournalReport` resets the counts and opens
 * the page, the findings follow, and `endJournalReport` writes the summary, saves and shows the
 * page if there is something to check. The shared `ErreurJournal` holds the counts, and these, not
 * the text of the page, decide the numbering, the conclusion and whether the window is brought up.
 */
#include "core/foundation/journal/journal_errors.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

// Emptying the page leaves these counts as they are; `JournalDebutOperation` starts them afresh.
TErreur ErreurJournal;

namespace {

/// The classes tab0 to tab3 of the page's style sheet.
enum TableStyle { headingTable, errorTable, warningTable, successTable };

// The finding must already be counted, because both numbers include it. After one fatal error and
// two warnings, a further warning reads "4 - Avertissement n° 3". Without `avecPoints` the leading
// rank is left out, but the finding still counts, so the ranks shown may skip a number.
void addFinding(bool avecPoints, const QString& kind, int number, TableStyle style,
                const char* picture, const QStringList& lines)
{
    const QString rank = avecPoints ? QString::number(NombrePointsAVerifier()) + " - " : QString();
    journal().LigneVide();
    journal().Tableau(style, picture,
                      QStringList{rank + kind + u' ' + QString::number(number)} + lines);
}

void addCountLine(const QString& label, int count, TColor color)
{
    const QString text = " -  " + label + ": " + QString::number(count);
    // A count of zero is written in green and without bold, whatever colour was passed.
    if (count > 0)
        journal().Texte(text, color, fsBold);
    else
        journal().Texte(text, clGreen);
}

void addBoldLines(const QStringList& lines, TColor color)
{
    for (const QString& line : lines)
        journal().Texte(line, color, fsBold);
}

// Only the worst severity present is announced: one fatal error and three warnings give the text
// for fatal errors alone. Success requires all three counts to be zero.
void addConclusion(const TErreur::Counts& counts)
{
    if (counts.Fatale > 0) {
        addBoldLines({tr("PRESENCE D'ERREURS FATALES:"),
                      tr("L'opération en cours est inachevée, ou non réalisée.")},
                     clRed);
    } else if (counts.Importante > 0) {
        addBoldLines({tr("PRESENCE D'ERREURS IMPORTANTES:"),
                      tr("L'opération en cours est achevée,"),
                      tr("mais une intervention de votre part est requise,"),
                      tr("et/ou son résultat n'est pas garanti.")},
                     clRed);
    } else if (counts.Avertissement > 0) {
        addBoldLines({tr("PRESENCE D'AVERTISSEMENTS:"), tr("L'opération en cours est achevée."),
                      tr("(A vous d'ignorer ou non les avertissements)")},
                     journalWarningColor);
    } else {
        journal().Tableau_Image(successTable, "Coche_verte.png",
                                tr("Opération achevée avec SUCCES"));
        journal().LigneVide();
    }
}

// Uses the same order of severity as `addConclusion`, so that the total and the conclusion agree
// in colour.
TColor colorOfWorstFinding(const TErreur::Counts& counts)
{
    if (counts.Fatale > 0 || counts.Importante > 0)
        return clRed;
    return counts.Avertissement > 0 ? journalWarningColor : clBlack;
}

} // namespace

void JournalDebutOperation(const QString& name)
{
    // Replaces the whole record, so the counts and the user's abandonment do not carry over from
    // the previous operation.
    ErreurJournal = {name};
}

void beginJournalReport(const QString& document, const QString& operation)
{
    // The counts are reset before the header is written, since `SetEnTete` may itself record an
    // error when the template cannot be read, and that error must remain counted.
    JournalDebutOperation(operation);
    journal().EffacerTout();
    journal().SetEnTete(LogicielActif(), document, operation);
}

void endJournalReport()
{
    // The summary has to come before `Terminer`, which adds the closing tags and saves. The window
    // is brought up last, once the page is complete.
    JournalBilan();
    journal().Terminer(false);
    AfficherJournalSiPoints();
}

void JournalErreurFatale(bool avecPoints, const QStringList& lines)
{
    // Counted first, as the counter is then printed as this error's number. The two functions
    // below follow the same order.
    CompterErreurFatale();
    addFinding(avecPoints, tr("Erreur fatale n°"), ErreurJournal.Nombre.Fatale, errorTable,
               "Journal_Fa.png", lines);
}

void JournalErreurImportante(bool avecPoints, const QStringList& lines)
{
    CompterErreurImportante();
    addFinding(avecPoints, tr("Erreur importante n°"), ErreurJournal.Nombre.Importante, errorTable,
               "Journal_Er.png", lines);
}

void JournalAvertissement(bool avecPoints, const QStringList& lines)
{
    CompterAvertissement();
    addFinding(avecPoints, tr("Avertissement n°"), ErreurJournal.Nombre.Avertissement, warningTable,
               "Journal_Av.png", lines);
}

void JournalAbandon()
{
    // Only noted here: the words that tell the reader come from `JournalBilan`.
    ErreurJournal.AbandonUser = true;
    journal().LigneVide();
}

// This and the next two can be called alone, for a finding that gets no entry on the page but must
// weigh in the summary.
void CompterErreurFatale()
{
    ++ErreurJournal.Nombre.Fatale;
}

void CompterErreurImportante()
{
    ++ErreurJournal.Nombre.Importante;
}

void CompterAvertissement()
{
    ++ErreurJournal.Nombre.Avertissement;
}

int NombrePointsAVerifier()
{
    const TErreur::Counts& counts = ErreurJournal.Nombre;
    return counts.Fatale + counts.Importante + counts.Avertissement;
}

JournalMark markJournal()
{
    return {journal().lineCount(), ErreurJournal.Nombre};
}

// Lines and counts go back together. Otherwise the summary would count findings no longer on the
// page, and the next numbers would leave a gap. `AbandonUser` is not part of the mark and keeps
// its value.
void takeJournalBackTo(const JournalMark& mark)
{
    journal().takeBackTo(mark.lines);
    ErreurJournal.Nombre = mark.counts;
}

// Reads the counts as they stand, so it must run after the last finding.
void JournalBilan()
{
    Journal& page = journal();
    page.LigneVide();
    page.LigneH100_3px();
    page.Tableau(headingTable, "Journal_Bilan.png",
                 {tr("Bilan des erreurs & avertissements"), "[ " + ErreurJournal.OpEnCours + " ]"});
    page.LigneH100_3px();
    if (ErreurJournal.AbandonUser) {
        page.Texte(tr(" - Abandon par l'utilisateur - "), clRed, fsBold);
        page.LigneVide();
    }

    const TErreur::Counts& counts = ErreurJournal.Nombre;
    page.Texte(tr("Nombre de points à vérifier: ") + QString::number(NombrePointsAVerifier()),
               colorOfWorstFinding(counts), fsBold);
    page.LigneVide();
    addCountLine(tr("Nombre d'erreurs fatales"), counts.Fatale, clRed);
    addCountLine(tr("Nombre d'erreurs importantes"), counts.Importante, clRed);
    addCountLine(tr("Nombre d'avertissements"), counts.Avertissement, journalWarningColor);
    page.LigneVide();
    addConclusion(counts);
}

void AfficherJournalSiPoints()
{
    // Scrolls to the end, where the summary stands.
    if (NombrePointsAVerifier() > 0)
        journal().AfficherALaFin();
}

void MessageBilanJournal(const QString& operation)
{
    // An operation without findings ends without a message.
    if (NombrePointsAVerifier() == 0)
        return;
    const TErreur::Counts& counts = ErreurJournal.Nombre;
    AfficherMessage(operation + ": \r\r" +
                    tr("Il y a des avertissements et/ou des erreurs.\r\r"
                       "Nombre d'erreurs fatales: %1\rNombre d'erreurs importantes: %2\r"
                       "Nombre d'avertissements: %3\r\rConsulter le Journal pour plus de détails.")
                        .arg(counts.Fatale)
                        .arg(counts.Importante)
                        .arg(counts.Avertissement));
}

} // namespace quimbel
