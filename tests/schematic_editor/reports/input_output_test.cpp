/*
 * Tests the input/output report both through its dialog and through the functions that filter,
 * sort and list the symbols. A dialog test registers its expectation first and runs the command
 * afterwards, because the lambda is what works the dialog once the command has opened it. The same
 * order holds inside the lambdas: a message, chooser or nested dialog is announced before the
 * click that raises it. Exported files are read back by a separate Python process, which checks
 * encoding and line ends on the bytes themselves.
 */
#include "core/editor/dialogs/reports/input_output_dialog.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/reports/duplicate_names.h"
#include "core/model/document/reports/input_output_list.h"
#include "support/model/sample_symbols.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

class InputOutput : public ZarvelTest {
protected:
    /// Inputs and outputs: name, address, folio.
    static TSchema inputs(const std::vector<std::tuple<QString, QString, int>>& symbols)
    {
        // The folio names sort differently from the folio numbers: by name, folio 1 (Arrêts) comes
        // before 2 (Automate) and 0 (Commande), so the two sort orders cannot be mistaken for each
        // other.
        TSchema schematic =
            Sketch(3).on(0).named("Commande").on(1).named("Arrêts").on(2).named("Automate");
        for (const auto& [name, address, folio] : symbols) {
            TSymbole symbol = sampleDevice(name, {2000, 4000}, {6000, 4000}, folio);
            symbol.Divers.Special = TSpecialQH::sEntreeSortie;
            symbol.Champ[2].Text = address;
            schematic.ListS.push_back(std::move(symbol));
        }
        return schematic;
    }

    int inputOutputTables() { return schema().ListTab.Nombre(TNatureObjet::noZV_EntreeSortie); }

