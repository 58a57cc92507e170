#include "cabinet_editor/frame/menus.h"

#include "cabinet_editor/commands/command_tags.h"

namespace quimbel::mokran {

namespace {

const MenuItem separator;

MenuItem fileMenu()
{
    using enum Cmd;
    return {"&Fichier",
            {New, Open, Save, SaveAs, SaveAll, separator, Close, CloseAll, separator,
             MenuItem("Exporter [ DXF / DWG ]", {ExportFolio, ExportCabinet}), SendByMail,
             separator, CabinetPreferences, PageSetup, PrinterSetup, Print, separator, Quit}};
}

MenuItem editMenu()
{
    using enum Cmd;
    return {"&Edition",
            {Undo, separator, CutPart, CopyPart, PastePart, separator, CopyCabinet, CopyFolio,
             PasteImage, PasteText, separator, SearchObject, FindReplace, ClearHighlights,
             separator, BackgroundImage}};
}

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

MenuItem folioMenu()
{
    using enum Cmd;
    const MenuItem titleBlock("Cartouche", {EditTitleBlock, MergeIntoTitleBlock, DeleteTitleBlock});
    return {"F&olio",
            {NewFolio, InsertFolio, DuplicateFolio, CopyFolioFrom, MergeCabinets, separator,
             RenameFolios, SortFolios, EraseFolios, DeleteFolios, separator, GoToFolio,
             ZoomAllFolios, separator, titleBlock, FrameMarks, MountingPlate, BackgroundSymbols,
             BackgroundDrawing}};
}

MenuItem viewMenu()
{
    using enum Cmd;
    const MenuItem palettes("Afficher la palette", {ShowFolios, ShowSymbols, ShowEquipmentList,
                                                    ShowExplorer, ShowPalette2, ShowPalette3});
    return {"&Affichage",
            {WholeFolio, WholeCabinet, PreviousView, Refresh, Rulers, separator, palettes,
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
             StartDusquel, StartTessup, separator, Help, InternetResources, About}};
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
            {"Ecran", {Hand, ZoomZone, PreviousView, WholeCabinet, WholeFolio}},
            {"Information", {Inquire, CabinetInformation, SearchObject}},
            {"Accrochage", {}},
        },
        {
            {"Folio", {NewFolio, GoToFolio}},
            {"1-Symbole 1", {}},
            {"Divers", {Refresh, Rulers, Origin}},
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
        {"Nouveau", {PlaceSymbol, SearchSymbol, DefineSymbol, separator, Rail, Duct, ReservedZone}},
        {"Dessin",
         {Text, TextZone, Note, Table, Image, separator, Line, Rectangle, RoundedRectangle, Circle,
          Curve, separator, FunctionBlock, Arrow, Dimension, LineStyle}},
    };
}

QStringList barsHiddenAtFirst()
{
    return {"2-Symbole 2", "3-Symbole 3", "Outils"};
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

} // namespace quimbel::mokran
