/*
 * Fills the pages of the options dialog. Each builder takes a form and an options record, adds
 * controls and binds them to fields of that record, so the record has to outlive the page.
 * Controls that depend on a check box or a choice are tied to it here, which disables them without
 * touching the stored value. Some captions come from programProfile(), as the programs word them
 * apart. The builders do not depend on one another, except that addOpeningOptions() calls the two
 * helpers for zoom and snap.
 */
#include "core/editor/dialogs/options/option_groups.h"
#include "core/editor/frame/association_check.h"

#include "core/editor/view/snap_table.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/character_sets.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QDateTime>
#include <QFontDatabase>

namespace quimbel {

namespace {

/// For the options that count their choices from 1.
Choices countedFromOne(const QStringList& captions)
{
    Choices choices;
    // Three captions get the values 1, 2 and 3. A plain list of captions counts from 0 instead, so
    // swapping one form for the other would shift stored choices by one.
    for (int number = 1; const QString& caption : captions)
        choices.items.emplace_back(number++, caption);
    return choices;
}

// The three radio buttons share start.ModeZoom with the values 1, 2 and 3, although the first sits
// in a row of its own beside the zoom list. That list is enabled for mode 1, the fixed zoom.
void addOpeningZoom(const Form& group, TOptionDemarre& start)
{
    QStringList zooms;
    // The captions follow zoomSteps entry by entry, so a change in the order of that table also
    // changes what a place in the list means.
    for (const double zoom : zoomSteps)
        zooms << "x " + ReelEnTexte(1, zoom);
    const Form row = group.row();
    const auto fixed = row.radio("ZoomFixe", tr("Zoom")).bind(start.ModeZoom, 1);
    row.combo("Zoom", {}, zooms).bind(start.Zoom).enabledBy(fixed);
    row.stretch();
    group.radio("ZoomFermeture", programProfile().wordings.closingZoom).bind(start.ModeZoom, 2);
    group.radio("ZoomFolio", tr("Zoom \" Vue du folio entier \" ( Pour tous les folios )"))
        .bind(start.ModeZoom, 3);
}

void addOpeningSnap(const Form& row, TOptionDemarre& start, const SnapTable& snaps)
{
    QStringList steps;
    // Lengths are in hundredths of a millimetre: a step of 500 is shown as 5 mm. The entries keep
    // the order of snaps.steps.
    for (const SnapStep& step : snaps.steps)
        steps << ReelEnTexte(2, step.length / 100) + tr(" mm");
    row.combo("Accro", {}, steps).bind(start.Accro);
    row.check("AccroDuFichier", programProfile().wordings.fileSnapFirst).bind(start.AccroDuFichier);
    row.stretch();
}

} // namespace

// The page gathers fields from two levels: general ones directly in the options, and those about
// symbols in options.Symbole.
void addSymbolPreferences(const Form& page, EditorOptions& options)
{
    const Form general = page.group(tr("Divers"));
    general.check("ConfirmerDelete", tr("Confirmer avant suppression d'un objet"))
        .bind(options.ConfirmerDelete);
    general.check("PopupAction", tr("Afficher le menu flottant Action avec le bouton droit"))
        .bind(options.PopupAction);

    TOptionSymbole& symbol = options.Symbole;
    const Form symbols = page.group(tr("Symbole"));
    symbols.check("Juxta", tr("Interdire la juxtaposition des symboles")).bind(symbol.Juxta);
    symbols.check("DetecterQueContours", tr("Détecter les symboles sur les contours uniquement"))
        .bind(symbol.DetecterQueContours);

    const Form placing = page.group(tr("Lors de la pose"));
    placing.check("ModifierNow", tr("Modifier dès le placement")).bind(symbol.ModifierNow);
    placing.check("ModifierUn", tr("Terminer la pose après le 1er symbole"))
        .bind(symbol.ModifierUn);
    // The caption depends on the running program, while the field behind it is the same.
    placing.check("BorneDouble", programProfile().wordings.twinTerminals).bind(symbol.BorneDouble);

    page.group(tr("Editeur de texte"))
        .file("Editeur", {}, {.filter = tr("Programme|*")})
        .bind(options.Editeur);
}

void addBlockCopyOptions(const Form& page, EditorOptions& options)
{
    TOptionCopieBloc& copy = options.CopieBloc;
    const Form group = page.group(tr("Copie de bloc"));
    // A unique name is offered as a refinement of counting, so the next box is enabled while this
    // one is checked.
    const auto counted =
        group.check("Nom_Inc", tr("Incrémenter les noms des symboles")).bind(copy.Nom_Inc);
    group.check("Nom_Unique", tr("Garantir un nom unique pour les symboles copiés"))
        .bind(copy.Nom_Unique)
        .enabledBy(counted);
    group.check("ExclureRefC", tr("Supprimer les réf. croisées")).bind(copy.ExclureRefC);
    group.check("ExclurerRenvoiF", tr("Exclure les renvois de folio")).bind(copy.ExclurerRenvoiF);
    // The stored values are 1 to keep the numbers, 2 to leave them out and 3 to put them in
    // parentheses.
    group
        .combo("GestionNumero", tr("Gestion des numéros"),
               countedFromOne({tr("Conserver"), tr("Exclure"), tr("Mettre entre parenthèses")}))
        .bind(copy.GestionNumero);

    // This choice is shown with the block copy options but belongs to options.Symbole, not to
    // `copy`. Its values also count from 1, so 3 means as designed.
    const Form link = page.group(tr("A la définition d'une ref. croisée"));
    link.label(tr("Visibilité du champ 2 de l'esclave:"));
    link.radios("RefC_Champ2", {},
                countedFromOne({tr("Forcer à visible"), tr("Forcer à invisible"),
                                tr("Comme à la conception")}))
        .bind(options.Symbole.RefC_Champ2);
}

void addGridOptions(const Form& group, EditorOptions& options)
{
    TOptionGrille& grid = options.Afficher.Grille;
    group.check("GrillePoint", tr("Afficher en dernier")).bind(grid.Point);
    group.check("GrilleLigne", tr("Quadrillage ( Lignes )")).bind(grid.Ligne);
    // Coefficient and shape are enabled while the points grow with the zoom; the two boxes above
    // do not depend on it.
    const auto zoom = group.check("GrilleZoom", tr("Agrandir les points de la grille avec le zoom"))
                          .bind(grid.Zoom);
    group
        .number("GrilleCoef", tr("Coefficient"), {.min = 0.1, .max = 5, .step = 0.1, .decimals = 2})
        .bind(grid.Coef)
        .enabledBy(zoom);
    // The shapes are a plain list, so they count from 0: round, X, plus.
    group.combo("GrilleForme", tr("Forme"), {tr("Ronde"), tr("Croix X"), tr("Plus +")})
        .bind(grid.Forme)
        .enabledBy(zoom);
}

void addPreviewHintOptions(const Form& page, EditorOptions& options)
{
    // `name` serves twice, for the check box and, with "Taille" added, for the size, as in
    // "ToolFol" and "ToolFolTaille". It has to differ between the groups so that their controls
    // can be told apart.
    const auto add = [&](const QString& name, const QString& title, const QString& caption,
                         TOptionApercuHint& hint) {
        const Form row = page.group(title).row();
        const auto shown = row.check(name, caption).bind(hint.Visible);
        row.stretch();
        // The size runs from 100 to 1000 pixels in steps of 10, and can be set while the preview
        // is shown.
        row.number(name + "Taille", tr("Taille"),
                   {.min = 100, .max = 1000, .step = 10, .unit = tr("pixels")})
            .bind(hint.Taille)
            .enabledBy(shown);
    };
    add("ToolFol", tr("Palette Folios"), tr("Afficher l'aperçu du folio"),
        options.ApercuHint.ToolFol);
    add("ToolSym", tr("Palette Symboles"), tr("Afficher l'aperçu du symbole"),
        options.ApercuHint.ToolSym);
    add("ToolRef", tr("Palette Réf. croisées"), tr("Afficher l'aperçu du symbole"),
        options.ApercuHint.ToolRef);
}

void addDateOption(const Form& group, TOptionDossier& suite)
{
    const Form row = group.row(tr("Format"));
    const auto format = row.text("FormatDate", {}, {.width = 16}).bind(suite.FormatDate);
    QLabel* sample = row.label({}, Tone::muted).named("ExempleDate");
    row.stretch();
    // Captures copies of the handles, since the handler runs long after this function has
    // returned. The sample uses the present time at each call, so it moves on with the clock when
    // the format is edited.
    const auto showSample = [=] {
        sample->setText(formatDateTime(format->text(), QDateTime::currentDateTime()));
    };
    format.onChange(showSample);
    // onChange() reports later edits, so this first call is what gives the label its text when the
    // page opens.
    showSample();
}

// `snaps` gives the steps on offer and `association` goes into the caption of the check at start.
// Both are used while the page is built and not kept.
void addOpeningOptions(const Form& page, EditorOptions& options, const SnapTable& snaps,
                       const QString& association)
{
    page.note(tr("Ouvrir et créer les fichiers avec les paramètres suivants"));
    // The zoom above the snap and the rulers: beside them, it overflows a small screen.
    addOpeningZoom(page.group(tr("Zoom")), options.Demarre);
    // Snap and rulers share one row, each in its own group; the snap controls sit in a further row
    // inside theirs.
    const Form view = page.row();
    addOpeningSnap(view.group(tr("Accrochage")).row(), options.Demarre, snaps);
    view.group(tr("Règles")).check("Regle", tr("Afficher les règles")).bind(options.Regle);

    const Form start = page.group(tr("Au lancement du logiciel"));
    const Form link = start.row();
    link.check("VerifierEXT",
               tr("Vérifier l'association Extension / Application ( %1 )").arg(association))
        .bind(options.Demarre.VerifierEXT);
    // The button stores nothing: it starts the other program at once, whether or not the dialog is
    // later accepted.
    link.button("Kalvet", tr("Kalvet"), startKalvet);
    link.stretch();
    start.check("AfficherApercuMDI", tr("Afficher l'aperçu des derniers fichiers ouverts"))
        .bind(options.AfficherApercuMDI);

    const Form fonts = page.group(tr("Polices absentes")).row();
    // The font list is enabled while replacement is on. It is editable, so a family that is not
    // installed here can be typed as well.
    const auto replace = fonts.check("TjsRemplacer", tr("Remplacer les polices absentes par"))
                             .bind(options.Police_Absente.TjsRemplacer);
    fonts.editableCombo("NewPolice", {}, QFontDatabase::families())
        .bind(options.Police_Absente.NewPolice)
        .enabledBy(replace);
    fonts.stretch();
    page.group(tr("Ouverture simultanée"))
        .check("VerifierOuvertureSimultane",
               tr("Vérifier si le fichier est déjà ouvert ( par un autre utilisateur )"))
        .bind(options.VerifierOuvertureSimultane);
}

void addMouseOptions(const Form& page, EditorOptions& options)
{
    // The position of the screen zoom among the three wheel actions below, which count from 0. It
    // has to follow if the captions are reordered, or the zoom factor would be enabled for the
    // wrong action.
    constexpr int wheelZooms = 1;
    TOptionSouris& mouse = options.Souris;
    const auto wheel = page.group(tr("Utilisation de la roulette de la souris"))
                           .radios("ActionWheel", {},
                                   {tr("Aucune"), tr("Réglage du zoom écran"),
                                    tr("Défilement horizontal et vertical")},
                                   Qt::Horizontal)
                           .bind(mouse.ActionWheel);
    // The doubled ampersand shows a single one; alone, it would mark the next character as a
    // shortcut.
    const Form zoom = page.group(tr("Zoom ( Roulette && touches +/- )"));
    // The factor goes from 0.1 to 10 in steps of 0.1, and its default is read from a fresh
    // TOptionSouris, so the record stays the one place that defines it.
    const auto factor = zoom.number("KZoom", tr("Facteur de zoom"),
                                    {.min = 0.1,
                                     .max = 10,
                                     .step = 0.1,
                                     .decimals = 2,
                                     .defaultValue = TOptionSouris().KZoom})
                            .bind(mouse.KZoom);
    // Tested by value and not by a check box, as three choices share the field. The two boxes
    // below stay enabled for all of them.
    enableIf([wheel] { return wheel->value() == wheelZooms; }, {wheel}, {factor});
    zoom.check("ZoomSurCurseur", tr("Centrer sur le curseur de la souris"))
        .bind(mouse.ZoomSurCurseur);
    zoom.check("ZoomFenetre", tr("Respecter les proportions de la fenêtre durant le tracé"))
        .bind(mouse.ZoomFenetre);

    const Form warning = page.group(tr("Avertissement"));
    // This box enables the choice of the zone and the red background. Keeping the position after
    // release does not depend on it.
    const auto warn =
        warning.check("Avertir", tr("Avertir si le curseur est en dehors de")).bind(mouse.Avertir);
    warning
        .radios("ActionAvertir", {},
                {tr("De la feuille"), tr("Des marges imprimantes"), tr("Du cadre repère")},
                Qt::Horizontal)
        .bind(mouse.ActionAvertir)
        .enabledBy(warn);
    warning.check("Rouge", tr("Afficher la position sur fond rouge"))
        .bind(mouse.Rouge)
        .enabledBy(warn);
    warning.check("Relacher", tr("Rester afficher au relachement")).bind(mouse.Relacher);

    // Two groups side by side, one per button, each with a single box bound to the same mouse
    // record.
    const Form buttons = page.row();
    buttons.group(tr("Menu Bouton droit"))
        .check("ClicSourisDeplacer", programProfile().wordings.wheelClickPans)
        .bind(mouse.ClicSourisDeplacer);
    buttons.group(tr("Double clic"))
        .check("DCModifier", tr("Double clic = Modifier"))
        .bind(mouse.DCModifier);
}

// The options cover copying to the clipboard as well as exported files, as the note at the top
// tells the user. They all live in options.Edition, except the background colour.
void addExportOptions(const Form& page, EditorOptions& options)
{
    using enum TNiveauGris;
    TOptionEdition& copy = options.Edition;
    page.note(tr("Lors de l'utilisation:\n- Des menus Edition | Copier et Edition | Couper\n"
                 "- De la création de fichier WMF, EMF et DXF"));
    page.check("Confirmer", tr("Confirmer les opérations de copie")).bind(copy.Confirmer);
    page.check("Surbrillance",
               tr("Laisser les éléments copiés en surbrilance ( > Rafraichissement )"))
        .bind(copy.Surbrillance);
    // Each caption is paired with its enum value, so the buttons can be reordered without changing
    // what is stored.
    page.group(tr("Couleur"))
        .radios("NiveauGris", {},
                {{ngColor, tr("Exporter en couleur")},
                 {ngNB, tr("Exporter en Noir && Blanc")},
                 {ngNG, tr("Exporter en niveau de gris")}},
                Qt::Horizontal)
        .bind(copy.NiveauGris);

    const Form advanced = page.group(tr("Avancé"));
    advanced.check("CarreBr", tr("Dessiner l'extrémité carrée des broches")).bind(copy.CarreBr);
    // A factor of 1, the least and the default, leaves line widths as they are; 2 would double
    // them.
    advanced
        .number("CoefMulTrait", tr("Multiplier l'épaisseur des traits par"),
                {.min = 1, .max = 5, .step = 0.1, .decimals = 2, .defaultValue = 1})
        .bind(copy.CoefMulTrait);

    const Form files = page.group(tr("Exportation"), 2);
    files.check("ExportWMF", tr("Créer un fichier au format WMF")).bind(copy.ExportWMF);
    files.check("ExportCadre", tr("Inclure les cadres repères du folio")).bind(copy.ExportCadre);
    files.check("ExportEMF", tr("Créer un fichier au format EMF")).bind(copy.ExportEMF);
    files.check("ExportForcerCAP", tr("Forcer ( Rectangle )")).bind(copy.ExportForcerCAP);
    // The same SharedColor gives the control its name, through colorIndex(), and the bound colour,
    // through colorOf(). Change both together, or the name would point to another colour than the
    // one edited.
    page.group(tr("Arrière plan"))
        .color("Couleur" + QString::number(colorIndex(SharedColor::exportBackground)),
               tr("Couleur"))
        .bind(colorOf(options.Couleur, SharedColor::exportBackground));
}

// Returns the indented form under the box for another folder. It is left empty here for the caller
// to fill, and whatever is added to it is enabled together with that box.
Form addBackupOptions(const Form& page, EditorOptions& options)
{
    // A record with its built-in values, which supplies the defaults of the number fields below;
    // the user's own values are in `backup`.
    const TOptionBak usual;
    TOptionBak& backup = options.Bak;
    const Form automatic = page.group(tr("Sauvegarde automatique"));
    const Form period = automatic.row();
    // Both the interval, 1 to 60 minutes, and the confirmation have a meaning for automatic saving
    // alone, so they follow this box.
    const auto autosave =
        period.check("Auto", tr("Sauvegarder automatiquement toutes les")).bind(backup.Auto);
    period
        .number("Minute", {},
                {.min = 1, .max = 60, .unit = tr("minutes"), .defaultValue = usual.Minute})
        .bind(backup.Minute)
        .enabledBy(autosave);
    period.stretch();
    automatic.check("SAuto", tr("Confirmer l'enregistrement du fichier"))
        .bind(backup.SAuto)
        .enabledBy(autosave);

    const Form copies = page.group(tr("Copies de sauvegarde"));
    const auto several =
        copies.check("Creer", tr("Créer plusieurs fichiers de sauvegarde BAK")).bind(backup.Creer);
    // The number of files, 1 to 20, is indented under its box and disabled with it.
    copies.indented()
        .number("Nombre", tr("Nb de fichiers BAK"),
                {.min = 1, .max = 20, .defaultValue = usual.Nombre})
        .bind(backup.Nombre)
        .enabledBy(several);
    const auto elsewhere = copies.check("UseAutreDir", tr("Sauvegarder dans un autre dossier"))
                               .bind(backup.UseAutreDir);
    const Form folder = copies.indented();
    // Disabling the container also disables its children, including those that the caller adds
    // after this function has returned.
    enableWhen(elsewhere, folder.widget());
    copies.check("UnParJour", tr("Sauvegarder une copie par jour")).bind(backup.UnParJour);

    // Undo levels have no box to switch them off: the range is 5 to 15.
    page.group(tr("Annulation ( Commande Annuler la dernière action )"))
        .number("NbAnnul", tr("Nb de niveaux d'annulation"),
                {.min = 5, .max = 15, .defaultValue = usual.NbAnnul})
        .bind(backup.NbAnnul);
    return folder;
}

// The choices on this page count from 1, through countedFromOne(), so 1 is the first method in
// each list.
void addPrintingMethods(const Form& page, EditorOptions& options)
{
    TOptionImpression& printing = options.Impression;
    page.group(tr("Broches des symboles"))
        .check("NePasEpaissir",
               tr("Ne pas épaissir les broches prioritaires ( matériel connecté via un bornier )"))
        .bind(printing.NePasEpaissirBrochePrioritaire);
    // The list is bound although it is disabled, so the stored method is shown but cannot be
    // changed here. The tooltip tells the user why.
    page.group(tr("Des textes verticaux"))
        .combo("TexteVertical", tr("Méthode d'impression"),
               countedFromOne({tr("1 - Verticale directe"),
                               tr("2 - Surface virtuelle, transfert direct ( SVTD )"),
                               tr("3 - Surface virtuelle, transfert pixel ( SVTP )")}))
        .bind(printing.TexteVertical)
        // Kept for the other programs that read it; every method turns texts alike here.
        .enabled(false)
        .tip(tr("Les textes verticaux sont imprimés de la même façon par les trois méthodes."));

    const Form pictures = page.group(tr("Des images"), 2);
    // Shared by the three formats that offer the same two methods: 1 for Draw, 2 for DIB. The two
    // lists after them have a third choice of their own, so 3 means white instead of transparent
    // for PNG but the reverse for SVG.
    const Choices plain = countedFromOne({tr("Draw"), tr("DIB")});
    pictures.combo("ImageBMP", tr("BMP"), plain).bind(printing.ImageBMP);
    pictures.combo("ImageJPG", tr("JPG"), plain).bind(printing.ImageJPG);
    pictures.combo("ImagePNGnt", tr("PNG"), plain).bind(printing.ImagePNGnt);
    pictures
        .combo("ImagePNGtr", tr("PNG (transparent)"),
               countedFromOne({tr("Direct"), tr("DIB"), tr("Transparent -> Blanc")}))
        .bind(printing.ImagePNGtr);
    pictures
        .combo("ImageSVG", tr("SVG"),
               countedFromOne({tr("Draw"), tr("DIB"), tr("Blanc -> Transparent")}))
        .bind(printing.ImageSVG);
}

// These fields belong to the record shared by the whole suite and not to the editor's options. The
// closing note therefore warns that the page affects the other programs and needs a restart.
void addInternationalOptions(const Form& page, TOptionDossier& suite)
{
    page.note(tr("Gestion des langues étrangères &  Caractères  spéciaux"));
    page.text("Devise", tr("Devise"), {.width = 8}).bind(suite.International.Devise);
    const Form unicode = page.group(tr("Unicode"));
    const auto active =
        unicode.check("Unicode", tr("Activer Unicode")).bind(suite.International.Unicode);
    // The character set can be chosen while Unicode is active. Its entries come from
    // characterSetLabels(), whose order IndexCharSet depends on.
    unicode.combo("IndexCharSet", tr("Jeu de caractères ( Charset )"), characterSetLabels())
        .bind(suite.International.IndexCharSet)
        .enabledBy(active);
    page.group(tr("Information"))
        .note(tr("Cet onglet s'applique à tous les logiciels ( Mokran, Plenor....)\n"
                 "Il faut redémarrer Zarvel pour appliquer les choix de cet onglet"));
}

} // namespace quimbel