    /// The file as Python reads it: its encoding, then one line per line with its end shown.
    static QStringList readBack(const QString& path)
    {
        // The first line printed names the byte order mark found, or 'none'. Splitting on CRLF and
        // dropping the last piece leaves the finished lines; a line cut short is missing from the
        // list but turns the closing line into 'no final CRLF'. repr shows a tab as \t and quotes
        // an empty line, which therefore survives SkipEmptyParts below.
        QProcess reader;
        reader.start("/usr/bin/python3", {"-c", R"(
import codecs, sys
data = open(sys.argv[1], 'rb').read()
if data.startswith(codecs.BOM_UTF16_LE):
    print('utf-16-le'); text = data[2:].decode('utf-16-le')
elif data.startswith(codecs.BOM_UTF8):
    print('utf-8'); text = data[3:].decode('utf-8')
else:
    print('none'); text = data.decode('latin-1')
for line in text.split('\r\n')[:-1]:
    print(repr(line))
print('ends with CRLF' if text.endswith('\r\n') or text == '' else 'no final CRLF')
)",
                                          path});
        reader.waitForFinished(30000);
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(InputOutput, TheSymbolTableFileHoldsThePreviewInTheSuitesEncoding)
{
    open(inputs({{"E2", "I0.1", 0}, {"E1", "I0.0", 1}, {"A1", "Q\t0.0", 2}}));
    const QString path = test::scratchPath("automate.seq");
    // This option is global, so it is put back at the end for the tests that follow. The loop uses
    // EXPECT, not ASSERT, which lets a failed check still reach that line.
    const bool suiteUnicode = OptionDossier.International.Unicode;
    for (const bool unicode : {true, false}) {
        OptionDossier.International.Unicode = unicode;
        expectDialog("Dlg167", [&](Ui& ui) {
            ui.choose("CBoTri", "Valeur");
            // By address the order is I0.0, I0.1, then Q, whereas the folio order starts with E2.
            // The tab inside the address of A1 passes through unchanged.
            EXPECT_EQ(ui.text("Memo"), "\tE1\tI0.0\t\n\tE2\tI0.1\t\n\tA1\tQ\t0.0\t");
            ui.check("CBCol2", false);
            EXPECT_EQ(ui.text("Memo"), "\tE1\t\n\tE2\t\n\tA1\t");
            ui.check("CBCol2").choose("CBoTri", "Folio ( Numéro )");
            ui.gallery("input_output_step7");
            expectChooser(path);
            ui.click("SB25");
            ui.cancel();
        });
        run(Cmd::InputOutputList);
        // Both passes need a byte order mark, since the reader says utf-8 only when it finds one.
        // The rows follow the folio order chosen just before the export.
        EXPECT_EQ(readBack(path),
                  QStringList({unicode ? "utf-16-le" : "utf-8", "'\\tE2\\tI0.1\\t'",
                               "'\\tE1\\tI0.0\\t'", "'\\tA1\\tQ\\t0.0\\t'", "ends with CRLF"}));
    }
    OptionDossier.International.Unicode = suiteUnicode;
}

TEST_F(InputOutput, DuplicateNamesStopTheGenerationOrAreReported)
{
    open(inputs({{"E1", "I0.0", 0}, {"E1", "I0.1", 2}, {"E2", "I0.2", 1}}));
    const TSchema before = schema();
    expectDialog("Dlg167", [&](Ui& ui) {
        // With this box checked the repeated E1 stops the generation: the dialog stays open and
        // has to be cancelled, and the schema and undo history are left untouched. Cleared, as
        // further down, the same symbols give a table and one warning.
        ui.check("CB100_8");
        expectMessage("Présence de doublons.\rNombre de doublons: 1");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::InputOutputList);
    EXPECT_TRUE(schema() == before);
    EXPECT_FALSE(window().history().canUndo());

    expectDialog("Dlg167", [&](Ui& ui) {
        ui.check("CB100_8", false).click("RB110");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::InputOutputList);
    EXPECT_EQ(inputOutputTables(), 1);
    EXPECT_EQ(ErreurJournal.Nombre.Avertissement, 1);
}

TEST_F(InputOutput, SortsByTheFolioNameAndFindsDuplicatesByHashing)
{
    const TSchema schematic = inputs({{"E1", "I0.0", 0},
                                      {"E2", "I0.1", 1},
                                      {"E3", "I0.2", 2},
                                      {"E2", "I1.1", 2},
                                      {"E2", "I1.2", 0}});
    InputOutputSettings settings{.filter = {.folios = {0, 1, 2}}};
    settings.columns.columns = {{.content = symbol_content::name},
                                {.content = symbol_content::folioName}};
    settings.columns.sort = {.criteria = {15, 0, 0, 0}, .count = 1};
    EXPECT_EQ(NomColonne(TypeTriES(15)), "Folio ( Nom )");
    TTabStringZV report;
    ListeEntreeSortie(schematic, settings, {}, report);
    QStringList rows;
    for (const TLigne& row : report.Ligne)
        rows << row.Cell[1] + " " + row.Cell[2];
    // "Arrêts", "Automate", "Commande".
    EXPECT_EQ(rows.mid(0, 1), QStringList({"E2 Arrêts"}));
    // Rows 1 and 2, the two symbols on Automate, are not checked. Taking everything from row 3
    // onwards also fixes the total at five rows.
    EXPECT_EQ(rows.mid(3), QStringList({"E1 Commande", "E2 Commande"}));

    // E2 stands on folios 1, 2 and 0 in that order in the sketch, yet its group comes back
    // starting at folio 0 and ending at folio 2. E1 and E3 occur once and form no group.
    const std::vector<ConstSymbols> groups =
        symbolsOfSameName(FiltrerEntreeSortie(schematic, settings.filter));
    ASSERT_EQ(groups.size(), 1);
    ASSERT_EQ(groups[0].size(), 3);
    EXPECT_EQ(groups[0][0]->Folio, 0);
    EXPECT_EQ(groups[0][2]->Folio, 2);
}

TEST_F(InputOutput, ASettingsFileKeepsTheColumnsAndTheSymbolTableChoicesButNotTheActiveFile)
{
    open(inputs({{"E1", "I0.0", 0}, {"E2", "I0.1", 1}}));
    const QString folder = OptionDossier.ZV_RepExt;
    const QString file = folder + "automate.zvde";
    QFile::remove(file);
    expectDialog("Dlg167", [&](Ui& ui) {
        ui.choose("CBo10", "Commentaire").type("T11", "Adresse").check("CB12", false);
        ui.check("CBCol2", false).choose("CBoTri", "Valeur");
        expectDialog("Dlg112",
                     [](Ui& folio) { folio.click("RB1").type("EditNom", "Entrées").ok(); });
        ui.click("Button4");
        expectChooser(folder + "automate");
        ui.click("BitBtn6");
        ASSERT_TRUE(QFile::exists(file));
        // Saving does not make the new file the active one, so BitBtn8 finds nothing to work on.
        // Only loading it with BitBtn7 puts its name in the label.
        EXPECT_EQ(ui.text("LabZVDE"), "- Aucun -");
        expectMessage("Aucun fichier Réglage actif");
        ui.click("BitBtn8");

        ui.choose("CBo10", "Nom").type("T11", "Valeur").check("CB12").check("CBCol2");
        expectDialog("Dlg112",
                     [](Ui& folio) { folio.click("RB1").type("EditNom", "Autres").ok(); });
        ui.click("Button4");
        ui.clickCell("FLB", 0).click("BitBtn7");
        EXPECT_EQ(ui.text("LabZVDE"), "automate.zvde");
        EXPECT_EQ(ui.text("CBo10"), "Commentaire");
        EXPECT_EQ(ui.text("T11"), "Adresse");
        EXPECT_FALSE(ui.isChecked("CB12"));
        EXPECT_FALSE(ui.isChecked("CBCol2"));
        EXPECT_EQ(ui.text("CBoTri"), "Valeur");
        EXPECT_EQ(ui.text("Memo"), "\tE1\t\n\tE2\t");
        // "Entrées" was set before the save and "Autres" after it. Finding "Autres" after the load
        // shows that the folio choices are not restored from the file.
        expectDialog("Dlg112", [](Ui& folio) {
            EXPECT_EQ(folio.text("EditNom"), "Autres");
            folio.cancel();
        });
        ui.click("Button4");

        // A list left without a choice is refused, naming the page and the columns.
        ui.get<QComboBox>("CBo11").setCurrentIndex(-1);
        expectMessage("Onglet Contenu: Tableau: Colonne présente: \r\rCertains choix de contenu "
                      "ne sont pas valide.");
        EXPECT_FALSE(ui.ok());

        // The question names the file by its path; an active file deleted stays shown.
        expectMessage(file + ": \r\rCe fichier Réglage va être définitivement supprimé.",
                      Answer::Yes);
        ui.click("BitBtn9");
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(ui.text("LabZVDE"), "automate.zvde");
        expectMessage(file + ": Ce fichier est introuvable");
        ui.click("BitBtn8");
        ui.cancel();
    });
    run(Cmd::InputOutputList);
}

} // namespace quimbel::zarvel
