/*
 * Describes the menus and tool bars as data for the frame to build. The parts peculiar to cabinets
 * are filled in here, and the shared templates for folio editors, given Cmd as their command type,
 * work them into whole layouts. The command categories are derived from the resulting menu and
 * bars.
 */
#include "cabinet_editor/frame/menus.h"

#include "cabinet_editor/commands/command_tags.h"
#include "core/editor/frame/folio_editor_bars.h"
#include "core/editor/frame/folio_editor_menus.h"

namespace quimbel::mokran {

namespace {

// An item made without title or command; optimisationMenu puts it between groups.
const MenuItem separator;

MenuItem optimisationMenu()
{
    using enum Cmd;
    const MenuItem names("&Noms des symboles", {ShowNames, HideNames, NameFonts});
    const MenuItem values("&Valeur des symboles", {ShowValues, HideValues, ValueFonts});
    const MenuItem pins("Numéro des broches", {ShowPinNumbers, HidePinNumbers});
    const MenuItem generate("Générer...", {FolioList, BillOfMaterials, MarkersAndLabels});
    return {"O&ptimisation",
            {names, values, pins, separator, generate, ExportTables, separator, ObjectList,
             RevisionList, LinkManager, separator, ModifyAndExport, EditAllSymbols, EditAllTexts,
             Translate}};
}

// The fields are named slots of the shared menu, so the slot, not the order written here, tells
// the template what a command is for.
FolioMenuParts menuParts()
{
    using enum Cmd;
    return {
        .exportWhole = ExportCabinet,
        .preferences = CabinetPreferences,
        .copyWhole = CopyCabinet,
        .optimisation = optimisationMenu(),
        .mergeDocuments = MergeCabinets,
        .folioBackgrounds = {MountingPlate, BackgroundSymbols},
        .wholeDocument = WholeCabinet,
        .thirdPalette = ShowEquipmentList,
        .programs = {StartPlenor, StartOmbrix, StartDusquel, StartTessup},
    };
}

FolioBarParts barParts()
{
    using enum Cmd;
    return {
        .wholeDocument = WholeCabinet,
        .information = CabinetInformation,
        .secondRowBars = {},
        .newObjects = {Rail, Duct, ReservedZone},
        .arrows = {Arrow, Dimension},
        .hiddenAtFirst = {"Outils"},
    };
}

} // namespace

std::vector<MenuItem> mainMenu()
{
    return folioEditorMenu<Cmd>(menuParts());
}

BarLayout barLayout()
{
    return folioEditorBars<Cmd>(barParts());
}

QStringList essentialBars()
{
    return editorEssentialBars();
}

std::vector<MenuItem> commandCategories()
{
    // Built from the same two layouts that the frame uses, so no separate list of commands has to
    // be kept in step here.
    return editorCommandCategories(mainMenu(), barLayout());
}

} // namespace quimbel::mokran
