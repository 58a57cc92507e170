/*
 * Supplies the cabinet editor's command table by joining three sets of rows: two shared templates,
 * instantiated for this editor's Cmd, and the editor's own. A row gives the tag, the text, then an
 * icon name, a shortcut and a mode. Trailing fields may be left off, while {} skips one in the
 * middle: CopyCabinet has no icon but keeps Ctrl+W, and Hand has an icon and a mode but no
 * shortcut. In the texts, && is Qt's way to show a single &.
 */
#include "cabinet_editor/commands/command_specs.h"

#include "cabinet_editor/commands/command_tags.h"
#include "cabinet_editor/window/cabinet_modes.h"
#include "core/editor/commands/editor_command_rows.h"
#include "core/editor/commands/folio_editor_command_rows.h"
#include "core/editor/commands/join_commands.h"

#include <vector>

namespace quimbel::mokran {

namespace {

// Punctuation keys are those of a French keyboard.
constexpr CommandSpec ownCommands[] = {
    {Cmd::ExportCabinet, "L'armoire entière...", "document-export"},

    {Cmd::CopyCabinet, "Copier l'armoire entière", {}, "Ctrl+W"},
    {Cmd::BackgroundImage, "Image d'arrière-plan...", "view-preview"},

    {Cmd::MarkersAndLabels, "Repère && Etiquette..."},
    {Cmd::ModifyAndExport, "Modifier && Exporter l'armoire", "tools-wizard", "F5"},
    {Cmd::EditAllTexts, "Editer les textes && Zones de texte", "edit-select-text"},
    {Cmd::Translate, "Traduire l'armoire ( IA )"},

    {Cmd::MergeCabinets, "Fusionner des armoires...", {}, "Ctrl+Alt+Num+/"},
    {Cmd::CabinetPreferences, "Préférences de l'armoire...", "configure_project"},
    {Cmd::MountingPlate, "Support..."},
    {Cmd::BackgroundSymbols, "Symboles Supports..."},

    {Cmd::WholeCabinet, "Vue de l'armoire entière", "zoom-drawing"},
    {Cmd::Hand, "Se déplacer dans l'armoire", "transform-browse", {}, TMode::mMain},

    {Cmd::SearchSymbol, "Chercher un symbole", "edit-find"},
    {Cmd::DefineSymbol, "Définir && Placer un symbole", "symbol-pin", "Ctrl+Alt+M"},
    {Cmd::Rail, "Définir et placer un rail", "mk-rail", "Ctrl+Alt+O", CabinetMode::mRailNew},
    {Cmd::Duct, "Définir et placer une goulotte", "mk-duct", "Ctrl+Alt+P",
     CabinetMode::mGoulotteNew},
    {Cmd::ReservedZone, "Placer une zone de réserve", "mk-reserved-zone", "Ctrl+Alt+Q",
     CabinetMode::mZoneReserveNew},

    {Cmd::Arrow, "Placer une flèche, une double flèche ou une cotation", "voltage-arrow",
     "Ctrl+Alt+8", CabinetMode::mNewDat_Fle},
    {Cmd::Dimension, "Placer une cotation", "current-arrow", "Ctrl+Alt+Num+-",
     CabinetMode::mNewDat_Cot},
    {Cmd::Curve, "Placer une courbe de Bézier", "shape-curve", "Ctrl+Alt+E", TMode::mNewDCourbe},

    {Cmd::CabinetInformation, "Informations sur l'armoire", "documentinfo"},

    {Cmd::ShowEquipmentList, "Liste du matériel importé", {}, "F11"},
};

} // namespace

std::span<const CommandSpec> commandSpecs()
{
    // Joined once, at the first call; later calls view the same vector. It must stay static,
    // because the span returned owns nothing and would dangle if the vector ended with the call.
    static const std::vector<CommandSpec> all =
        joinCommands({editorCommandRows<Cmd>, folioEditorCommandRows<Cmd>, ownCommands});
    return all;
}

} // namespace quimbel::mokran
