/*
 * Lays out the menu bar, the tool bars and the action pop-up as plain data: each function builds
 * fresh MenuItem values from command tags and returns them, and nothing here runs a command. A
 * title followed by a list makes a group, and a bare Cmd makes one entry. The order in a list is
 * the order of the entries, so moving a tag moves it for whoever builds from the list. An
 * ampersand in a title marks the next letter as the Alt key shortcut, as Qt menus read it.
 */
#include "symbol_editor/frame/menus.h"

#include "symbol_editor/commands/command_tags.h"

namespace quimbel::plenor {

namespace {

// One default-made item, copied into a list wherever a dividing line is wanted.
const MenuItem separator;

MenuItem fileMenu()
{
    using enum Cmd;
    return {"&Fichier",
            {New, Open, ImportCad, Save, SaveAs, Rename, Close, CloseAll, separator, NewFolder,
             separator, Quit}};
}

MenuItem editMenu()
{
    using enum Cmd;
    return {"Edition",
            {Undo, separator, CutPart, CopyPart, PastePart, separator, DelimitSymbol, separator,
             BackgroundImage, SvgImage, SizeAndPosition}};
}

MenuItem optimisationMenu()
{
    using enum Cmd;
    // The rotation entry spells out MenuItem because it is itself a titled group of two commands
    // inside the list, which gives a submenu.
    return {"&Optimisation",
            {MenuItem("Tourner le symbole", {Rotate90, RotateOther}), MirrorHorizontal,
             MirrorVertical, SizeAndColour, AddBackground, PlaceSimpleShape, separator,
             ConvertMiniDrawings, EditTexts, separator, DeleteOutlines, DeletePins,
             DeleteMiniDrawings, DeleteTexts}};
}

MenuItem viewMenu()
{
    using enum Cmd;
    return {"&Affichage",
            {Refresh, WholeSymbol, ToggleRulers, separator, ShowAllBars, ResetBars, separator,
             CustomizeBars}};
}

MenuItem windowMenu()
{
    using enum Cmd;
    return {"Fe&nêtre",
            {ShowInformation, separator, Cascade, TileVertically, TileHorizontally, ArrangeIcons,
             MinimizeAll}};
}

MenuItem toolsMenu()
{
    using enum Cmd;
    return {"&Outils",
            {Options, separator, Help, InternetResources, About, separator, StartZarvel,
             StartLurvex, StartOmbrix}};
}

} // namespace

std::vector<MenuItem> mainMenu()
{
    return {fileMenu(), editMenu(), optimisationMenu(), viewMenu(), windowMenu(), toolsMenu()};
}

// "Accrochage" has an empty list: the bar is declared with no command, yet its title must stand
// here because essentialBars names it.
std::vector<MenuItem> topBars()
{
    using enum Cmd;
    return {
        {"Fichier", {New, Open, Save, Quit, Help}},
        {"Accrochage", {}},
        {"Ecran", {Refresh, ZoomZone, PreviousView, Hand, WholeSymbol}},
        {"Nouveau",
         {NewOutline, NewClosedOutline, NewArc, NewCircle, NewCurve, InsertCorner, NewPin, NewText,
          NewMiniDrawing}},
        {"Origine", {ReferenceOrigin, SymbolOrigin, TableOrigin}},
        {"Bloc", {BlockCopy, BlockMove, BlockDelete, BlockSave, BlockOpen, DelimitSymbol}},
        {"Outils", {Options, StartZarvel, StartOmbrix}},
        {"Edition", {CutPart, CopyPart, PastePart, BackgroundImage, SvgImage, SizeAndPosition}},
        {"Optimisation",
         {Rotate90, RotateOther, MirrorHorizontal, MirrorVertical, SizeAndColour, AddBackground,
          EditTexts, DeleteOutlines, DeletePins, DeleteMiniDrawings, DeleteTexts}},
    };
}

std::vector<MenuItem> sideBars()
{
    using enum Cmd;
    return {
        {"Action", {Move, Modify, Delete, Undo, DetectedObjects, CopyFormat, RenumberPin}},
        {"Champ", {Fields, Characteristics, EditPins, Gates, CrossReferences, SorvigParameters}},
    };
}

// Bars are named by title only, so these strings must match those in topBars and sideBars letter
// for letter. "Bloc", "Outils", "Edition" and "Optimisation" are left out.
QStringList essentialBars()
{
    return {"Fichier", "Accrochage", "Ecran", "Nouveau", "Origine", "Action", "Champ"};
}

std::vector<MenuItem> actionMenu()
{
    using enum Cmd;
    return {Move, Modify, Delete, CopyFormat, separator, Hand};
}

} // namespace quimbel::plenor
