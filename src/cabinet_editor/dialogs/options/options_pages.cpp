// The pages of Mokran's options dialog: the shared groups, and what only the cabinet has.

#include "cabinet_editor/dialogs/options/options_dialog.h"
#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/window/cabinet_snaps.h"
#include "core/editor/dialogs/options/naming_group.h"
#include "core/editor/dialogs/options/option_groups.h"
#include "core/editor/dialogs/options/palette_editor.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/online/library_folders_dialog.h"
#include "core/foundation/settings/settings_paths.h"

#include <QAbstractButton>

namespace quimbel::mokran {

namespace {

// Entries run from 0 to 14, so exportColour is the last one. It has an empty caption and gets no
// field on the colours page.
constexpr int colourCount = 15;
constexpr int exportColour = 14;

} // namespace

// Pages take their number from the order of these calls, counting from 1: Préférences is 1,
// Couleurs 3, Réglage 15. A page inserted in the middle shifts the number of those after it, which
// matters to callers that ask editOptions() for a given page.
void TDlgOption::addPages()
{
    addPreferences(addPage(tr("Préférences")));
    addFolders(addPage(tr("Dossiers")));
    addColours(addPage(tr("Couleurs")));
    addDisplay(addPage(tr("Affichage")));
    const Form opening = addPage(tr("Ouverture"));
    addOpeningOptions(opening, options_, cabinetSnapTable(options_.AGPerso), "MKVU / Mokran");
    opening.group(tr("Facteur d'échelle"))
        .check("CB304", tr("Rappeler et proposer de choisir"))
        .bind(options_.FERappelerEtChoisir);
    addPalettes(addPage(tr("Symbole [1]")));
    // reload() and validate() use palette_ without testing it, so this page has to be built by the
    // constructor before either can run.
    palette_ = addPage(tr("Symbole [2]"))
                   .group(tr("Création d'une palette de symbole"))
                   .add(new PaletteEditor(options_));
    addAdvanced(addPage(tr("Avancé")));
    addMouseOptions(addPage(tr("Souris")), options_);
    addExport(addPage(tr("Export")));
    // The backup folder sits on its own page but joins folders_, so the refresh() that follows a
    // reset or an opened option set updates it with the other folders.
    folders_.add(addBackupOptions(addPage(tr("Sauvegarde")), options_), {}, suite_.ZV_RepBak);
    addPrintingMethods(addPage(tr("Impression")), options_);
    addEquipmentList(addPage(tr("Liste du matériel")));
    addPage(tr("Cotation"))
        .group(tr("Cotation"))
        .check("CBArr1", tr("Arrondir ( Nombre entier sans virgule )"))
        .bind(options_.Cotation.Arrondir);
    addOptionSets(addPage(tr("Réglage")));
}

// The fields are bound to members of options_, here and on the other pages, not to the options in
// force. Code that assigns a whole new value to options_ keeps those members in place, so the
// bindings stay good, but it must call load() for the fields to show the new values.
void TDlgOption::addPreferences(const Form& page)
{
    addSymbolPreferences(page, options_);
    TOptionSymbole& symbol = options_.Symbole;
    const Form row = page.row();
    const Form placing = row.group(tr("Lors de la pose"));
    placing.check("CB142", tr("Avertir si sur zone de réserve")).bind(symbol.AvertirSurZoneR);
    const Form moving = row.group(tr("Lors d'un déplacement"));
    moving.check("CB143", tr("Déplacer par l'origine")).bind(symbol.DeplacerParOrigine);
    moving.check("CB144", tr("Accélérer ( Dessin partiel )")).bind(symbol.DeplacerVite);
    page.group(tr("Rail && Goulotte"))
        .check("CB145", tr("Avertir si pose sur zone de réserve"))
        .bind(options_.RGAvertirSurZoneR);
    TOptionCopieBloc& copy = options_.CopieBloc;
    const Form block = page.group(tr("Copie de bloc"));
    // Kept because the unique-name choice below depends on it: CB151 can be changed only while
    // CB150 is ticked.
    const auto counted =
        block.check("CB150", tr("Incrémenter les noms des symboles")).bind(copy.Nom_Inc);
    block.check("CB151", tr("Garantir un nom unique pour les symboles copiés"))
        .bind(copy.Nom_Unique)
        .enabledBy(counted);
}

// Each row edits a folder of suite_, the dialog's copy of the suite's folders, which reaches
// OptionDossier only in apply(). Rows show a value changed by code only after folders_.refresh(),
// hence the call at the end of both button handlers.
void TDlgOption::addFolders(const Form& page)
{
    folders_.add(page, tr("Armoire ( *.mkvu )"), suite_.MK_RepArm);
    folders_.add(page, tr("Bloc d'armoire ( *.mkbl )"), suite_.MK_RepBlo);
    folders_.add(page, tr("Modèle d'armoire ( *.mkmo )"), suite_.MK_RepMod);
    folders_.add(page, tr("Liste du matériel ( *.mkli )"), suite_.MK_RepLis, false);
    folders_.add(page, tr("Extension ( *.kvp )"), suite_.ZV_RepExt);
    const Form libraries = page.group(tr("Symbole: Dossiers 1 à 4 ( *.xsy )"));
    // number advances with the pointers, so the rows read D1 for ZV_RepSym1 to D4 for ZV_RepSym4.
    // The equipment list page uses the same numbering, so the order must match there. The last
    // argument is true for the fourth row only.
    for (int number = 1; QString * folder : {&suite_.ZV_RepSym1, &suite_.ZV_RepSym2,
                                             &suite_.ZV_RepSym3, &suite_.ZV_RepSym4}) {
        folders_.add(libraries, tr("D%1").arg(number), *folder, number == 4);
        ++number;
    }
    const Form settings = page.group(tr("Information: Dossier de sauvegarde"));
    // These two rows are given a path and no member of suite_: they tell where the settings files
    // lie, and OK writes nothing back from them.
    folders_.addFixed(settings, tr("Fichiers INI de Mokran"), DossierFichiersIni());
    folders_.addFixed(settings, tr("Fichier quimbel.ini"), DossierFichiersIni(SettingsFile::Suite));

    const Form foot = page.row();
    // Works on the dialog's copy, so the default folders are put in force by OK and forgotten by
    // Cancel.
    const auto reset = [this] {
        InitialiserOptionDossier(suite_, TSoft::MK);
        folders_.refresh();
    };
    foot.button("Button113", tr("Défaut"), reset).tip(tr("Réinitialiser les dossiers"));
    const auto configureLibraries = [this] {
        // The quick set-up writes the suite's folders itself; the dialog shows what it chose.
        if (!TDlgConfigLib(this).run())
            return;
        // Without this copy, OK would write the four old folders of suite_ over those just chosen.
        // Only these four are taken, so changes made to the other folders in the dialog are kept.
        suite_.ZV_RepSym1 = OptionDossier.ZV_RepSym1;
        suite_.ZV_RepSym2 = OptionDossier.ZV_RepSym2;
        suite_.ZV_RepSym3 = OptionDossier.ZV_RepSym3;
        suite_.ZV_RepSym4 = OptionDossier.ZV_RepSym4;
        folders_.refresh();
    };
    foot.button("BitBtn4", tr("Librairie+"), configureLibraries)
        .tip(tr("Configuration rapide des librairies"));
    folders_.addMissingCount(foot);
    foot.stretch();
}

void TDlgOption::addColours(const Form& page)
{
    // The position of a caption is the index of its colour in options_.Couleur: "Rail" is seventh,
    // so it labels Couleur[6] in the field ColorPanel6. A caption moved or inserted here would
    // name the wrong colour.
    const QString captions[colourCount] = {tr("Fond"),
                                           tr("Symbole: Contour"),
                                           tr("Symbole: Broche"),
                                           tr("Symbole: Mini dessin"),
                                           tr("Symbole: Nom && numéro"),
                                           tr("Support"),
                                           tr("Rail"),
                                           tr("Grille"),
                                           tr("Goulotte"),
                                           tr("Goulotte ( Trait )"),
                                           tr("Zone de réserve"),
                                           tr("Surbrillance"),
                                           tr("Palette d'outils"),
                                           tr("Rail ( Trait )"),
                                           {}};
    const Form table = page.grid(2);
    for (int entry = 0; entry < colourCount; ++entry) {
        // Entry 14 is passed over, which leaves the fields ColorPanel0 to ColorPanel13.
        if (entry != exportColour)
            table.color("ColorPanel" + QString::number(entry), captions[entry])
                .bind(options_.Couleur[entry]);
    }
    const Form foot = page.row();
    // Into the dialog: OK gives them to the program.
    const auto reset = [this] {
        // load() refills the fields of the whole dialog, not just the colours. Storing first keeps
        // what was typed on the other pages; only then are the colours replaced.
        store();
        InitialiserCouleursDefautMK(options_);
        load();
    };
    foot.button("Button1", tr("Défaut"), reset).tip(tr("Réinitialiser les couleurs"));
    foot.stretch();
}

// Fills two copies: the display choices go to options_, but the date format goes to suite_, and so
// is written with the suite's folders.
void TDlgOption::addDisplay(const Form& page)
{
    TOptionAffichage& shown = options_.Afficher;
    page.check("CB210", tr("Afficher les bulles d'aide")).bind(options_.Hint);
    page.check("CB211", tr("Afficher les boutons surgissants ( Edition des polices )"))
        .bind(options_.BtnSurgissant);
    page.check("CB220", tr("Afficher les marges de l'imprimante en pointillé"))
        .bind(shown.Page_Marge);
    page.check("CB250", tr("Afficher l'extrémité carrée des broches"))
        .bind(shown.Symbole_CarreBroche);
    page.check("CB221", tr("Afficher le trait d'axe")).bind(shown.Rail_Axe);
    page.check("CB260", tr("Afficher la vue réduite ( bulle d'aide )") + " - " +
                            tr("Fenêtre Liste du matériel importé"))
        .bind(shown.ListeMateriel_Hint);
    const Form gridAndDate = page.row();
    addGridOptions(gridAndDate.group(tr("Grille")), options_);
    addDateOption(gridAndDate.group(tr("Date")), suite_);
    const Form icons = page.group(tr("Icônes personnelles"));
    // The control is kept so that its click can be followed below.
    const auto own =
        icons.check("CB251", tr("Utiliser le dossier lang_FR")).bind(shown.IconeLang_FR);
    icons.button("Button3", tr("Lister les icônes"),
                 [this] { ListerIcones(frame_.toolBars(), TSoft::MK, windowTitle()); });
    // Only a click: filling the dialog says nothing.
    connect(own.get(), &QAbstractButton::clicked, this, [](bool checked) {
        // Only ticking the box shows the message; clearing it is silent.
        if (checked)
            AfficherMessage(tr("Pour initialiser les palettes, \rIl faut relancer le logiciel."),
                            MessageKind::Information);
    });
    addPreviewHintOptions(page, options_);
}

// The three palettes are edited by the same shared group. Each call passes its own prefix,
// Palette1 to Palette3, and its own member of options_. The preview choice at the foot of the page
// is a single flag, whatever the palette.
void TDlgOption::addPalettes(const Form& page)
{
    page.note(tr("Personnalisation des palettes Symboles"));
    addPaletteChoice(page.group(tr("Palette Symbole 1 ( principale )")), "Palette1",
                     options_.Palette1);
    addPaletteChoice(page.group(tr("Palette Symbole 2")), "Palette2", options_.Palette2);
    addPaletteChoice(page.group(tr("Palette Symbole 3")), "Palette3", options_.Palette3);
    page.check("CB273", tr("Afficher la vue réduite ( bulle d'aide )"))
        .bind(options_.Afficher.Symbole_Hint);
}

void TDlgOption::addAdvanced(const Form& page)
{
    addNamingOptions(page.group(tr("Lors du placement des symboles")), options_.CNom);
    page.group(tr("Police par défaut"))
        .font("SPPoliceDef", {})
        .bind(options_.Police_User)
        .tip(tr("Roulette = Taille -/+"));
    const Form snaps = page.group(tr("Accrochage personnalisé"));
    // The lower bound of 0.01 mm is one hundredth, the unit in which the snaps are kept, and 10 mm
    // is 1000 of them. Two decimals therefore lose nothing: 0.25 mm is kept as 25.
    const NumberOptions step{.min = 0.01, .max = 10, .decimals = 2, .unit = "mm"};
    // Bound to personalSnaps_, not to options_.AGPerso: store() alone does not reach the options,
    // and keepPersonalSnaps() must follow it.
    snaps.number("SNA1", tr("Valeur 1"), step).bind(personalSnaps_[0]);
    snaps.number("SNA2", tr("Valeur 2"), step).bind(personalSnaps_[1]);
}

void TDlgOption::addExport(const Form& page)
{
    addExportOptions(page, options_);
    const Form included = page.group(tr("Eléments du folio à inclure"));
    included.check("CB541a", tr("Le support")).bind(options_.ExportSupport);
    included.check("CB541b", tr("Les symboles supports")).bind(options_.ExportSymboleSupport);
}

void TDlgOption::addEquipmentList(const Form& page)
{
    TOptionMkli& list = options_.Mkli;
    const Form views = page.group(tr("Chercher les vues armoires dans:"));
    // folders and flags are read with the same index and must stay in the same order. Index 2
    // gives the box CBMkliD3, captioned "D3: " and the path in ZV_RepSym3, and bound to list.D3.
    const QString* folders[] = {&suite_.ZV_RepSym1, &suite_.ZV_RepSym2, &suite_.ZV_RepSym3,
                                &suite_.ZV_RepSym4};
    bool* flags[] = {&list.D1, &list.D2, &list.D3, &list.D4};
    for (int index = 0; index < 4; ++index) {
        const QString number = QString::number(index + 1);
        views.check("CBMkliD" + number, "D" + number + ": " + *folders[index]).bind(*flags[index]);
    }
    const Form fields = page.group(tr("Champs Nom && Valeur des symboles"));
    fields.check("CBMkli5", tr("Reprendre la visibilité définie sur le schéma Zarvel"))
        .bind(list.Champ12ZV);
    // The template's path can be edited only while this box is ticked. The path and the flag are
    // stored apart, so clearing the box does not itself erase the path.
    const auto useTemplate =
        fields.check("CBMkli6", tr("Utiliser le modèle suivant :")).bind(list.Transfert.UseModele);
    fields
        .file("EditMkli", {},
              {.filter = tr("Modèle de Vue armoire MKMO|*.mkmo"),
               .folder = suite_.MK_RepMod,
               .defaultSuffix = "mkmo"})
        .bind(list.Transfert.Modele)
        .enabledBy(useTemplate);
}

// Both buttons work on what the dialog holds, not on the options in force: a set can be saved with
// changes that OK has not yet confirmed, and an opened set still needs OK.
void TDlgOption::addOptionSets(const Form& page)
{
    const Form group = page.group(tr("Sauvegarde des options"));
    const Form saving = group.row(tr("Sauvegarder toutes les options dans un fichier"));
    saving.button("BitBtn5", tr("Sauver sous"), [this] { saveOptionSet(); });
    saving.stretch();
    const Form opening = group.row(tr("Ouvrir un fichier d'options"));
    opening.button("BitBtn6", tr("Ouvrir..."), [this] { openOptionSet(); });
    opening.stretch();
}

} // namespace quimbel::mokran
