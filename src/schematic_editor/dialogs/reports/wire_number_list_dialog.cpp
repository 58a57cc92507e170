/*
 * Turns the pins of the chosen folios into a list of wire numbers and writes it to a file.
 * generate() leads: it checks the folio choice and the oblique wires, has sortedList() collect and
 * order the pins, and puts the lines of introduction() in front. The result is a list of lines, in
 * text or CSV form, which writeFiles() saves directly or loads into a workbook. The path written
 * stays in lastFile_, from which the file can then be opened.
 */
#include "schematic_editor/dialogs/reports/wire_number_list_dialog.h"

#include "core/editor/panels/folio_scope.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "core/model/wiring/reports/pin_numbers.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "schematic_editor/window/schematic_host.h"

#include <QApplication>
#include <QScopeGuard>

namespace quimbel::zarvel {

namespace {

// writeFiles() compares this enum value with the combo's current row, so the rows must follow the
// numbering of TFormatTableur.
constexpr int semicolonCsvItem = int(TFormatTableur::csvPointVirgule);

} // namespace

TDlg151::TDlg151(SchematicHost& host)
    : FormDialog(host.widget(), "Dlg151", tr("Générer une liste des numéros")), host_(host)
{
    setHelpTopic("Dlg151_GenererListeNumero");
    addListPage();
    addFolioPage();
    addButton(
        "SB25", tr("Générer les fichiers"), [this] { generate(); }, "document-save");
    rememberState();
    // The document's folder is only a fallback, so this test has to come after rememberState(): a
    // path already in the field by then is kept.
    if (folder_->path().isEmpty())
        folder_->setPath(folderOf(host_.document().FileName));
    updateEnabling();
}

void TDlg151::addListPage()
{
    const Form page = addPage(tr(" Liste des numéro "), "view-list-details");
    const Form sort = page.group(tr("Méthode de tri"));
    bySymbol_ = sort.radio("RB10", tr("Tenant et aboutissant par symbole"));
    byFolio_ = sort.radio("RB20", tr("Tenant et aboutissant par folio"));

    const Form format = page.group(tr("Format"));
    asText_ = format.radio("RB100", tr("Fichier texte TXT"));
    asWorkbook_ = format.radio("RB110", tr("Autre format ( Pour tableur )"));
    format_ = format.indented().combo("CBoxFormat", {});
    RemplirComboFormatTableur(format_, true);
    format_->setCurrentIndex(0);

    folder_ = page.group(tr("Dossier de sauvegarde")).folder("EditDir", {});

    const Form insert = page.group(tr("Insérer dans le fichier"));
    introduction_ = insert.check("CBIntro", tr("Une introduction"));
    emptyLines_ = insert.check("CBLv", tr("Une ligne vide entre chaque symbole"));
    pinNumbers_ = insert.check("CBNumB", tr("Le numéro des broches"));
    pinNames_ = insert.check("CBNomB", tr("Le nom des broches"));

    const Form option = page.group(tr("Option"));
    opensFile_ = option.check("CB100", tr("Ouvrir ensuite le fichier"));
    cellsAsText_ = option.check("CBTexte", tr("Formater les cellules ( Texte )"));

    // Connected last because updateEnabling() reaches widgets created above, whose pointers hold
    // nothing before that. Switching within a pair toggles both of its buttons and so runs it
    // twice, which is harmless since it works everything out afresh from the buttons.
    for (QRadioButton* button : {bySymbol_, byFolio_, asText_, asWorkbook_})
        connect(button, &QRadioButton::toggled, this, [this] { updateEnabling(); });
}

void TDlg151::addFolioPage()
{
    const Form page = addPage(tr("Folio"), "document-multiple");
    scope_ = page.group(tr("Folio concerné"))
                 .add(new FolioScope(host_, *this, {.number = 300, .required = false}));
    page.stretch();
}

// The blank line separates whatever the list is sorted by, hence the caption that follows the sort
// method.
void TDlg151::updateEnabling()
{
    format_->setEnabled(asWorkbook_->isChecked());
    cellsAsText_->setEnabled(asWorkbook_->isChecked());
    emptyLines_->setText(byFolio_->isChecked() ? tr("Une ligne vide entre chaque folio")
                                               : tr("Une ligne vide entre chaque symbole"));
}

TListSymNum TDlg151::sortedList() const
{
    TListSymNum list = ListerNumerosDesBroches(host_.document(), scope_->folios(),
                                               host_.options().LiaisonParNumero);
    // The method is stored in the list as well as passed to the sort. Symbol order also serves
    // when neither button is checked.
    list.MethodeTri = byFolio_->isChecked() ? TMethodeTri::mtParFolio : TMethodeTri::mtParSymbole;
    list.TrierSelonOrdre(list.MethodeTri);
    list.OptionInsertion = {.LigneVide = emptyLines_->isChecked(),
                            .NumBroche = pinNumbers_->isChecked(),
                            .NomBroche = pinNames_->isChecked()};
    return list;
}

// The closing null string becomes a blank line between the heading and the list. Without the
// introduction the result is empty, so adding it to the list changes nothing.
QStringList TDlg151::introduction() const
{
    if (!introduction_->isChecked())
        return {};
    return {NomLogiciel() + " ( " + TexteVersionLogiciel() + " )", tr("Liste des numéros"),
            host_.document().FileName, TexteDateCreation(OptionDossier.FormatDate), QString()};
}

// Gives the path without an extension, which writeFiles() appends. For a folder "out" and a
// document "plan.x" the name part is "plan ( Liste des numéros )", in "out".
QString TDlg151::basePath() const
{
    return AjouterSeparateurChemin(folder_->path()) +
           fileNameOf(SansExtension(host_.document().FileName)) + " " + tr("( Liste des numéros )");
}

// Both checks come before the wait cursor and before any writing, so a refusal leaves lastFile_
// and the disk as they were.
void TDlg151::generate()
{
    if (!scope_->validate(tr("Folio")))
        return;
    if (!acceptsObliqueWires(host_.document(), scope_->folios(), windowTitle()))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor if an exception leaves the function. On the normal path it is
    // dismissed and the cursor restored by hand, so that the file opens under the normal cursor;
    // doing both would take two entries off Qt's cursor stack.
    auto restored = qScopeGuard(QApplication::restoreOverrideCursor);
    const TListSymNum list = sortedList();
    // Despite their names, both EcrireFichier functions hand back lines here; the file itself is
    // written by writeFiles().
    const QStringList lines =
        introduction() + (asText_->isChecked() ? list.EcrireFichier_TXT(host_.document())
                                               : list.EcrireFichier_CSV(host_.document()));
    writeFiles(lines);
    restored.dismiss();
    QApplication::restoreOverrideCursor();

    if (opensFile_->isChecked()) {
        if (asText_->isChecked())
            OuvrirFichierAvecProgramme(host_.options().Editeur, lastFile_);
        else
            OuvrirFichier(lastFile_);
    }
}

// Takes one of three routes: text, semicolon CSV, or a workbook. Each sets lastFile_ before it
// writes, so generate() opens the path of this run. The joined text gets a final line break, so
// the last line is terminated like the others.
void TDlg151::writeFiles(const QStringList& lines)
{
    QString path = basePath();
    if (asText_->isChecked()) {
        lastFile_ = path + ".txt";
        writeTextFile(lastFile_, QString(lines.join("\r\n") + "\r\n"), documentEncoding());
        return;
    }
    path += ".ext"; // The folder or the document's name may hold dots of their own.
    ExtensionSelonFormatTableur(path, format_);
    lastFile_ = path;
    // The CSV lines go out as they stand, so the option to format cells as text has no effect on
    // this route.
    if (format_->currentIndex() == semicolonCsvItem) {
        writeTextFile(lastFile_, QString(lines.join("\r\n") + "\r\n"), documentEncoding());
        return;
    }
    Workbook workbook;
    // The workbook is filled from the same CSV lines, so a change to their layout shows up in both
    // outputs.
    ExporterListeCSVDansFeuille(workbook, lines, cellsAsText_->isChecked());
    writeWorkbook(std::move(workbook), lastFile_);
}

} // namespace quimbel::zarvel
