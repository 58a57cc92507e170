#include "schematic_editor/frame/menus.h"

#include "schematic_editor/commands/command_tags.h"

namespace quimbel::zarvel {

namespace {

const MenuItem separator;

MenuItem fileMenu()
{
    using enum Cmd;
    return {"&Fichier",
            {New, Open, Save, SaveAs, SaveAll, separator, Close, CloseAll, separator,
             MenuItem("Exporter [ DXF / DWG ]", {ExportFolio, ExportSchematic}), SendByMail,
             separator, SchematicPreferences, PageSetup, PrinterSetup, Print, separator, Quit}};
}

MenuItem editMenu()
{
    using enum Cmd;
    return {"&Edition",
            {Undo, separator, CutPart, CopyPart, PastePart, separator, CopySchematic, CopyFolio,
             PasteImage, PasteText, separator, SearchObject, FindReplace, ClearHighlights,
             separator, BackgroundImage}};
}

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

MenuItem folioMenu()
{
    using enum Cmd;
    const MenuItem titleBlock("Cartouche", {EditTitleBlock, MergeIntoTitleBlock, DeleteTitleBlock});
    return {"F&olio",
            {NewFolio, InsertFolio, DuplicateFolio, CopyFolioFrom, MergeSchematics, separator,
             RenameFolios, SortFolios, EraseFolios, DeleteFolios, separator, GoToFolio,
             ZoomAllFolios, separator, titleBlock, FrameMarks, BackgroundSymbols,
             BackgroundDrawing}};
}

MenuItem viewMenu()
{
    using enum Cmd;
    const MenuItem palettes("Afficher la palette", {ShowFolios, ShowSymbols, ShowCrossReferences,
                                                    ShowExplorer, ShowPalette2, ShowPalette3});
    return {"&Affichage",
            {WholeFolio, WholeDrawing, PreviousView, Refresh, Rulers, separator, palettes,
             ShowAllBars, ResetBars, CustomizeBars}};
}

MenuItem windowMenu()
{
    using enum Cmd;
    return {"Fe&nêtre",
            {Cascade, TileVertically, TileHorizontally, ArrangeIcons, MinimizeAll, separator,
             ShowJournal}};
}

MenuItem toolsMenu()
{
    using enum Cmd;
    return {"&Outils",
            {Options, UpdateLibraries, ConfigureLibraries, separator, StartPlenor, StartOmbrix,
             StartDusquel, StartMokran, StartBravik, StartTessup, separator, Help,
             InternetResources, About}};
}

std::vector<std::vector<MenuItem>> topBars()
{
    using enum Cmd;
    return {
        {
            {"Fichier", {New, Open, Save, Print}},
            {"Edition", {Undo, CutPart, CopyPart, PastePart}},
            {"Action", {Escape, Move, Modify, Delete, CopyFormat}},
            {"Bloc", {CopyBlock, MoveBlock, DeleteBlock, SaveBlock, OpenBlock}},
            {"Ecran", {Hand, ZoomZone, PreviousView, WholeDrawing, WholeFolio}},
            {"Information", {Inquire, SchematicInformation, SearchObject}},
            {"Accrochage", {}},
        },
        {
            {"Folio", {NewFolio, GoToFolio}},
            {"1-Symbole 1", {}},
            {"Divers", {Refresh, Rulers, Origin}},
            {"Optimisation", {RenumberSymbols, AutomaticCrossReferences, ObjectList, RulesCheck}},
            {"Outils", {Options, ShowJournal, Help}},
        },
        {{"2-Symbole 2", {}}},
        {{"3-Symbole 3", {}}},
    };
}

std::vector<MenuItem> sideBars()
{
    using enum Cmd;
    return {
        {"Nouveau",
         {PlaceSymbol, SearchSymbol, DefineSymbol, separator, Wire, Wires, ConductorTypes, Junction,
          WireNumber, FolioReference, SplitWire, separator, Cable, CableEntry, DrawCableDefinition,
          PlaceCableDefinition}},
        {"Dessin",
         {Text, TextZone, Note, Table, Image, separator, Line, Rectangle, RoundedRectangle, Circle,
          Curve, separator, FunctionBlock, VoltageArrow, CurrentArrow, LineStyle}},
    };
}

QStringList barsHiddenAtFirst()
{
    return {"2-Symbole 2", "3-Symbole 3", "Optimisation", "Outils"};
}

} // namespace

std::vector<MenuItem> mainMenu()
{
    return {fileMenu(), editMenu(),   optimisationMenu(), folioMenu(),
            viewMenu(), windowMenu(), toolsMenu()};
}

BarLayout barLayout()
{
    return {topBars(), sideBars(), barsHiddenAtFirst()};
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
