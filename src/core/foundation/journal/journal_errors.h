#pragma once

#include "core/foundation/style/color.h"

#include <QStringList>

// An operation that reports to the journal numbers and counts what it finds, and ends with a
// summary:
//
//     beginJournalReport(path, tr("Vérification"));
//     JournalAvertissement(true, {tr("Fil non relié"), position});
//     endJournalReport();

namespace quimbel {

struct TErreur {
    QString OpEnCours;
    bool AbandonUser = false;
    struct Counts {
        int Fatale = 0;
        int Importante = 0;
        int Avertissement = 0;
    } Nombre;
};

/// The operation in hand, and what it has found.
extern TErreur ErreurJournal;

inline constexpr TColor journalWarningColor = TColor::rgb(199, 66, 0);

/// Resets the counters.
void JournalDebutOperation(const QString& name);
/// Resets the counters, empties the journal and writes its header.
void beginJournalReport(const QString& document, const QString& operation);
/// Writes the summary, saves the page, and shows it if anything was found.
void endJournalReport();

/// `avecPoints` also numbers the entry among the findings of all kinds.
void JournalErreurFatale(bool avecPoints, const QStringList& lines);
void JournalErreurImportante(bool avecPoints, const QStringList& lines);
void JournalAvertissement(bool avecPoints, const QStringList& lines);
void JournalAbandon();

/// These count without writing.
void CompterErreurFatale();
void CompterErreurImportante();
void CompterAvertissement();
int NombrePointsAVerifier();

/// What the report held at a moment.
struct JournalMark {
    qsizetype lines = 0;
    TErreur::Counts counts;
};
JournalMark markJournal();
/// Forgets what the report took since the mark, lines and counts alike: for a step that turned
/// out never to have happened.
void takeJournalBackTo(const JournalMark& mark);

void JournalBilan();
/// These do nothing when there is no finding.
void AfficherJournalSiPoints();
void MessageBilanJournal(const QString& operation);

} // namespace quimbel
