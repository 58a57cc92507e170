/*
 * Supplies the command descriptions of the symbol editor as one sequence. The rows of
 * editorCommandRows are joined with those of ownCommands the first time commandSpecs is called.
 * The rows only describe: what a command does is attached elsewhere through its Cmd value, as
 * bindBackgroundPictureCommand does for Cmd::BackgroundImage. Adding a command therefore takes
 * both a row and a binding under the same value.
 */
#include "symbol_editor/commands/command_specs.h"

#include "core/editor/commands/editor_command_rows.h"
#include "core/editor/commands/join_commands.h"
#include "symbol_editor/commands/command_tags.h"
#include "symbol_editor/commands/symbol_modes.h"

#include <vector>

namespace quimbel::plenor {

namespace {

using enum TMode;

// Each row gives the Cmd value and the label, then optionally an icon name, a shortcut and a mode,
// matched by position alone. A field left out at the end takes its default, but one skipped in the
// middle needs nullptr: Cmd::ReplacePinNames has no icon and writes nullptr before "F1", and
// Cmd::Hand has no shortcut and writes nullptr before mMain. In labels a single ampersand marks
// the access key and a doubled one stands for a real ampersand, as in Cmd::SizeAndColour. No Cmd
// value, shortcut or mode occurs twice in this table, while icons may repeat.
constexpr CommandSpec ownCommands[] = {
    {Cmd::Open, "&Ouvrir", "document-open", "Ctrl+O"},
    {Cmd::ImportCad, "Importer  [ DXF / DWG ]", "document-import"},
    {Cmd::Rename, "Renommer...", "edit-rename"},
    {Cmd::CloseAll, "Fermer tous"},
    {Cmd::NewFolder, "Nouveau dossier...", "folder-new"},
    {Cmd::Quit, "&Quitter", "application-exit", "Ctrl+Q"},

    {Cmd::CutPart, "Couper une partie", "edit-cut", "Ctrl+X", mMenuCouperBloc},
    {Cmd::CopyPart, "Copier une partie", "edit-copy", "Ctrl+C", mMenuCopierBloc},
    {Cmd::PastePart, "Coller la partie", "edit-paste", "Ctrl+V", mMenuCollerBloc},
    {Cmd::DelimitSymbol, "Délimiter un nouveau symbole", "select-rectangular", nullptr,
     mMenuDelimiterSymbole},
    {Cmd::BackgroundImage, "Image d'arrière-plan...", "view-preview"},
    {Cmd::SvgImage, "Image SVG", "insert-image"},
    {Cmd::SizeAndPosition, "Taille et position ( Aperçu direct )...", "transform-scale"},

    {Cmd::Rotate90, "De 90 degrés", "object-rotate-right"},
    {Cmd::RotateOther, "Autre valeur..."},
    {Cmd::MirrorHorizontal, "Retourner ( Miroir horizontal )", "object-flip-horizontal"},
    {Cmd::MirrorVertical, "Retourner ( Miroir vertical )", "object-flip-vertical"},
    {Cmd::SizeAndColour, "Modifier la taille && la couleur...", "color-management"},
    {Cmd::AddBackground, "Ajouter un contour fermé ( Fond du symbole )...", "draw-polygon"},
    {Cmd::PlaceSimpleShape, "Placer une forme simple", "shape-rectangle"},
    {Cmd::ConvertMiniDrawings, "Convertir les mini dessins en texte..."},
    {Cmd::EditTexts, "Editer les textes...", "edit-select-text"},
    {Cmd::DeleteOutlines, "Supprimer les &contours"},
    {Cmd::DeletePins, "Supprimer les &broches"},
    {Cmd::DeleteMiniDrawings, "Supprimer les &mini desins"},
    {Cmd::DeleteTexts, "Supprimer les &textes"},
    {Cmd::ReplacePinNames, "Replacer les noms des broches", nullptr, "F1"},
    {Cmd::ReplacePinNumbers, "Replacer les numéros des broches", nullptr, "F2"},
    {Cmd::AlignPinFonts, "Alignez Police Nom/Num. <-> Broche", nullptr, "F3"},
    {Cmd::ObjectList, "Liste des objets", "view-list-tree", "F4"},
    {Cmd::CheckPinPositions, "Vérifier la position des broches", "checkmark"},

    {Cmd::WholeSymbol, "Vue du symbole entier", "zoom-drawing"},
    {Cmd::Hand, "Se déplacer dans le symbole", "transform-browse", nullptr, mMain},
    {Cmd::ToggleRulers, "Afficher / Cacher les règles", "measure"},
    {Cmd::ShowAllBars, "A&fficher toutes les palettes"},
    {Cmd::CustomizeBars, "Personnaliser...", "configure-toolbars"},

    {Cmd::ShowInformation, "Afficher les informations", "documentinfo", "F11"},
    {Cmd::Cascade, "&Cascade", "window-cascade"},
    {Cmd::MinimizeAll, "&Tout réduire"},

    {Cmd::Help, "Aide", "help-contents"},
    {Cmd::InternetResources, "Ressources Internet...", "internet-services"},
    {Cmd::About, "&A propos de...", "help-about"},
    {Cmd::StartZarvel, "Zarvel"},
    {Cmd::StartLurvex, "Lurvex"},
    {Cmd::StartOmbrix, "Ombrix"},

    {Cmd::NewOutline, "Nouveau contour", "draw-line", nullptr, mContourNew},
    {Cmd::NewArc, "Nouvel arc de cercle", "draw-halfcircle3", nullptr, mMoveNewArc},
    {Cmd::NewClosedOutline, "Nouveau contour fermé", "draw-polygon", nullptr, mZoneNew},
    {Cmd::InsertCorner, "Insérer un angle", "node-add", nullptr, mAngleInserer},
    {Cmd::NewCurve, "Nouvelle courbe de Bézier", "shape-curve", nullptr, mCourbeNew},
    {Cmd::NewPin, "Placer une broche", "symbol-pin", nullptr, mBrocheNew},
    {Cmd::NewMiniDrawing, "Placer un mini dessin", "function-block", nullptr, mDessinNew},
    {Cmd::NewText, "Placer un texte", "text-line", nullptr, mTexteNew},
    {Cmd::NewCircle, "Nouveau cercle", "shape-circle", nullptr, mCercleNew},

    {Cmd::SymbolOrigin, "Origine du symbole", "crosshairs", nullptr, mChangerOrigineS},
    {Cmd::ReferenceOrigin, "Origine du repère", "snap-page", nullptr, mChangerOrigineR},
    {Cmd::TableOrigin, "Origine du tableau des références croisées", "table", nullptr,
     mChangerOrigineT},

    {Cmd::Fields, "Définir les champs", "edit-rename", "F5"},
    {Cmd::Characteristics, "Définir les caractéristiques", "document-properties", "F6"},
    {Cmd::EditPins, "Editer les broches", "view-list-details"},
    {Cmd::Gates, "Définir les portes", "view-grid"},
    {Cmd::SorvigParameters, "Paramètres Sorvig", "office-chart-line"},
    {Cmd::CrossReferences, "Références croisées", "link"},

    {Cmd::Move, "Déplacer un objet", "transform-move", nullptr, mDeplacer},
    {Cmd::Delete, "Effacer un objet", "edit-delete", nullptr, mSupprimer},
    {Cmd::Modify, "Modifier un objet", "document-edit", nullptr, mModifier},
    {Cmd::CopyFormat, "Copier la mise en forme", "format-fill-color", nullptr, mCopierMiseEnForme},
    {Cmd::DetectedObjects, "Objets détectés", "view-filter"},
    {Cmd::RenumberPin, "Renuméroter une broche", "format-list-ordered", nullptr, mBrocheNumeroter},

    {Cmd::BlockCopy, "Copier un bloc", "block-copy", nullptr, mBlockCopier},
    {Cmd::BlockMove, "Déplacer un bloc", "block-move", nullptr, mBlockDeplacer},
    {Cmd::BlockDelete, "Supprimer un bloc", "block-delete", nullptr, mBlockSupprimer},
    {Cmd::BlockOpen, "Ouvrir un bloc", "block-open", nullptr, mBlockOuvrir},
    {Cmd::BlockSave, "Sauver un bloc", "block-save", nullptr, mBlockEcrire},
};

} // namespace

// The span refers to storage that lasts until the program ends, so callers may hold on to it
// without copying the rows. Later calls give the same rows at the same address.
std::span<const CommandSpec> commandSpecs()
{
    // Being static, the vector is filled once, on the first call, even when several threads arrive
    // together. As a plain local it would be destroyed on return and leave the span dangling.
    static const std::vector<CommandSpec> all = joinCommands({editorCommandRows<Cmd>, ownCommands});
    return all;
}

} // namespace quimbel::plenor
