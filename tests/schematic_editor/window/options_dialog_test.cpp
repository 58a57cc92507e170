/*
 * Drives the options dialog and the schematic preferences as a user would, and checks what reaches
 * the global options, the document and the files. A driver is handed over before the command that
 * opens its dialog and runs while that dialog is open. To show that a value was really stored, the
 * tests reset OptionsCourantes to its defaults and load it again, or restart the program. Some
 * operations of the dialog, such as moving a wire type or opening a type set, take effect at once
 * and outlast Cancel.
 */
#include "core/editor/frame/bar_icons.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/grid/grid.h"
#include "schematic_editor/dialogs/options/options_dialog.h"
#include "schematic_editor/options/options_file.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QToolBar>

namespace quimbel::zarvel {

class OptionsDialog : public ZarvelTest {
protected:
    // The driver must be registered before the command runs, since the command is what opens the
    // dialog.
    void edit(std::function<void(test::Ui&)> drive)
    {
        test::expectDialog("DlgOption", std::move(drive));
        run(Cmd::Options);
    }
};

TEST_F(OptionsDialog, NothingChangesWithoutAnEditOrAfterCancel)
{
    // Done before the copy is taken, so that the comparison at the end covers only what the two
    // dialogs do.
    loadPalettes();
    const TOption before = OptionsCourantes;
    edit([](test::Ui& ui) { EXPECT_TRUE(ui.gallery("options").ok()); });
    edit([](test::Ui& ui) {
        ui.check("Hint", false).check("Unicode");
        // Answering No makes ok() fail and leaves the dialog open, so it must still be cancelled.
        // The change to Hint, which raised no question, has to be dropped with it.
        test::expectMessage("Cette option est modifiée", Answer::No);
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_TRUE(OptionsCourantes == before);
    EXPECT_FALSE(OptionDossier.International.Unicode);
}

TEST_F(OptionsDialog, TheMenuAndTheFoldersPageOpenTheQuickLibrarySetUp)
{
    test::expectDialog("DlgConfigLib", [](test::Ui& quick) { quick.cancel(); });
    run(Cmd::ConfigureLibraries);
    edit([](test::Ui& ui) {
        // Registered from inside the outer driver, because the click on the next line opens this
        // second dialog on top of the first.
        test::expectDialog("DlgConfigLib", [](test::Ui& quick) { quick.cancel(); });
        ui.click("Librairie");
        ui.cancel();
    });
}

TEST_F(OptionsDialog, ChangesSurviveARestart)
{
    edit([](test::Ui& ui) {
        ui.click("AGauche").click("Dessous").type("NbAnnul", "8");
        ui.click("Composer")
            .choose("RegleNom", "Autre")
            .type("Autre", "<Sa><F>-<Si>")
            .type("NbChiffreFolio", "2");
        // The rule is filled in piece by piece: <Sa> gives KM, <F> the folio as 05 because two
        // digits are asked for, then the hyphen, and <Si> gives 1.
        EXPECT_TRUE(ui.text("Exemple").endsWith("KM05-1"));
        test::expectMessage("niveaux d'annulation");
        EXPECT_TRUE(ui.ok());
    });
    // Resetting to the defaults first means that the values checked below can only come from what
    // was stored.
    OptionsCourantes = {};
    ChargerOptions();
    // The clicks on AGauche and Dessous are held together in this one number.
    EXPECT_EQ(OptionsCourantes.PositionNumero.Sens, 10);
    EXPECT_EQ(OptionsCourantes.Bak.NbAnnul, 8);
    EXPECT_EQ(OptionsCourantes.CNom.Autre, "<Sa><F>-<Si>");
}

/// The state of every named box and list of the dialog.
std::map<QString, QString> controlStates(const QDialog& dialog)
{
    // Keyed by object name, which is why controls without one are left out. Two controls with the
    // same name would share one entry, and the later would win.
    std::map<QString, QString> states;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (!box->objectName().isEmpty())
            states[box->objectName()] = box->isChecked() ? "on" : "off";
    }
    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
        // A list with a single entry or none cannot be changed, so it is left out here, as it is
        // where the lists are changed.
        if (!list->objectName().isEmpty() && list->count() > 1)
            states[list->objectName()] = list->currentText();
    }
    for (const TSaisieNombre* number : dialog.findChildren<TSaisieNombre*>()) {
        if (!number->objectName().isEmpty())
            states[number->objectName()] = QString::number(number->ValeurR());
    }
    return states;
}

TEST_F(OptionsDialog, EveryBoxListAndNumberOfTheVisiblePagesSurvivesARestart)
{
    // Filled by the first dialog and compared by the second, so it has to outlive both drivers.
    std::map<QString, QString> chosen;
    edit([&](test::Ui& ui) {
        auto& dialog = ui.window<QDialog>();
        // Unicode asks to restart; the palettes' lists pick the palette being edited.
        const QStringList asking = {"Unicode", "IndexCharSet", "Palette", "PaletteChoisie"};
        test::expectMessage("Il faut relancer le logiciel");
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (!box->objectName().isEmpty() && !asking.contains(box->objectName()))
                box->setChecked(!box->isChecked());
        }
        for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
            // Picks the next entry and wraps at the end: in a list of three, entry 2 goes to (2 +
            // 1) % 3 = 0.
            if (!list->objectName().isEmpty() && list->count() > 1 &&
                !asking.contains(list->objectName()))
                list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        }
        for (TSaisieNombre* number : dialog.findChildren<TSaisieNombre*>()) {
            const NumberOptions& range = number->options();
            // Goes up one step, or down when that would pass the maximum: with a step of 1 and a
            // maximum of 10, 9 becomes 10 and 10 becomes 9. The value differs from before either
            // way.
            if (number->ValeurR() + range.step <= range.max)
                number->Ajouter(range.step);
            else
                number->Enlever(range.step);
        }
        // Cleared and then clicked, so that it ends up on whatever the loop above did to it.
        ui.check("IconeLang_FR", false).click("IconeLang_FR");
        // Read only after the last change, since setting one control may alter another.
        chosen = controlStates(dialog);
        test::expectMessage("niveaux d'annulation");
        EXPECT_TRUE(ui.ok());
    });
    OptionsCourantes = {};
    ChargerOptions();
    restart();
    edit([&](test::Ui& ui) {
        // A name missing from the first dialog gives an empty entry through operator[], so a
        // control that appears only after the restart fails unless its state is empty too.
        for (const auto& [name, state] : controlStates(ui.window<QDialog>()))
            EXPECT_EQ(state, chosen[name]) << name.toStdString();
        ui.cancel();
    });
}

