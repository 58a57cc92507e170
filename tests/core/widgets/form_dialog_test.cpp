/*
 * Drives a sample dialog through its life: bound variables fill the controls, OK checks the fields
 * and stores them, apply runs on the stored values, and a throw there puts the old values back.
 * SampleDialog binds its controls to a SampleSettings owned by the test, so comparing that struct
 * with a default one shows whether anything leaked out. Other tests cover remembered state, window
 * placement, radio sets and the modal helpers. Expected modals are registered before the action
 * that opens them, since that action blocks until they close.
 */
#include "core/widgets/dialog/form_dialog.h"

#include "core/foundation/error.h"
#include "support/widgets/ui.h"

#include <gtest/gtest-spi.h>

namespace quimbel {
namespace {

using namespace test;

enum class Numbers { keep = 1, leaveOut, bracket };

struct SampleSettings {
    bool autosave = true;
    int minutes = 5;
    int width = 20;
    Numbers numbers = Numbers::leaveOut;
    int alignment = alignRight;
    // Three bits, of which the dialog binds the lower two; the third shows that unbound bits
    // survive storing.
    int sides = 0b101;
    QString prefix = "W";
    QString file;
    QStringList remarks;
    TPolice font;
    TColor colour = clRed;

    // Compares all the fields, so one assertion proves that nothing else changed.
    bool operator==(const SampleSettings&) const = default;
};

// The controls keep hold of the variables in settings, which must therefore outlive the dialog.
class SampleDialog : public FormDialog {
public:
    explicit SampleDialog(SampleSettings& settings, const QString& name = "Sample")
        : FormDialog(nullptr, name, "Options")
    {
        setHelpTopic("Options");
        addButton("Reset", "Initialiser", [this] { load(); });
        const Form first = addPage("Préférences", "configure");
        const Form backup = first.group("Sauvegarde");
        const auto autosave =
            backup.check("CB1", "Sauvegarder automatiquement").bind(settings.autosave);
        backup.number("SN1", "Toutes les", {.min = 1, .max = 60, .unit = "minutes"})
            .bind(settings.minutes)
            .enabledBy(autosave);
        backup.file("File", "Fichier", {.filter = "Schéma|*.kvs"}).bind(settings.file);
        const Form sides = first.row();
        sides.group("Gestion des numéros")
            .radios("RG1", {},
                    {{Numbers::keep, "Conserver"},
                     {Numbers::leaveOut, "Exclure"},
                     {Numbers::bracket, "Mettre entre parenthèses"}})
            .bind(settings.numbers);
        const Form bits = sides.checkGroup("Sides", "Position");
        // Bits count from 1: this is 0b001 and the next 0b010. From 0b101, Above starts ticked and
        // Below unticked.
        bits.check("Above", "Dessus").bindBit(settings.sides, 1);
        bits.check("Below", "Dessous").bindBit(settings.sides, 2);
        const Form text = first.group("Texte");
        text.font("Font", "Police", {.OrientationV = true}).bind(settings.font);
        text.alignment("Align", "Alignement du texte").bind(settings.alignment);
        text.color("Colour", "Couleur").bind(settings.colour);
        first.banner("Il faut redémarrer Zarvel pour appliquer les choix de cet onglet");

        const Form second = addPage("Conducteur", "draw-line");
        const Form wire = second.group("Trait");
        // The variable holds hundredths of a millimetre: 20 shows as 0.2, and 1.25 is stored as
        // 125. The limit of 5 is in millimetres.
        wire.millimetres("SN2", "Epaisseur", {.max = 5, .step = 0.1}).bind(settings.width);
        wire.text("Edit1", "Préfixe", {.width = 8}).bind(settings.prefix).required("Préfixe vide");
        wire.note("Le préfixe est proposé pour chaque nouveau câble, et peut être modifié à la "
                  "pose comme par la suite.");
        const Form tabs = second.column();
        TJppPageControl* pages = tabs.tabs();
        pages->page("Remarques").memo("Memo", {}).bind(settings.remarks);
        pages->page("Déjà présents").list("List", {}, {"101", "102", "103"});
    }

