/*
 * Holds the editor's own command rows and joins them to the rows shared with the other editors,
 * giving one table of captions, icons, keys and modes. A row is positional: command, caption,
 * icon, keys, then mode. An empty {} therefore keeps the place of a value that is left out, as for
 * MergeSchematics, which has keys but no icon. Trailing values may simply be omitted. What a
 * command does is not set here but where its tag is bound, so a new command needs both a row and a
 * binding.
 */
#include "schematic_editor/commands/command_specs.h"

#include "core/editor/commands/editor_command_rows.h"
#include "core/editor/commands/folio_editor_command_rows.h"
#include "core/editor/commands/join_commands.h"
#include "schematic_editor/commands/command_tags.h"
#include "schematic_editor/tools/schematic_modes.h"

#include <vector>

namespace quimbel::zarvel {

namespace {

// Punctuation keys are those of a French keyboard.
constexpr CommandSpec ownCommands[] = {
    {Cmd::ExportSchematic, "Le schéma entier...", "document-export"},
    {Cmd::SchematicPreferences, "Préférences du schéma...", "configure_project"},

    {Cmd::CopySchematic, "Copier le &schéma entier", {}, "Ctrl+W"},
    {Cmd::BackgroundImage, "Image d'arrière plan...", "view-preview"},

    {Cmd::RenumberSymbols, "Re&numéroter", "format-list-ordered"},
    {Cmd::TerminalStrip, "Bornier..."},
    {Cmd::TerminalStripReport, "Borniers ( Rapport d'information )..."},
    {Cmd::WireNumberList, "Liste des numéros..."},
    {Cmd::CableBookFromSymbols, "Carnet de câbles ( Symboles câbles )..."},
    {Cmd::CableBookFromDefinitions, "Carnet de câbles ( Définition )..."},
    {Cmd::MarkersAndLabels, "Repère et étiquette..."},
    {Cmd::InputOutputList, "Entrée / Sortie..."},
    {Cmd::NumberingMethod, "Méthode de numérotation..."},
    {Cmd::NumberWires, "Numéroter le schéma...", "zv-number-all"},
    {Cmd::TransferToMokran, "Transférer vers Mokran..."},
    {Cmd::RulesCheck, "&Vérification VRE", "checkmark"},
    {Cmd::ClearRuleMarks, "&Effacer les erreurs", "edit-clear"},
    {Cmd::ModifyAndExport, "Modifier && Exporter le schéma...", "tools-wizard", "F5"},
    {Cmd::CrossReferenceList, "Liste des références croisées..."},
    {Cmd::AutomaticCrossReferences, "Reférences croisées automatique...", "link"},
    {Cmd::EditAllTexts, "Editer les textes && Zones de texte...", "edit-select-text"},
    {Cmd::SpreadsheetLinks, "Lien XLS des champs et des textes...", "labplot-spreadsheet"},
    {Cmd::EditAllCables, "Editer tous les câbles ( définition )"},
    {Cmd::Translate, "Traduire le schéma ( IA )"},
    {Cmd::RefreshFolioReferences, "Actualiser tous les renvois de folio T/A", "view-refresh"},

    {Cmd::MergeSchematics, "Fusionner des schémas", {}, "Ctrl+Alt+Num+/"},
    {Cmd::BackgroundSymbols, "Symboles d'arrière-plan..."},

    {Cmd::WholeDrawing, "Vue du schéma entier", "zoom-drawing"},
    {Cmd::Hand, "Se déplacer dans le schéma", "transform-browse", {}, TMode::mMain},

    {Cmd::SearchSymbol, "Chercher un symbole", "zv-symbol-search"},
    {Cmd::DefineSymbol, "Définir && Placer un symbole", "zv-symbol-define", "Ctrl+Alt+M"},

    {Cmd::Wire, "Placer un conducteur", "zv-wire", "Ctrl+Alt+O", SchematicMode::m1FilNew},
    {Cmd::Wires, "Placer plusieurs conducteur", "zv-wires", "Ctrl+Alt+P", SchematicMode::mPFilNew},
    {Cmd::ConductorTypes, "Définition des conducteurs", "zv-wire-types", "Ctrl+Alt+Q"},
    {Cmd::Junction, "Placer une jonction", "zv-junction", "Ctrl+Alt+R",
     SchematicMode::mJonctionNew},
    {Cmd::WireNumber, "Placer un numéro", "zv-number", "Ctrl+Alt+S", SchematicMode::mNumeroNew},
    {Cmd::FolioReference, "Placer un renvoi de folio", "zv-folio-reference", "Ctrl+Alt+T",
     SchematicMode::mRenvoiNew},
    {Cmd::Cable, "Placer un câble", "zv-cable", {}, SchematicMode::mCableNew},
    {Cmd::CableEntry, "Placer une entrée de câble", "zv-cable-entry", "Ctrl+Alt+U",
     SchematicMode::mEntreCableNew},
    {Cmd::DrawCableDefinition, "Tracer && Définir un câble", "zv-cable-draw", "Ctrl+Alt+V",
     SchematicMode::mDefCableTracerDefinir},
    {Cmd::PlaceCableDefinition,
     "Définir && Placer un câble",
     "zv-cable-define",
     {},
     SchematicMode::mDefCableDefinirPlacer},

    {Cmd::DeleteAllNumbers, "Supprimer tous les numéros", "zv-number-delete"},
    {Cmd::SplitWire,
     "Couper, scinder, simplifier un conducteur",
     "zv-wire-split",
     {},
     SchematicMode::mScinderConducteur},

    {Cmd::Curve, "Placer une courbe de bézier", "shape-curve", "Ctrl+Alt+E", TMode::mNewDCourbe},
    {Cmd::VoltageArrow, "Placer une tension ou une double flèche", "voltage-arrow", "Ctrl+Alt+8",
     TMode::mNewDat_V},
    {Cmd::CurrentArrow, "Placer un courant", "current-arrow", "Ctrl+Alt+6", TMode::mNewDat_I},

    {Cmd::SchematicInformation, "Informations sur le schéma", "documentinfo"},

    {Cmd::ShowCrossReferences, "Reférences croisées", {}, "F11"},

    {Cmd::StartMokran, "Mokran"},
    {Cmd::StartBravik, "Bravik"},
};

} // namespace

// Returns a view and not a copy: the span points into the static vector below, so callers may keep
// it for as long as the program's statics live. In captions, a single & marks the letter that
// follows as the mnemonic and && shows one ampersand, so "Définir && Placer un câble" reads
// "Définir & Placer un câble".
std::span<const CommandSpec> commandSpecs()
{
    // Built on the first call and then reused, with the language guaranteeing a single
    // initialisation even if threads meet here. It must stay static, since a span into a local
    // vector would dangle on return, and const, since a later insertion could move the rows under
    // spans already handed out. The shared rows are templates instantiated with this editor's Cmd,
    // which lets them name the same tags as ownCommands. They are listed first, the editor's own
    // rows last.
    static const std::vector<CommandSpec> all =
        joinCommands({editorCommandRows<Cmd>, folioEditorCommandRows<Cmd>, ownCommands});
    // The vector converts implicitly to a span over all its rows.
    return all;
}

} // namespace quimbel::zarvel
