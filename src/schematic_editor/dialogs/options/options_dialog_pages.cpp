/*
 * Builds the pages of the options dialog and ties their fields to the settings. Most fields are
 * bound to the working copies options_ and suite_, so an edit stays in the dialog until it is
 * stored and taken over. The folder rows and the palette and conductor type editors are given the
 * globals OptionDossier and OptionsCourantes instead. A button that changes settings behind the
 * fields must therefore bring them up to date itself, with load() or folders_.refresh().
 */
#include "core/editor/dialogs/options/naming_group.h"
#include "core/editor/dialogs/options/option_groups.h"
#include "core/editor/dialogs/options/palette_editor.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/online/library_folders_dialog.h"
#include "core/foundation/settings/settings_paths.h"
#include "schematic_editor/dialogs/options/options_dialog.h"
#include "schematic_editor/dialogs/options/wire_type_editor.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_snaps.h"

#include <QAbstractButton>

namespace quimbel::zarvel {

// The order of the calls is the page number that editOptions() takes, counted from 1: "Couleurs"
// is 3 and "Conducteur" is 9. A page inserted in between shifts all those after it, so callers
// that pass a number must be adapted.
void TDlgOption::addPages()
{
    addPreferences(addPage(tr("Préférences")));
    addFolders(addPage(tr("Dossiers")));
    addColours(addPage(tr("Couleurs")));
    addDisplay(addPage(tr("Affichage")));
    addOpeningOptions(addPage(tr("Ouverture")), options_, schematicSnapTable());
    addPalettes(addPage(tr("Symbole [1]")));
    // palette_ has no value before this line, yet reload() and validate() use it unchecked, so the
    // page must be created whenever the dialog is. The same holds for wireTypes_ below and
    // reload().
    palette_ = addPage(tr("Symbole [2]"))
                   .group(tr("Création d'une palette de symbole"))
                   .add(new PaletteEditor(OptionsCourantes));
    addAdvanced(addPage(tr("Avancé")));
    // This editor gets OptionsCourantes, not options_, which is why takeOver() copies the
    // conductor tables back before it assigns the options.
    wireTypes_ = addPage(tr("Conducteur")).add(new WireTypeEditor(OptionsCourantes));
    addCableDefinition(addPage(tr("Câble ( Définition )")));
    addNumbers(addPage(tr("Numéro")));
    addMouseOptions(addPage(tr("Souris")), options_);
    addExportOptions(addPage(tr("Export")), options_);
    // The backup page mixes both ways of working: its options go to the copy options_, while the
    // folder row added to the form it returns points into OptionDossier.
    folders_.add(addBackupOptions(addPage(tr("Sauvegarde")), options_), {},
                 OptionDossier.ZV_RepBak);
    const Form printing = addPage(tr("Impression"));
    // Printing has a junction size of its own, apart from the one on the display page; both are
    // built by addJunctionSize() on different options.
    addJunctionSize(printing, "JonctionImpression", options_.Jonction.Impression);
    addPrintingMethods(printing, options_);
    addInternationalOptions(addPage(tr("International")), suite_);
    addOptionSets(addPage(tr("Réglage")));
}

void TDlgOption::addPreferences(const Form& page)
{
    // One under the other: side by side they overflow a small screen.
    addSymbolPreferences(page, options_);
    addBlockCopyOptions(page, options_);
    page.group(tr("Couleur des jonctions"))
        .combo("CouleurALaPose", tr("Lors de la pose, utiliser"),
               {tr("la couleur des options ( onglet Couleurs )"), tr("une couleur imposée"),
                tr("la couleur du conducteur situé dessous")})
        .bind(options_.Jonction.CouleurALaPose);
}

void TDlgOption::addFolders(const Form& page)
{
    // The rows refer to the global settings, not to suite_. That is why takeOver() leaves folders
    // out and why a reset here needs only a refresh of the rows.
    TOptionDossier& suite = OptionDossier;
    folders_.add(page, tr("Schéma ( *.kvs )"), suite.ZV_RepSch);
    folders_.add(page, tr("Bloc de schéma ( *.kvb )"), suite.ZV_RepBlo);
    folders_.add(page, tr("Modèle de schéma ( *.kvm )"), suite.ZV_RepMod);
    folders_.add(page, tr("Extension ( *.stn, *.kvp )"), suite.ZV_RepExt);
    folders_.add(page, tr("Liste du matériel ( *.mkli )") + tr(" ( Commun avec Mokran )"),
                 suite.MK_RepLis);

    const Form libraries =
        page.group(tr("Symbole: Dossiers 1 à 4 ( *.xsy )") + tr(" ( Communs avec Mokran )"));
    // The list holds addresses because each row needs the setting itself, not a copy of its text.
    // The captions follow the order of the list: ZV_RepSym3 becomes "D3".
    for (int number = 1; QString * folder : {&suite.ZV_RepSym1, &suite.ZV_RepSym2,
                                             &suite.ZV_RepSym3, &suite.ZV_RepSym4})
        folders_.add(libraries, tr("D%1").arg(number++), *folder, false);

    const Form settings = page.group(tr("Information: Dossier de sauvegarde"));
    // These two rows show paths worked out by DossierFichiersIni(), so there is no option behind
    // them.
    folders_.addFixed(settings, tr("Fichiers INI de Zarvel"), DossierFichiersIni());
    folders_.addFixed(settings, tr("Fichier quimbel.ini"), DossierFichiersIni(SettingsFile::Suite));

    const Form foot = page.row();
    // The defaults are written to file at once and without a question, so cancelling the dialog
    // does not bring the former folders back.
    const auto reset = [this] {
        InitialiserOptionDossier(OptionDossier, TSoft::ZV);
        EcrireOptionDossier();
        folders_.refresh();
    };
    foot.button("DossiersDefaut", tr("Défaut"), reset).tip(tr("Réinitialiser les dossiers"));
    // The rows are read again only if the library dialog reports success.
    const auto configureLibraries = [this] {
        if (TDlgConfigLib(this).run())
            folders_.refresh();
    };
    foot.button("Librairie", tr("Librairie+"), configureLibraries)
        .tip(tr("Configuration rapide des librairies"));
    folders_.addMissingCount(foot);
    foot.stretch();
}

void TDlgOption::addColours(const Form& page)
{
    // The captions are looked up by role number, so their order must follow ColorRole. The empty
    // entry has to stay: without it, the last caption would slip from index 14 to 13. A doubled &&
    // shows as a single ampersand, since Qt takes a lone one as the mark of a shortcut key.
    const QString captions[ColorRole::count] = {tr("Fond ( Ecran )"),
                                                tr("Symbole: Contour"),
                                                tr("Symbole: Broche"),
                                                tr("Symbole: Mini dessin"),
                                                tr("Symbole: Nom && numéro"),
                                                tr("Renvoi de folio ( Standard )"),
                                                tr("Jonction"),
                                                tr("Grille"),
                                                tr("Numéro"),
                                                tr("Câble"),
                                                tr("Entrée câble: Texte"),
                                                tr("Surbrillance"),
                                                tr("Palette d'outils"),
                                                {},
                                                tr("Renvoi de folio ( T/A )")};
    const Form table = page.grid(2);
    for (int role = 0; role < ColorRole::count; ++role) {
        // The background for export gets no field here. For the others, one number links field
        // name, caption and option: role 3 gives "Couleur3", "Symbole: Mini dessin" and
        // Couleur[3].
        if (role != ColorRole::exportBackground)
            table.color("Couleur" + QString::number(role), captions[role])
                .bind(options_.Couleur[role]);
    }
    const Form foot = page.row();
    // store() comes first because load() refills every field from the copies, which would lose
    // edits not yet stored on other pages. The defaults go into both sets of options: into the
    // global one to act at once, and into the copy so that the fields show them and a later
    // takeOver() does not restore the old colours.
    const auto reset = [this] {
        store();
        InitialiserCouleursDefaut(OptionsCourantes);
        InitialiserCouleursDefaut(options_);
        load();
    };
    foot.button("CouleursDefaut", tr("Défaut"), reset).tip(tr("Réinitialiser les couleurs"));
    foot.stretch();
}

void TDlgOption::addDisplay(const Form& page)
{
    TOptionAffichage& shown = options_.Afficher;
    // The checks above, the groups two by two below: so the page fits a small screen.
    page.check("Hint", tr("Afficher les bulles d'aide")).bind(options_.Hint);
    page.check("BtnSurgissant", tr("Afficher les boutons surgissants ( Edition des polices )"))
        .bind(options_.BtnSurgissant);
    page.check("Page_Marge", tr("Afficher les marges de l'imprimante en pointillé"))
        .bind(shown.Page_Marge);
    // The check is kept in a variable because the anchor point option below depends on it: without
    // numbers on the conductors, that field is disabled.
    const auto numbers = page.check("Numero_Texte", tr("Afficher les numéros sur les conducteurs"))
                             .bind(shown.Numero_Texte);
    page.check("Numero_Ancrage", tr("Afficher le point d'ancrage des numéros"))
        .bind(shown.Numero_Ancrage)
        .enabledBy(numbers);
    page.check("CarreBroche", tr("Afficher l'extrémité carrée des broches"))
        .bind(shown.Symbole_CarreBroche);
    page.check("Bornier_Liaison", tr("Afficher les liaisons des borniers"))
        .bind(shown.Bornier_Liaison);
    const Form gridAndDate = page.row();
    addGridOptions(gridAndDate.group(tr("Grille")), options_);
    // The date format belongs to the suite's settings, so it is bound to suite_, unlike the other
    // fields of this page.
    addDateOption(gridAndDate.group(tr("Date")), suite_);

    const Form junctionAndIcons = page.row();
    addJunctionSize(junctionAndIcons, "JonctionAffichage", options_.Jonction.Affichage);
    addPersonalIcons(junctionAndIcons.group(tr("Icônes personnelles")));
    addPreviewHintOptions(page, options_);
}

void TDlgOption::addPersonalIcons(const Form& group)
{
    const auto own = group.check("IconeLang_FR", tr("Utiliser le dossier lang_FR"))
                         .bind(options_.Afficher.IconeLang_FR)
                         .tip(personalIconsPrefix("zv_") + "<Nom>_16.bmp, _32.bmp");
    // Only a click: filling the dialog says nothing.
    connect(own.get(), &QAbstractButton::clicked, this, [](bool checked) {
        // Only ticking the box brings the message; unticking it passes without one.
        if (checked)
            AfficherMessage(tr("Pour initialiser les palettes, \rIl faut relancer le logiciel."),
                            MessageKind::Information);
    });
    group.button("ListerIcones", tr("Lister les icônes"), [this] { listIcons(); });
}

void TDlgOption::listIcons() const
{
    ListerIcones(frame_.toolBars(), TSoft::ZV, windowTitle());
}

// name must differ from call to call, since it names both fields: "JonctionAffichage" for the
// check and "JonctionAffichageCoef" for the factor. junction is bound by reference, so it must be
// part of a member such as options_ that lives as long as the dialog.
void TDlgOption::addJunctionSize(const Form& page, const QString& name, TOptionJonction& junction)
{
    const Form row = page.group(tr("Jonction")).row();
    const auto scaled =
        row.check(name, tr("Multiplier le diamètre des jonctions par")).bind(junction.Multiplier);
    // The factor runs from 0.1 to 3 and can be edited only while the check is on. Its default of 1
    // leaves the diameter as it is; 1.5 makes it half as large again.
    row.number(name + "Coef", {},
               {.min = 0.1, .max = 3, .step = 0.1, .decimals = 2, .defaultValue = 1})
        .bind(junction.Coef)
        .enabledBy(scaled);
    row.stretch();
}

void TDlgOption::addPalettes(const Form& page)
{
    page.note(tr("Personnalisation des palettes Symboles"));
    addPaletteChoice(page.group(tr("Palette Symbole 1 ( principale )")), "Palette1",
                     options_.Palette1);
    addPaletteChoice(page.group(tr("Palette Symbole 2")), "Palette2", options_.Palette2);
    addPaletteChoice(page.group(tr("Palette Symbole 3")), "Palette3", options_.Palette3);
    page.check("Symbole_Hint", tr("Afficher la vue réduite ( bulle d'aide )"))
        .bind(options_.Afficher.Symbole_Hint);
}

void TDlgOption::addAdvanced(const Form& page)
{
    addNamingOptions(page.group(tr("Lors du placement des symboles")), options_.CNom);
    // The numbers 1 to 3 are the values kept in GarderConducteurRelie, not mere positions, so
    // reordering the choices must not renumber them.
    page.group(tr("Lors de la suppression d'un symbole"))
        .radios("GarderConducteurRelie", {},
                {{1, tr("Supprimer les conducteurs reliés")},
                 {2, tr("Garder les conducteurs reliés")},
                 {3, tr("Rétablir les conducteurs sous le symbole")}})
        .bind(options_.GarderConducteurRelie);
    // On taking over, this font is first completed and then made the default font, so the bound
    // value may change after the field has been stored.
    page.group(tr("Police par défaut"))
        .font("Police_User", {})
        .bind(options_.Police_User)
        .tip(tr("Roulette = Taille -/+"));
}

void TDlgOption::addCableDefinition(const Form& page)
{
    TOptionDefCable& cables = options_.DefCable;
    const Form names = page.group(tr("Nom des champs"), 2);
    // Each field is bound to the element itself, hence the reference. number is raised in a
    // statement of its own because it is read twice before that, for the field's name and for its
    // caption, and both must show the same value.
    for (int number = 1; QString & name : cables.Nom) {
        names.text("Champ" + QString::number(number), tr("Champ %1").arg(number)).bind(name);
        ++number;
    }
    page.check("CouperAuDernierBrin", tr("Toujours couper au dernier brin"))
        .bind(cables.CouperAuDernierBrin);
    page.check("MemoriserVisibiliteChamp", tr("Mémoriser la visibilité des champs"))
        .bind(cables.MemoriserVisibiliteChamp);
    page.check("ChercherSurPotentiel", tr("Vérifier la présence d'un autre câble sur les "
                                          "potentiels des conducteurs ( moins rapide )"))
        .bind(cables.ChercherSurPotentiel);
    page.text("PrefixeParDefaut", tr("Préfixe par défaut"), {.width = 8})
        .bind(cables.PrefixeParDefaut);
}

void TDlgOption::addNumbers(const Form& page)
{
    using enum TSens;
    TPositionNumero& position = options_.PositionNumero;
    const Form place = page.group(tr("Position des numéros ( par défaut )"));
    const Form horizontal = place.row(tr("Conducteur horizontal"));
    // The four direction choices share position.Sens, each with its own bit. The horizontal pair
    // uses haut and bas, the vertical pair gauche and droite, so "Dessus" with "A gauche" leaves
    // the bits of haut and gauche set.
    horizontal.radio("Dessus", tr("Dessus")).bindBit(position.Sens, bitOf(haut));
    horizontal.radio("Dessous", tr("Dessous")).bindBit(position.Sens, bitOf(bas));
    horizontal.stretch();
    // Starts a second set of radio buttons. Without it the four would exclude one another, and
    // choosing "A gauche" would clear "Dessus".
    place.newRadioSet();
    const Form vertical = place.row(tr("Conducteur vertical"));
    vertical.radio("AGauche", tr("A gauche")).bindBit(position.Sens, bitOf(gauche));
    vertical.radio("ADroite", tr("A droite")).bindBit(position.Sens, bitOf(droite));
    vertical.stretch();
    // The value stored is the angle itself, 0 or 90, not the position of the choice.
    place
        .radios("AnglePoliceV", " ",
                {{0, tr("Ecriture horizontale")}, {90, tr("Ecriture verticale")}}, Qt::Horizontal)
        .bind(position.AnglePoliceV);

    const Form other = page.group(tr("Autre"));
    // These two flags lie in the same structures as the conductor tables, but takeOver() fetches
    // back only CaracEcran and CaracImp, so what is ticked here is kept.
    other.check("SuiteFil", tr("Poursuivre avec le même conducteur")).bind(options_.Fil.Suite);
    other.check("SuiteCable", tr("Poursuivre avec le même câble")).bind(options_.Cable.Suite);
    page.group(tr("Recherche d'équipotentiel"))
        .check("LiaisonParNumero", tr("Un même numéro sur 2 conducteurs distants = 1 liaison"))
        .bind(options_.LiaisonParNumero);
}

void TDlgOption::addOptionSets(const Form& page)
{
    const Form group = page.group(tr("Sauvegarde des options"));
    const Form saving = group.row(tr("Sauvegarder toutes les options dans un fichier"));
    // Saving needs valid fields and puts the current edits into force before writing them.
    saving.button("SauverOptions", tr("Sauver sous"), [this] { saveOptionSet(); });
    saving.stretch();
    const Form opening = group.row(tr("Ouvrir un fichier d'options"));
    // Opening reloads the dialog from the options in force after the file is read, so edits not
    // yet taken over are replaced.
    opening.button("OuvrirOptions", tr("Ouvrir..."), [this] { openOptionSet(); });
    opening.stretch();
}

} // namespace quimbel::zarvel