    // Lets a test look at the settings, or throw, at the moment apply runs.
    std::function<void()> onApply = [] {};

protected:
    void apply() override { onApply(); }
};

TEST(FormDialog, BoundControlsShowTheVariablesAndStoreOnlyOnOk)
{
    SampleSettings settings;
    // The cancelled pass comes first and shares its settings with the second, whose opening checks
    // would fail if cancelling had stored anything.
    for (const bool confirmed : {false, true}) {
        SampleDialog dialog(settings);
        Ui ui(dialog);
        EXPECT_EQ(ui.text("SN2"), "0.2");
        EXPECT_EQ(ui.text("RG1"), "Exclure");
        EXPECT_EQ(ui.text("Align"), "Droit");
        ui.gallery("form_dialog");

        // The decimal comma is accepted as well as the point. Radio choices go by position from 0,
        // so 2 picks the third, bracket.
        ui.type("SN1", "12").type("SN2", "1,25").choose("RG1", 2).choose("Align", "Centré");
        ui.click("Above")
            .click("Below")
            .type("Edit1", "Câble")
            .type("Memo", "a\nb")
            .click("Font/BtnG");
        expectColorChooser("#0000ff");
        ui.click("Colour");
        if (confirmed) {
            EXPECT_TRUE(ui.ok());
        } else {
            ui.cancel();
            EXPECT_EQ(settings, SampleSettings());
        }
    }
    // Above goes off and Below on, turning 0b101 into 0b110 with the third bit kept.
    EXPECT_EQ(settings, (SampleSettings{.minutes = 12,
                                        .width = 125,
                                        .numbers = Numbers::bracket,
                                        .alignment = alignCentre,
                                        .sides = 0b110,
                                        .prefix = "Câble",
                                        .remarks = {"a", "b"},
                                        .font = {.Style = fsBold},
                                        .colour = clBlue}));
}

TEST(FormDialog, TheFirstInvalidFieldIsExplainedShownAndFocused)
{
    SampleSettings settings;
    SampleDialog dialog(settings);
    Ui ui(dialog);
    // Two fields are wrong, 9 being over the limit of 5, and both sit on the second page. SN1 is
    // valid, yet its 7 must not be stored while another field is refused.
    ui.type("SN2", "9").type("Edit1", "a·b").type("SN1", "7");

    expectMessage("Epaisseur: 9 mm: Valeur non valide.");
    EXPECT_FALSE(ui.ok());
    // The dialog has turned to the second page by itself, as the field at fault would otherwise be
    // hidden.
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);
    EXPECT_TRUE(ui.hasFocus("SN2"));

