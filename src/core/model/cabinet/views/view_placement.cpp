/*
 * Mounts cabinet views side by side on a rail and writes each step to the journal. PlacerVues
 * lists the sub-folders to search, then takes each entry in turn: viewOf reads its symbol file or
 * falls back on a rectangle, the view is scaled and filled, and position sets it on the rail and
 * returns the x of the next one. The rail's length is adjusted once the loop is over. Option
 * lengths are unscaled hundredths of a millimetre, so they are multiplied by the folio's scale
 * wherever they meet drawn coordinates. Two further functions find the symbols on a rail and add
 * size texts to ducts.
 */
#include "core/model/cabinet/views/view_placement.h"

#include "core/foundation/files/path_resolver.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/identity.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/rail.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/generated/cabinet_view.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"

#include <QDir>

namespace quimbel {

namespace {

constexpr int viewMillimetre = 100;
constexpr int viewLengthDecimals = 2;

QString millimetreText(int value)
{
    return ReelEnTexte(viewLengthDecimals, double(value) / viewMillimetre);
}

QString yesOrNo(bool value)
{
    return value ? tr("oui") : tr("non");
}

} // namespace

void reportSubFolders(const ViewLibraries& libraries, const QStringList& subFolders)
{
    Journal& out = journal();
    out.Titre(tr("Recensement des sous dossiers disponibles"));
    out.SousTitre(tr("Liste des sous dossiers racines de recherche"),
                  tr("( configurés dans Option / Onglet Liste du matériel ): "));
    // The number shown is the folder's place among the four, not a running count: if only the
    // first and third are explored, the journal lists D1 and D3.
    for (std::size_t index = 0; index < libraries.folders.size(); ++index) {
        if (libraries.explored[index])
            out.Texte(QString("D%1: ").arg(index + 1) + libraries.folders[index]);
    }
    out.LigneVide();
    out.SousTitre(tr("Liste des sous dossiers de symboles"),
                  tr("Nombre de sous dossiers trouvés: %1: ").arg(subFolders.size()));
    for (const QString& folder : subFolders)
        out.Texte(folder);
    out.LigneVide();
}

namespace {

void reportSettings(const TArmoire& cabinet, const TRail& rail,
                    const TOptionPlacerVueArmoire& options, double scale, int count)
{
    Journal& out = journal();
    out.LigneVide();
    out.SousTitre(tr("Paramètres du placement"));
    out.Texte(tr("Folio: ") + TexteFolioPublic(cabinet, cabinet.activeFolio()));
    out.Texte(tr("Rail: ") + rail.TexteInfo(1));
    out.Texte(tr("Facteur d'échelle: ") + ReelEnTexte(3, scale));
    out.Texte(tr("Marge droite: ") + millimetreText(options.MargeD) + " mm");
    out.Texte(tr("Marge gauche: ") + millimetreText(options.MargeG) + " mm");
    out.Texte(tr("Espace entre vues: ") + millimetreText(options.EspaceEntreVues) + " mm");
    out.Texte(tr("Placer avec les marges des vues: ") + yesOrNo(options.AvecMarge));
    out.Texte(tr("Centrer la vue ( Position Y ): ") + yesOrNo(options.CentrerPositionY));
    out.Texte(tr("Allonger le rail: ") + yesOrNo(options.AjusterRailAl));
    out.Texte(tr("Raccourcir le rail: ") + yesOrNo(options.AjusterRailRa));
    out.LigneVide();
    out.Titre(tr("Placement des vues"), tr("Nombre de vues à placer: %1").arg(count));
}

/// The view of an entry: its symbol file, or a rectangle of its size; nothing when it has
/// neither, which is reported.
std::optional<TSymbole> viewOf(TMkli& entry, const ViewLibraries& libraries,
                               const ViewIndex& subFolders, bool* fromLibrary)
{
    const QStringList folders(libraries.folders.begin(), libraries.folders.end());
    const TMkli::Lookup lookup = entry.Placement(folders, subFolders);
    Journal& out = journal();
    // Both results lead to a symbol file. If reading it fails, the error is reported and control
    // goes on to the rectangle below, so a bad file does not by itself lose the view.
    if (lookup.result == TErreurPlacement::epOK || lookup.result == TErreurPlacement::epOK_Dvid) {
        try {
            *fromLibrary = true;
            return readSymbolFile(lookup.path);
        } catch (const Error& error) {
            out.Texte(error.message(), clRed);
        }
    }
    *fromLibrary = false;
    // This needs a valid size in the entry; without one there is nothing left to draw, and the
    // caller skips the entry.
    std::optional<TSymbole> rectangle = rectangleView(entry);
    if (!rectangle) {
        const QString invalid = tr("Taille non valide( %1 )").arg(entry.Taille);
        out.Texte(invalid + ": " + tr("symbole non créé et non placé"), clRed, fsBold);
        JournalAvertissement(true, {entry.TexteInfo(1), invalid});
    }
    return rectangle;
}

/// Puts the view at `x` on the rail; gives where the next one goes.
int position(TSymbole& view, int x, const TRail& rail, const TOptionPlacerVueArmoire& options,
             double scale)
{
    // The view has already been scaled, so its box is in drawn units, while its margins and the
    // spacing are not and are scaled here.
    const TTaille box = view.CalculerTaille(true);
    const TMarge& margins = view.VueArmoire.Dimension.Marge;
    const int left = x + (options.AvecMarge ? roundToInt(margins.G * scale) : 0);
    const int halfRail = roundToInt(rail.Dim.Hauteur * scale / 2);
    if (options.CentrerPositionY) {
        // Half the rail less half the box, from the rail's top: with a scale of 1, a rail of
        // height 3500 at Y 1000 and a box 2000 high, the top goes to 1750 and both centres fall on
        // 2750.
        const int top =
            roundToInt(rail.Dim.Hauteur * scale / 2 + rail.Origine.Y - (box.Ymax - box.Ymin) / 2.0);
        view.Deplacer({left - box.Xmin, top - box.Ymin});
    } else {
        // Here the view's own origin lands on the rail's centre line, so a view whose origin is
        // off its middle sits off centre by as much.
        view.Deplacer({left - box.Xmin, rail.Origine.Y + halfRail - view.Origine.Y});
    }
    // Counted from `x`, not from the view's left edge, which is why the left margin is added as
    // well. With a scale of 1, x 0, width 1800, margins 100 left and 50 right and spacing 200, the
    // view spans 100 to 1900 and the next x is 2150.
    int next = x + box.width() + roundToInt(options.EspaceEntreVues * scale);
    if (options.AvecMarge)
        next += roundToInt((margins.D + margins.G) * scale);
    return next;
}

void adjustRail(TRail& rail, const TOptionPlacerVueArmoire& options)
{
    // Kept because the journal gives the length both before and after the change.
    const int initial = rail.Dim.Longueur;
    if (options.AjusterRailAl || options.AjusterRailRa) {
        if (options.Ajustement == TAjustementRail::tarAll)
            rail.Dim.Longueur = initial + options.Rail_Ajustement;
        else if (options.Ajustement == TAjustementRail::tarRac)
            rail.Dim.Longueur = initial - options.Rail_Ajustement;
    }
    // Indexed by the value of Ajustement, so the order must follow that of TAjustementRail.
    const QStringList outcomes{tr("Aucune modification"), tr("Ce rail est rallongé"),
                               tr("Ce rail est raccourci")};
    Journal& out = journal();
    out.SousTitre(tr("Modification du rail"), rail.TexteInfo(1));
    out.Texte(outcomes[int(options.Ajustement)]);
    out.Texte(tr("Longueur initiale: ") + millimetreText(initial) + " mm");
    out.Texte(tr("Longueur finale: ") + millimetreText(rail.Dim.Longueur) + " mm");
}

} // namespace

std::optional<TSymbole> rectangleView(const TMkli& entry)
{
    const std::optional<ProductSize> size = entry.TailleValide();
    if (!size)
        return {};
    TSymbole rectangle;
    // The entry's size is multiplied by 100 to reach model units: a width of 18 becomes 1800.
    ArmoireRectangle(rectangle, roundToInt(size->width * viewMillimetre),
                     roundToInt(size->height * viewMillimetre));
    rectangle.Champ[3].Text = "(" + entry.Taille + ")";
    rectangle.Champ[3].Visible = true;
    return rectangle;
}

void fillView(TSymbole& view, const TMkli& entry, bool fieldVisibility)
{
    view.Champ[1].Text = entry.Champ.T1;
    view.Champ[2].Text = entry.Champ.T2;
    // Without this option the view keeps the visibility its fields already had; only their texts
    // are replaced.
    if (fieldVisibility) {
        view.Champ[1].Visible = entry.Champ.Visible1;
        view.Champ[2].Visible = entry.Champ.Visible2;
    }
    view.VueArmoire.Dimension.Marge = entry.Marge;
}

QStringList viewSubFolders(const ViewLibraries& libraries)
{
    QStringList found;
    for (std::size_t index = 0; index < libraries.folders.size(); ++index) {
        if (!libraries.explored[index] || libraries.folders[index].isEmpty())
            continue;
        const QString root = libraries.folders[index];
        // The resolved path serves only to list the directory. The results keep the root as
        // configured with the name appended directly, so the root has to end with a separator.
        // Names are sorted within each root, and the roots keep their order.
        for (const QString& name :
             QDir(resolvePath(root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            found << root + name;
    }
    return found;
}

void PlacerVues(TArmoire& cabinet, const Selection<TMkli>& entries, TRail& rail,
                const TOptionPlacerVueArmoire& options, const ViewLibraries& libraries)
{
    beginJournalReport(cabinet.FileName, tr("Placer les vues armoires sélectionnées"));
    const QStringList subFolders = viewSubFolders(libraries);
    reportSubFolders(libraries, subFolders);
    const double scale = cabinet.EchelleFolio(cabinet.activeFolio());
    reportSettings(cabinet, rail, options, scale, int(entries.size()));

    Journal& out = journal();
    // The first view starts after what is already mounted and the left margin: from X 5000 with
    // 3000 occupied and a margin of 500, a scale of 0.5 gives 6750.
    int x = rail.Origine.X + roundToInt((options.Rail_EspaceOccupe + options.MargeG) * scale);
    const ViewIndex index(subFolders);
    for (TMkli* entry : entries) {
        out.LigneVide();
        out.Texte(entry->TexteInfo(1), clBlack, fsBold);
        out.Texte(entry->TexteInfo(2));
        bool fromLibrary = false;
        std::optional<TSymbole> view = viewOf(*entry, libraries, index, &fromLibrary);
        // `x` is left as it was, so a skipped entry leaves no gap on the rail.
        if (!view)
            continue;
        view->setFolio(cabinet.activeFolio());
        // Scaling comes before position, which measures the drawn box. Filling also has to come
        // before it, as it supplies the margins that position reads.
        view->Agrandir(scale, true, TDirHV::dirHV);
        fillView(*view, *entry, libraries.fieldVisibility);
        x = position(*view, x, rail, options, scale);
        // The view is moved into the cabinet's list, so from here on only `placed` may be read.
        const TSymbole& placed = cabinet.ListS.push_back(std::move(*view));
        entry->EnPlace = true;
        out.Texte((fromLibrary ? tr("Symbole (extrait de la libraire) placé avec succès: ")
                               : tr("Symbole (rectangulaire) créé avec succès: ")) +
                  TexteInfo_sansGNF(placed, 6));
    }
    // Placing uses the rail's origin and height but not its length, so the length can change
    // afterwards without disturbing the views.
    adjustRail(rail, options);
    endJournalReport();
}

Selection<TSymbole> ChercherSymboleSurRail(TArmoire& cabinet, const TRail& rail)
{
    const double scale = cabinet.EchelleFolio(cabinet.activeFolio());
    return cabinet.ListS.onFolio(
        rail.Folio, [&](const TSymbole& symbol) { return rail.SymboleSurRail(symbol, scale); });
}

void AjouterTexteLongueurGoulotte(TArmoire& cabinet, const TPolice& font, bool thickness,
                                  bool round, TUnite unit, const TSetFolio& folios)
{
    for (const TGoulotte* duct : cabinet.ListG.GarderSelonFolio(folios)) {
        // The selected folios may differ in scale, so each text is made at the scale of its own
        // duct's folio.
        cabinet.ListT.push_back(duct->AjouterTexteLongueur(font, thickness, round, unit,
                                                           cabinet.EchelleFolio(duct->Folio)));
    }
}

} // namespace quimbel
