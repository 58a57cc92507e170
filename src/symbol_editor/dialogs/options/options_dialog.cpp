/*
 * Lets the user edit the program's options on a private copy. Each page binds its controls to
 * members of options_, or to personalMm_ for the two lengths shown in another unit, and apply()
 * copies the result into the global OptionSymbole and saves it. Folder settings and the two resets
 * bypass that copy and act on the global state and the files directly, so Cancel does not undo
 * them. MenuOption runs the dialog and, after OK, tells the frame what to bring up to date.
 */
#include "symbol_editor/dialogs/options/options_dialog.h"

#include "core/editor/dialogs/options/reset_buttons.h"
#include "core/editor/frame/bar_icons.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/number_text.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/options/options_file.h"
#include "symbol_editor/window/symbol_snaps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>

namespace quimbel::plenor {

namespace {

// How many entries of the snap table are offered, from the first one on; the table must hold at
// least this many.
constexpr int openingSnaps = 11;
// Lengths are stored in hundredths of a millimetre: 250 is shown as 2.5 mm.
constexpr double unitsPerMillimetre = 100;

// One entry per zoom step in the same order, so a position in the list is also a position in
// zoomSteps.
QStringList zoomChoices()
{
    QStringList choices;
    for (const double zoom : zoomSteps)
        choices << "x " + ReelEnTexte(1, zoom);
    return choices;
}

// Built from the default options, not from those being edited, so the list does not move with the
// personal snap values. Entries keep the order of the table.
QStringList snapChoices()
{
    const SnapTable table = symbolSnapTable(OptionSymboleDefaut());
    QStringList choices;
    for (int index = 0; index < openingSnaps; ++index)
        choices << ReelEnTexte(2, table.at(index).length / unitsPerMillimetre) + " mm";
    return choices;
}

/// Those of every program of the suite, in the two settings folders, and nobody else's.
QStringList suiteSettingsFiles()
{
    // Anchored at both ends, so the whole name must fit: a program name, two numbers each after an
    // underscore, then optional letters, digits or underscores. Plenor_2_1.ini and
    // plenor_2_1_x.ini are taken; Plenor.ini and MyPlenor_2_1.ini are not.
    static const QRegularExpression ownName(
        R"(^(Zarvel|Mokran|Plenor|Tessup|Bravik|Dusquel|Ombrix|Kalvet)_\d+_\d+\w*\.ini$)",
        QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    for (const QString& folder : {DossierFichiersIni(), DossierFichiersIni(SettingsFile::Suite)}) {
        const QDir settings(folder);
        for (const QString& name : settings.entryList(QDir::Files).filter(ownName))
            files << settings.filePath(name);
    }
    // The shared file is added by its path, whatever its name. It may already have been found by
    // the pattern, and the two folders may be one and the same, hence the removal of duplicates.
    files << CheminFichierIni(SettingsFile::Suite);
    files.removeDuplicates();
    return files;
}

// Asks twice: first about the folders, then, only after a yes, with the full list of files. Both
// answers must be yes.
bool confirmDeletingSettings(const QStringList& files)
{
    const QString restart = tr("Puis il vous faudra RELANCER ce logiciel.\r\rPoursuivre  ?");
    QString folders = DossierFichiersIni();
    // The second folder is named only when it differs from the first.
    if (const QString common = DossierFichiersIni(SettingsFile::Suite); common != folders)
        folders += tr("\ret du dossier: \r") + common;
    return confirm(tr("Cette procedure va supprimer TOUS les fichiers INI du dossier: \r%1\r\r"
                      "et donc ré-initialiser TOUTES les options, les configurations et les "
                      "sauvegardes des dialogues\rdes logiciels Zarvel, Mokran, Plenor, Tessup, "
                      "Bravik, Dusquel && Ombrix.\r\r")
                       .arg(folders) +
                   restart) &&
           confirm(tr("Les fichiers INI suivants vont donc être supprimés: \r\r") +
                   files.join('\r') + "\r\r" + restart);
}

} // namespace

// Turns the stored hundredths into the millimetres the fields show, 254 into 2.54; apply()
// multiplies back. It is static because it initialises a member, and resetOptions calls it again.
std::array<double, 2> TDlgOption::personalMillimetres(const TOption& options)
{
    return {options.AGPerso.Accro1 / unitsPerMillimetre,
            options.AGPerso.Accro2 / unitsPerMillimetre};
}

TDlgOption::TDlgOption(TMDI& frame) : FormDialog(nullptr, "DlgOption", tr("Options")), frame_(frame)
{
    setHelpTopic("Options");
    addPreferences(addPage(tr("Préférences")));
    addFolders(addPage(tr("Dossier")));
    addColours(addPage(tr("Couleurs")));
    addOpening(addPage(tr("Ouverture")));
    addMouse(addPage(tr("Souris")));
    addEditMenu(addPage(tr("Menu Edition")));
    addDisplay(addPage(tr("Affichage")));
    addAdvanced(addPage(tr("Avancé (1)")));
    addDesignRules(addPage(tr("Avancé (2)")));
    addResetButtons(
        *this, "Plenor", [this] { resetOptions(); }, [this] { resetAllPrograms(); },
        ResetAllWhen::Always);
    // Done once all the folder rows exist. swapFolders and resetOptions call it again because they
    // change the folders behind the rows.
    folders_.refresh();
}

void TDlgOption::addPreferences(const Form& page)
{
    page.check("ConfirmerDelete", tr("Confirmer la suppression d'un objet"))
        .bind(options_.ConfirmerDelete);
    page.check("Hint", tr("Afficher les bulles d'aide")).bind(options_.Hint);
    page.check("BtnSurgissant", tr("Afficher les boutons surgissants ( Edition des polices )"))
        .bind(options_.BtnSurgissant);
    page.check("OrigineHG", tr("Placer l'origine du repère en haut à gauche du symbole"))
        .bind(options_.OrigineHG);
    const Form fonts = page.group(tr("Police par défaut"));
    fonts.font("SPPoliceDef", tr("Pour les autres objets")).bind(options_.Police_User);
    fonts.font("SPPoliceBr", tr("Pour les broches ( Nom / Numéros )")).bind(options_.Police_Broche);
    fonts.check("Imposer_PoliceBroche", tr("Imposer au dialogue Placer une broche"))
        .bind(options_.Imposer_PoliceBroche);
}

void TDlgOption::addFolders(const Form& page)
{
    // A reference to the global settings, not to a copy: what the rows change here does not wait
    // for OK.
    TOptionDossier& suite = OptionDossier;
    const Form libraries =
        page.group(tr("Dossiers de sauvegarde des symboles") + ' ' + tr("( communs avec Zarvel )"));
    // Walks the addresses of the four members, so each row edits its own folder; number labels
    // them D1 to D4.
    for (int number = 1; QString * folder : {&suite.ZV_RepSym1, &suite.ZV_RepSym2,
                                             &suite.ZV_RepSym3, &suite.ZV_RepSym4})
        folders_.add(libraries, tr("D%1").arg(number++), *folder, false);
    libraries.button("Permuter", tr("Permuter les 2 dossiers"), [this] { swapFolders(); });
    folders_.add(page, tr("Bloc de symbole ( *.pnbl )"), suite.PN_RepBlo);

    const Form settings = page.group(tr("Information: Dossier de sauvegarde"));
    folders_.addFixed(settings, tr("Fichiers INI de Plenor"), DossierFichiersIni());
    folders_.addFixed(settings, tr("Fichier commun"), DossierFichiersIni(SettingsFile::Suite));
    const Form foot = page.row();
    folders_.addMissingCount(foot);
    foot.stretch();
}

// Exchanges D1 and D2 only. Both keys are written at once, then the rows are refreshed, since they
// would otherwise go on showing the old order.
void TDlgOption::swapFolders()
{
    std::swap(OptionDossier.ZV_RepSym1, OptionDossier.ZV_RepSym2);
    EcrireCleDossierCommun(&OptionDossier.ZV_RepSym1);
    EcrireCleDossierCommun(&OptionDossier.ZV_RepSym2);
    folders_.refresh();
}

void TDlgOption::addColours(const Form& page)
{
    // Indexed by colour role, so the captions must follow the numbering of ColorRole. A role added
    // without a caption here would get an empty label.
    const QString captions[ColorRole::count] = {
        tr("Fond"),    tr("Contour ( défaut )"), tr("Broche"), tr("Mini Dessin"), tr("Grille"),
        tr("Origine"), tr("Surbrillance")};
    const Form table = page.grid(2);
    for (int role = 0; role < ColorRole::count; ++role)
        table.color("Couleur" + QString::number(role), captions[role]).bind(options_.Couleur[role]);
    const Form foot = page.row();
    // store() first brings what the controls show into options_; without it, load() would put back
    // older values and lose the edits not yet confirmed. Only the colours are then reset, and the
    // global options stay as they are until OK.
    foot.button("CouleursDefaut", tr("Défaut"), [this] {
        store();
        InitialiserCouleursDefautPN(options_);
        load();
    });
    foot.stretch();
}

void TDlgOption::addOpening(const Form& page)
{
    page.note(tr("Ouvrir et créer les fichiers avec les paramètres suivants"));
    const Form start = page.group(tr("Démarrage"));
    start.combo("CBZ", tr("Zoom:"), zoomChoices()).bind(options_.Demarre.Zoom);
    start.combo("CBA", tr("Accrochage:"), snapChoices()).bind(options_.Demarre.Accro);
    start.check("Regle", tr("Afficher les règles")).bind(options_.Regle);
    const Form association = page.group(tr("Au lancement du logiciel")).row();
    association
        .check("VerifierEXT", tr("Vérifier l'association Extension / Application ( XSY / Plenor )"))
        .bind(options_.Demarre.VerifierEXT);
    // Started only if it is not already running.
    association.button("Kalvet", tr("Kalvet"), [] {
        if (!ProgrammeDejaOuvert("Kalvet", true))
            ExecuterProgramme(suiteProgramPath("Kalvet"));
    });
    association.stretch();
}

void TDlgOption::addMouse(const Form& page)
{
    // Position of the zoom choice in the list of radio buttons below, counted from 0. It must
    // change if the captions are reordered.
    constexpr int wheelZooms = 1;
    TOptionSouris& mouse = options_.Souris;
    const auto wheel = page.group(tr("Utilisation de la roulette de la souris"))
                           .radios("ActionWheel", {},
                                   {tr("Aucune"), tr("Réglage du zoom écran"),
                                    tr("Défilement horizontal et vertical")},
                                   Qt::Horizontal)
                           .bind(mouse.ActionWheel);
    const Form zoom = page.group(tr("Zoom"));
    const auto factor = zoom.number("SNZoom", tr("Facteur de zoom"),
                                    {.min = 0.1,
                                     .max = 10,
                                     .step = 0.1,
                                     .decimals = 2,
                                     .defaultValue = OptionSymboleDefaut().Souris.KZoom})
                            .bind(mouse.KZoom);
    // The factor can be edited only while the wheel is set to zoom.
    enableIf([wheel] { return wheel->value() == wheelZooms; }, {wheel}, {factor});
    zoom.check("ZoomSurCurseur", tr("Centrer sur le curseur de la souris"))
        .bind(mouse.ZoomSurCurseur);
    const Form menu = page.group(tr("Menu Action"));
    menu.check("Relacher", tr("Rester afficher au relachement")).bind(mouse.Relacher);
    const Form buttons = page.group(tr("Boutons"));
    buttons.check("MoletteDep", tr("Clic = Mode Se déplacer dans le symbole"))
        .bind(mouse.ClicSourisDeplacer);
    buttons.check("DCModifier", tr("Double clic = Modifier")).bind(mouse.DCModifier);
}

void TDlgOption::addEditMenu(const Form& page)
{
    TOptionEdition& editing = options_.Edition;
    page.check("Confirmer", tr("Confirmer les opérations de copie")).bind(editing.Confirmer);
    page.check("Carre", tr("Dessiner l'extrémité ( carré ) des broches")).bind(editing.CarreBr);
    const Form format = page.group(tr("Format de l'image copiée"));
    // The picture always goes as a bitmap; this adds the vector form beside it.
    format.check("FormatWMF", tr("Vectoriel ( WMF )")).bind(options_.FormatVectoriel);
    const Form colours = page.group(tr("Couleurs"));
    // The choice is kept by position, as for the wheel, so changing the order of the captions
    // would change what saved options mean.
    colours
        .radios("NiveauGris", {},
                {tr("Exporter en Noir && Blanc"), tr("Exporter en niveau de gris"),
                 tr("Exporter en couleur")},
                Qt::Vertical)
        .bind(editing.NiveauGris);
    // The range starts at 1, so copied lines can be thickened but not thinned.
    page.number("SN2", tr("Multiplier l'épaisseur des traits par"),
                {.min = 1, .max = 5, .step = 0.1, .decimals = 2, .defaultValue = 1})
        .bind(editing.CoefMulTrait);
}

void TDlgOption::addDisplay(const Form& page)
{
    TOptionGrille& grid = options_.Afficher.Grille;
    const Form grille = page.group(tr("Grille"));
    grille.check("GrilleZoom", tr("Agrandir les points de la grille avec le zoom")).bind(grid.Zoom);
    const auto lines = grille.check("GrilleLigne", tr("Dessiner avec des lignes")).bind(grid.Ligne);
    // Offered only with a grid drawn in lines. When it is ticked, apply() also replaces the
    // background colour by white.
    grille.check("GrillePapier", tr("Aspect papier millimétré ( sur fond blanc )"))
        .bind(options_.GrillePapierMM)
        .enabledBy(lines);
    grille.check("GrilleAvant", tr("Dessiner en avant plan")).bind(grid.Point);
    const Form shown = page.group(tr("Afficher"));
    shown.check("Afficher_CadreAbr", tr("Afficher l'abréviation en avant plan"))
        .bind(options_.Afficher_CadreAbr);
    shown.check("Afficher_CentreArc", tr("Afficher le centre des cercles et arcs de cercle "))
        .bind(options_.Afficher_CentreArc);
    shown.check("Afficher_CroixContour", tr("Afficher une croix en bout des contours"))
        .bind(options_.Afficher_CroixContour);
}

void TDlgOption::addAdvanced(const Form& page)
{
    const Form personal = page.group(tr("Accrochage personnalisé"));
    const TAccroPerso defaults = OptionSymboleDefaut().AGPerso;
    // Bound to personalMm_ because the option itself holds hundredths. The lower limit of 0.01 mm
    // is one stored unit and the upper limit of 10 mm is 1000.
    personal
        .number("SNA1", tr("Valeur 1"),
                {.min = 0.01,
                 .max = 10,
                 .step = 0.1,
                 .decimals = 2,
                 .unit = tr("mm"),
                 .defaultValue = defaults.Accro1 / unitsPerMillimetre})
        .bind(personalMm_[0]);
    personal
        .number("SNA2", tr("Valeur 2"),
                {.min = 0.01,
                 .max = 10,
                 .step = 0.1,
                 .decimals = 2,
                 .unit = tr("mm"),
                 .defaultValue = defaults.Accro2 / unitsPerMillimetre})
        .bind(personalMm_[1]);
    const Form icons = page.group(tr("Icônes personnelles"));
    const auto own = icons.check("IconeLang_FR", tr("Utiliser le dossier lang_FR"))
                         .bind(options_.Afficher.IconeLang_FR)
                         .tip(personalIconsPrefix("pn_") + "<Nom>_16.bmp, _32.bmp");
    // Only a click: filling the dialog says nothing.
    connect(own.get(), &QAbstractButton::clicked, this, [](bool checked) {
        if (checked)
            AfficherMessage(tr("Pour initialiser les palettes, \rIl faut relancer le logiciel."),
                            MessageKind::Information);
    });
    icons.button("ListerIcones", tr("Lister les icônes"), [this] { listIcons(); });
}

// Two independent switches of the same kind as those passesDesignRules receives as QH and ZV when
// a symbol is checked before saving.
void TDlgOption::addDesignRules(const Form& page)
{
    const Form rules = page.group(tr("Avant la sauvegarde"));
    rules.check("VerQH", tr("Vérifier les règles de conception pour Lurvex"))
        .bind(options_.Verif.QH);
    rules.check("VerZV", tr("Vérifier les règles de conception pour Zarvel"))
        .bind(options_.Verif.ZV);
}

void TDlgOption::listIcons() const
{
    Journal& report = journal();
    // Emptied first, so the report holds this list alone.
    report.EffacerTout();
    report.SetEnTete(TSoft::PN_ZV, {}, tr("Icônes personnelles / Lister les icônes"));
    report.Texte(ListerCommandesBarre(frame_.toolBars()));
    report.TerminerFin(true);
}

// Takes effect without waiting for OK. The options file is removed, the two global option sets
// return to their defaults and are written out, and then the dialog catches up with them.
void TDlgOption::resetOptions()
{
    if (!confirm(tr("Initialiser TOUTES les options de ce logiciel ?")))
        return;
    // Only this program's own file: the suite's shared settings belong to every program.
    QFile::remove(CheminFichierIni(SettingsFile::Options));
    InitialiserOptionsDefautPN(OptionSymbole);
    InitialiserOptionDossier(OptionDossier, TSoft::PN_ZV);
    EnregistrerOptionsPN();
    EcrireOptionDossier();
    // The dialog's own copies must follow; otherwise a later OK would write the former options
    // back. personalMm_ is derived from options_, so it comes second, and load() shows both.
    options_ = OptionSymbole;
    personalMm_ = personalMillimetres(options_);
    load();
    folders_.refresh();
    emit frame_.files().recent().changed();
}

void TDlgOption::resetAllPrograms()
{
    // Listed once, so the files deleted are exactly those the user was shown.
    const QStringList files = suiteSettingsFiles();
    if (!confirmDeletingSettings(files))
        return;
    // Called before the files go and before the frame closes: settings saved on the way out would
    // bring them back.
    frame_.keepSettingsDeleted();
    for (const QString& file : files)
        QFile::remove(file);
    // Leaves through reject() so that apply(), which saves the options, does not run and create
    // the file again.
    reject();
    // Queued, so the frame closes from the event loop after this handler has returned, not from
    // within it.
    QMetaObject::invokeMethod(&frame_, &QWidget::close, Qt::QueuedConnection);
}

// Everything is completed in options_ before the global copy is replaced, so OptionSymbole and the
// saved file receive the same final values.
void TDlgOption::apply()
{
    options_.AGPerso = {personalMm_[0] * unitsPerMillimetre, personalMm_[1] * unitsPerMillimetre};
    // The paper look needs a white background, so it overrides the colour chosen on the colour
    // page.
    if (options_.GrillePapierMM)
        options_.Couleur[ColorRole::background] = clWhite;
    CompleterPolice(options_.Police_User);
    CompleterPolice(options_.Police_Broche);
    setPoliceParDefaut(options_.Police_User);
    OptionSymbole = options_;
    EnregistrerOptionsPN();
}

void MenuOption(TMDI& frame)
{
    // Copied before the dialog runs, because OK overwrites OptionSymbole. It serves to rebuild the
    // snap list only when a personal value has really changed.
    const TAccroPerso personal = OptionSymbole.AGPerso;
    if (!TDlgOption(frame).run())
        return;
    emit frame.optionsChanged();
    if (!(OptionSymbole.AGPerso == personal))
        frame.rebuildSnapList();
}

} // namespace quimbel::plenor