    // Checking stops at the first bad field, so the prefix is reported only once SN2 is right.
    expectMessage("sont interdits dans les champs textes");
    EXPECT_FALSE(ui.type("SN2", "1").ok());
    expectMessage("Préfixe vide");
    EXPECT_FALSE(ui.type("Edit1", "").ok());
    EXPECT_EQ(settings, SampleSettings());
}

TEST(FormDialog, ADisabledFieldIsNotCheckedAndKeepsItsVariable)
{
    SampleSettings settings;
    SampleDialog dialog(settings);
    Ui ui(dialog);
    // The field is emptied while still enabled; unticking CB1 then disables it. Its empty text
    // would not be a valid number, but a disabled field is passed over and minutes stays 5.
    ui.type("SN1", "").click("CB1");
    EXPECT_FALSE(ui.isEnabled("SN1"));
    EXPECT_FALSE(captionOf(&ui.get("SN1"))->isEnabled());
    EXPECT_TRUE(ui.ok());
    EXPECT_EQ(settings.minutes, 5);
}

TEST(FormDialog, AFailureInApplyIsShownAndCancelThenChangesNothing)
{
    SampleSettings settings;
    SampleDialog dialog(settings);
    SampleSettings seenByApply;
    dialog.onApply = [&] {
        // Copied inside apply, because the values are put back once the exception has been
        // handled.
        seenByApply = settings;
        throw Error("Disque <b>plein</b>");
    };
    Ui ui(dialog);
    ui.type("SN1", "12").choose("RG1", 2).click("Above").type("Edit1", "Câble");
    ui.type("Memo", "a\nb");

    expectMessage("Disque <b>plein</b>");
    EXPECT_FALSE(ui.ok());
    EXPECT_TRUE(dialog.isVisible());
    // The new values were already in the variables when apply ran: Above unticked turns 0b101 into
    // 0b100.
    EXPECT_EQ(seenByApply, (SampleSettings{.minutes = 12,
                                           .numbers = Numbers::bracket,
                                           .sides = 0b100,
                                           .prefix = "Câble",
                                           .remarks = {"a", "b"}}));
    EXPECT_EQ(settings, SampleSettings());
    ui.cancel();
    EXPECT_EQ(settings, SampleSettings());
}

TEST(FormDialog, RemembersItsControlsByName)
{
    SampleSettings settings;
    {
        SampleDialog dialog(settings, "Remembering");
        dialog.rememberState();
        Ui ui(dialog);
        ui.type("SN2", "1.5").click("CB1").choose("RG1", 0).choose("List", 2).type("Edit1", "é");
        ui.check("Sides", false).cancel();
    }
    SampleDialog dialog(settings, "Remembering");
    dialog.rememberState();
    const Ui ui(dialog);
    EXPECT_EQ(ui.text("SN2"), "1.5");
    EXPECT_EQ(ui.text("RG1"), "Conserver");
    EXPECT_EQ(ui.text("List"), "103");
    EXPECT_EQ(ui.text("Edit1"), "é");
    EXPECT_FALSE(ui.isChecked("Sides"));
    // SN1 follows the restored CB1, which was left unticked.
    EXPECT_FALSE(ui.isEnabled("SN1"));
    // The default passed is true, so false proves that the key was really written.
    EXPECT_FALSE(dialog.state().LireBool("CB1", true));
}

TEST(DialogState, AWindowLeftOnAVanishedScreenComesBack)
{
    DialogState state("Lost", scratchPath("state.ini"));
    QWidget window;
    window.setGeometry(40, 50, 300, 200);
    state.SauverPlacementFenetre(&window);
    QWidget next;
    state.RestaurerPlacementFenetre(&next);
    EXPECT_EQ(next.geometry(), QRect(40, 50, 300, 200));

    // Only the left edge is overwritten. The window then takes 800 x 600 instead of the saved 300
    // x 200, and its left edge comes back below 800.
    state.EcrireEntier("left", 9000);
    state.RestaurerPlacementFenetre(&next);
    EXPECT_EQ(next.size(), QSize(800, 600));
    EXPECT_LT(next.x(), 800);
}

TEST(Form, RadioButtonsExcludeEachOtherAcrossRowsButNotAcrossSets)
{
    QWidget panel;
    const Form form(&panel);
    form.row().radio("A", "A");
    const auto b = form.row().radio("B", "B");
    // Ends the set shared by A and B, although they stand in different rows. C belongs to a new
    // set, so choosing B leaves it checked.
    form.newRadioSet();
    form.radio("C", "C");
    const auto inner = form.check("Inner", "Inner", true).enabledBy(b);
    form.text("Edit", "Edit").enabledBy(inner);

    Ui ui(panel);
    // Inner is ticked from the start, but B is not chosen, so Inner is itself disabled and Edit
    // with it. Enabling passes down the chain.
    EXPECT_FALSE(ui.isEnabled("Edit"));
    ui.click("B");
    EXPECT_FALSE(ui.isChecked("A"));
    EXPECT_TRUE(ui.isChecked("C"));
    EXPECT_TRUE(ui.isEnabled("Edit"));
}

TEST(Modals, NestedWindowsAreDrivenInTheirOrder)
{
    SampleSettings settings;
    QFile(scratchPath("a.kvs")).open(QIODevice::WriteOnly);
    expectDialog("Sample", [](Ui& ui) {
        // Registered while the dialog is open, after the message below was queued, yet it must be
        // met first.
        expectChooser(scratchPath("a.kvs"));
        ui.click("File/browse").ok();
    });
    expectMessage("Poursuivre", Answer::No, true);

    EXPECT_TRUE(SampleDialog(settings).run());
    const Reply reply = AfficherConfirmationNePlusPrevenir("Attention.", "Poursuivre  ?");
    EXPECT_EQ(reply.answer, Answer::No);
    EXPECT_TRUE(reply.ticked);
    EXPECT_EQ(settings.file, scratchPath("a.kvs"));
}

TEST(Modals, AnUnexpectedOneFailsTheTestAndIsClosed)
{
    // The failure is caught by the macro, so this test passes only if the unplanned window reports
    // one.
    EXPECT_NONFATAL_FAILURE(confirm("Surprise"), "Surprise");
}

TEST(FileChooser, ANameTypedWithoutSuffixTakesTheFilters)
{
    expectChooser(scratchPath("plan"));
    // The suffix comes from the first filter: plan becomes plan.kvs.
    EXPECT_EQ(chooseFileToSave(nullptr, {.filter = "Schéma ( KVS )|*.kvs|Tous|*.*"}),
              scratchPath("plan.kvs"));
    expectChooser(scratchPath());
    // A chosen folder comes back with a slash at its end.
    EXPECT_EQ(SelectionnerDir(nullptr, {}), scratchPath() + '/');
}

} // namespace
} // namespace quimbel