constexpr int displayPage = 4;

TEST_F(OptionsDialog, PersonalIconsAreListedThenShownAfterARestart)
{
    test::expectDialog("DlgOption", [](test::Ui& ui) {
        ui.gallery("options_display").click("ListerIcones");
        ui.cancel();
    });
    // Opens the dialog directly on the display page; the driver registered above runs in it and
    // asks for the list of icons.
    editOptions(frame(), displayPage);
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("personnelles / Lister les ic")); // Accents become entities.
    // Icons are named after the number of their command, and the file written below uses the same
    // number.
    EXPECT_TRUE(page.contains(QString("Nom: command%1 / Titre: Nouveau").arg(int(Cmd::New))));

    const QString file =
        personalIconsPrefix("zv_") + QStringLiteral("command%1_16.bmp").arg(int(Cmd::New));
    // The folder of personal icons may not exist yet, and saving an image does not create it.
    QDir().mkpath(QFileInfo(file).path());
    QImage red(16, 16, QImage::Format_RGB32);
    // Plain red, so that the single pixel read at the end is enough to recognise this icon.
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file, "BMP"));
    // The file and the option are both in place before the restart, which is when the icon must be
    // picked up.
    OptionsCourantes.Afficher.IconeLang_FR = true;
    restart();
    const QImage shown = frame().commands().action(Cmd::New).icon().pixmap(16).toImage();
    EXPECT_EQ(shown.pixel(8, 8), qRgb(255, 0, 0));
}

TEST_F(OptionsDialog, AMovedWireTypeStaysMovedAndAnOptionSetBringsItBack)
{
    const T30CaracFil types = OptionsCourantes.Fil.CaracEcran;
    const QString set = test::scratchPath("atelier.zvopt");
    edit([&](test::Ui& ui) {
        test::expectChooser(set);
        // The options are saved to the set before the move, so the set keeps the original order.
        ui.click("SauverOptions").click("Inserer");
        QWidget* fifth = ui.get<QAbstractScrollArea>("Type5").viewport();
        // The release point is given in the coordinates of the fifth control, because the widget
        // that took the press also receives the release, even over another one.
        const QPoint second = fifth->mapFromGlobal(ui.get("Type2").mapToGlobal(QPoint(9, 9)));
        QTest::mousePress(fifth, Qt::LeftButton);
        QTest::mouseRelease(fifth, Qt::LeftButton, {}, second);
        ui.cancel();
    });
    // The names count from 1 and the array from 0. Dropping Type5 on Type2 with Inserer puts
    // types[4] at index 1 and pushes the old types[1] to index 2. Both are checked after Cancel,
    // which does not take the move back.
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran[1] == types[4]);
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran[2] == types[1]);

    edit([&](test::Ui& ui) {
        test::expectChooser(set);
        EXPECT_TRUE(ui.click("OuvrirOptions").ok());
    });
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran == types);
}

