/*
 * Runs a macro sheet row by row and writes each outcome to the journal. Column A decides the path:
 * a command in the table gets its row's cells through the session, is executed, then has its
 * result read back from `LastErreur`; other text is echoed as a comment or reported as unknown. No
 * result is returned to the caller, so a failing row shows in the journal while the loop goes on
 * to the next.
 */
#include "core/model/macro/macro_run.h"

#include "core/formats/workbook/workbook.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/macro/macro_commands.h"
#include "core/model/macro/macro_session.h"

namespace quimbel::macro {

namespace {

constexpr int ruleLength = 46;
constexpr int listedParameters = 10;

/// Every cell of the row that is not empty, in column order: parameter i is the i-th after the
/// command, whatever column it stands in.
QStringList rowCells(const Worksheet& sheet, int row)
{
    // Empty cells close up: with the command in A, nothing in B and "x" in C, "x" is parameter 1.
    // A blank cell therefore cannot stand for an omitted parameter.
    QStringList cells;
    const auto found = sheet.rows.find(row);
    if (found == sheet.rows.end())
        return cells;
    for (const auto& [column, cell] : found->second) {
        const QString text = cell.rawText();
        if (!text.isEmpty())
            cells.append(text);
    }
    return cells;
}

QString parameterLine(const QStringList& cells)
{
    // The first cell is the command, so the list must hold at least one. With 12 parameters the
    // line says 12 but shows the first 10.
    const int count = int(cells.size()) - 1;
    if (count == 0)
        return tr("Aucun paramètre");
    QString line = QString::number(count) + " " + tr("paramètre") + (count >= 2 ? "s" : "") + ": ";
    for (int index = 1; index <= std::min(count, listedParameters); ++index)
        line += cells[index] + " ";
    return line;
}

void runCommand(MacroSession& session, const QString& command, const QStringList& cells, int line)
{
    // The cells must be in the session before `ExecuterMacro`, since handlers read their
    // parameters from there.
    session.ListParam = cells;
    Journal& out = journal();
    out.Texte(QString(ruleLength, '='), clBlue, fsBold);
    out.Titre(tr("Ligne ") + QString::number(line) + ": " + tr("Macro") + ": " + command,
              parameterLine(cells));
    ExecuterMacro(session, command);
    JournaliserResultatMacro(session, command);
}

void reportUnknown(const QString& command, int line)
{
    Journal& out = journal();
    out.LigneVide();
    if (EstCommentaire(command))
        out.Texte(command, clBlack, fsBold);
    else
        JournalErreurFatale(true, {tr("Ligne ") + QString::number(line),
                                   command + ": " + tr("Cette macro n'existe pas")});
    out.LigneVide();
}

} // namespace

QString macroCellText(const Worksheet& sheet, int column, int row)
{
    const SheetCell* cell = sheet.cell(column, row);
    return cell ? cell->rawText() : QString();
}

void runMacroSheet(MacroSession& session, const Worksheet& sheet, const QString& sheetCaption)
{
    Journal& out = journal();
    out.EffacerTout();
    out.SetEnTete(TSoft::ZVE, {},
                  tr("Fichier Macro") + ": " + session.FichierMacroXLS + " ( " + tr("Feuille") +
                      ": " + sheetCaption + " )");
    JournalDebutOperation(session.FichierMacroXLS);
    for (int row = 0; row < sheet.rowCount; ++row) {
        // Only this copy is trimmed; the cell kept as `ListParam[0]` has its raw text. A row
        // without a cell in column A gives an empty command.
        const QString command = macroCellText(sheet, 0, row).trimmed();
        const int line = row + 1;
        if (MacroExiste(command))
            runCommand(session, command, rowCells(sheet, row), line);
        else
            reportUnknown(command, line);
    }
    JournalBilan();
    out.TerminerFin(true);
}

void JournaliserResultatMacro(const MacroSession& session, const QString& command)
{
    const TLastErreur& result = session.LastErreur;
    if (result.ok())
        journal().Texte(command + ": " + tr("Macro exécutée avec succès"), clGreen, fsBold);
    else
        JournalErreurFatale(true, {tr("Macro: ") + command, result.Info1, result.Info2});
    journal().LigneVide();
}

} // namespace quimbel::macro
