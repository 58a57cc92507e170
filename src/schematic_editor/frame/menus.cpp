/*
 * Describes what is particular to the schematic editor in its menus and bars, and leaves the rest
 * to the builders shared by the folio editors. menuParts() and barParts() fill in the parts, which
 * mainMenu() and barLayout() turn into full layouts. commandCategories() is drawn from both
 * results, so a change to either part list reaches the customizing dialog too.
 */
#include "schematic_editor/frame/menus.h"

#include "core/editor/frame/folio_editor_bars.h"
#include "core/editor/frame/folio_editor_menus.h"
#include "schematic_editor/commands/command_tags.h"

namespace quimbel::zarvel {

namespace {

// An item without text or command stands for a dividing line, in the menus as well as in the bars.
const MenuItem separator;

// The submenus are made first and then placed among the plain commands, in the order shown to the
// user. The letter after & is the access key: "O&ptimisation" answers to P.
MenuItem optimisationMenu()
{
    using enum Cmd;
    const MenuItem names("&Noms des symboles", {ShowNames, HideNames, RenumberSymbols, NameFonts});
    const MenuItem values("&Valeur des symboles", {ShowValues, HideValues, ValueFonts});
    const MenuItem pins("Numéro des broches", {ShowPinNumbers, HidePinNumbers});
    const MenuItem generate("Générer...",
                            {FolioList, BillOfMaterials, TerminalStrip, TerminalStripReport,
                             WireNumberList, CableBookFromSymbols, CableBookFromDefinitions,
                             InputOutputList, MarkersAndLabels, AutomaticCrossReferences});
    return {"O&ptimisation",
            {names,
             values,
             pins,
             separator,
             NumberingMethod,
             NumberWires,
             DeleteAllNumbers,
             RefreshFolioReferences,
             separator,
             generate,
             ExportTables,
             TransferToMokran,
             separator,
             ObjectList,
             CrossReferenceList,
             RevisionList,
             LinkManager,
             separator,
             RulesCheck,
             ClearRuleMarks,
             separator,
             ModifyAndExport,
             EditAllSymbols,
             EditAllTexts,
             EditAllCables,
             SpreadsheetLinks,
             Translate}};
}

// Designated initializers must follow the order in which FolioMenuParts declares its fields; a
// field left out keeps its default.
FolioMenuParts menuParts()
{
    using enum Cmd;
    return {
        .exportWhole = ExportSchematic,
        .preferences = SchematicPreferences,
        .copyWhole = CopySchematic,
        .optimisation = optimisationMenu(),
        .mergeDocuments = MergeSchematics,
        .folioBackgrounds = {BackgroundSymbols},
        .wholeDocument = WholeDrawing,
        .thirdPalette = ShowCrossReferences,
        .programs = {StartPlenor, StartOmbrix, StartDusquel, StartMokran, StartBravik, StartTessup},
    };
}

// "Optimisation" stands here twice, as the name of a second-row bar and among those hidden at
// first. Rename both together, or the bar is no longer the one hidden.
FolioBarParts barParts()
{
    using enum Cmd;
    return {
        .wholeDocument = WholeDrawing,
        .information = SchematicInformation,
        .secondRowBars = {{"Optimisation",
                           {RenumberSymbols, AutomaticCrossReferences, ObjectList, RulesCheck}}},
        .newObjects = {Wire, Wires, ConductorTypes, Junction, WireNumber, FolioReference, SplitWire,
                       separator, Cable, CableEntry, DrawCableDefinition, PlaceCableDefinition},
        .arrows = {VoltageArrow, CurrentArrow},
        .hiddenAtFirst = {"Optimisation", "Outils"},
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
    return editorCommandCategories(mainMenu(), barLayout());
}

} // namespace quimbel::zarvel