TEST_F(OptionsDialog, ASchematicIsLinkedToAWorkbookThenTakesItsValues)
{
    // One row of two cells, so B1, the second column of the first row, holds "4 kW".
    writeTextFile(test::scratchPath("tarif.csv"), u"Moteur;4 kW", TextEncoding::Utf8);
    open(Sketch(2).text("#B1", {4000, 4000}).reference({8000, 4000}, 1, {4000, 4000}));
    const auto prefer = [this](std::function<void(test::Ui&)> drive) {
        test::expectDialog("Dlg120", std::move(drive));
        run(Cmd::SchematicPreferences);
    };

    prefer([](test::Ui& ui) {
        ui.check("Parentheses", false)
            .check("CBActive")
            .choose("Nature", 0)
            .type("Fichier", "x.csv");
        // The first OK is refused because x.csv does not exist. The dialog stays open, and the
        // second OK passes with the file written above.
        test::expectMessage("Ce fichier est introuvable");
        EXPECT_FALSE(ui.ok());
        EXPECT_FALSE(ui.isEnabled("BtnVid"));
        EXPECT_TRUE(ui.type("Fichier", "tarif.csv").gallery("preferences").ok());
    });
    EXPECT_FALSE(schema().ListR[0].R[1].Text.contains('('));
    // With the first Nature the document keeps the text "#B1", and the value is looked up when it
    // is resolved.
    EXPECT_EQ(resolverOf(window().paintOptions()).cell("#B1").value().text, "4 kW");

    prefer([](test::Ui& ui) {
        test::expectMessage("de Permanente à Sur demande", Answer::Yes);
        EXPECT_TRUE(ui.choose("Nature", 1).ok());
    });
    // With the second Nature the value replaces the text in the document, as an edit that one undo
    // takes back.
    EXPECT_EQ(schema().ListT[0].Text[0], "4 kW");
    run(Cmd::Undo);
    EXPECT_EQ(schema().ListT[0].Text[0], "#B1");
}

TEST_F(OptionsDialog, SchematicPreferencesStayAsTheyWereAfterAFailedCheckAndCancel)
{
    open(Sketch(2).reference({8000, 4000}, 1, {4000, 4000}));
    const QString before = savedText();
    test::expectDialog("Dlg120", [](test::Ui& ui) {
        // Several settings are changed ahead of the missing file, so that the refused OK has
        // something it could wrongly leave behind.
        ui.type("Coef", "2").check("Symbole", false).check("Parentheses", false);
        // This button is found by its caption, not by an object name.
        for (QRadioButton* mode : ui.window<QDialog>().findChildren<QRadioButton*>()) {
            if (mode->text() == "Nom")
                mode->click();
        }
        ui.check("CBActive").choose("Nature", 0).type("Fichier", "absent.csv");
        test::expectMessage("Ce fichier est introuvable");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::SchematicPreferences);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(OptionsDialog, APaletteAndATypeSetComeBackFromTheirFiles)
{
    const QString palette = test::scratchPath("atelier.kvp");
    const QString types = test::scratchPath("atelier.kvc");
    const T30CaracFil before = OptionsCourantes.Fil.CaracEcran;
    edit([&](test::Ui& ui) {
        auto& grid = ui.get<TCAOGrid>("Palette");
        grid.setText(0, 3, "KM");
        grid.setText(0, 4, "Contacteur");
        test::expectChooser(palette);
        ui.click("SauverPalette");
        EXPECT_EQ(ui.text("OriginePalette"), "atelier.kvp");
        // Changing the palette again after saving it raises the question about unsaved changes,
        // and No keeps the dialog open. Opening the file then has to bring KM back over this text.
        grid.setText(0, 3, "Autre");
        test::expectMessage("a été modifiée, mais pas sauvée", Answer::No);
        EXPECT_FALSE(ui.ok());
        test::expectChooser(palette);
        ui.click("OuvrirPalette");
        EXPECT_EQ(grid.text(0, 3), "KM");
        EXPECT_EQ(grid.text(0, 4), "Contacteur");

        test::expectChooser(types);
        ui.click("SauverTypes");
        ui.cancel();
    });
    // Changed behind the dialog's back, so that the types can match again only if the file is
    // really read.
    OptionsCourantes.Fil.CaracEcran[0].Designation = "Changé";
    edit([&](test::Ui& ui) {
        test::expectChooser(types);
        ui.click("OuvrirTypes");
        // Types read from a file go straight into the current options, so Cancel keeps them.
        ui.cancel();
    });
    EXPECT_TRUE(OptionsCourantes.Fil.CaracEcran == before);
}

} // namespace quimbel::zarvel
