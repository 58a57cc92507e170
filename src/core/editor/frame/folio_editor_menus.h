/*
 * Builds the main menu that the folio editors have in common, as plain data made of nested menu
 * items. Each function template writes out one menu in its final order and sets the caller's parts
 * in at fixed places; folioEditorMenu joins the results into the menu bar. The functions keep no
 * state, and the default-constructed item between groups serves as the separator throughout.
 */
#pragma once

#include "core/editor/commands/command_layout.h"

#include <vector>

namespace quimbel {

/// What the main menu of one folio editor (schematics, cabinets) holds where the other's holds
/// something else.
struct FolioMenuParts {
    // Second in the export submenu, after the command for a single folio.
    MenuItem exportWhole;
    // Opens the group of page and printer settings in "&Fichier".
    MenuItem preferences;
    // Stands just before CopyFolio in "&Edition".
    MenuItem copyWhole;
    // An entry of the menu bar itself, not of a menu: it comes third, between "&Edition" and
    // "F&olio".
    MenuItem optimisation;
    // Closes the first group of "F&olio", after the commands that add folios.
    MenuItem mergeDocuments;
    /// After the frame marks, in "F&olio".
    std::vector<MenuItem> folioBackgrounds;
    // Second in "&Affichage", after WholeFolio.
    MenuItem wholeDocument;
    /// The third of "Afficher la palette".
    MenuItem thirdPalette;
    /// The programs of the suite that "&Outils" starts.
    std::vector<MenuItem> programs;
};

namespace folio_menus {

// `Cmd` is the program's enumeration of commands, which names every command that the two
// editors share.

inline const MenuItem separator;

// `Cmd` must name each enumerator used in these templates, and its values must convert to
// MenuItem. A missing name stops the build when the menu is instantiated, not at run time.
template <typename Cmd>
MenuItem fileMenu(const FolioMenuParts& parts)
{
    // An item with a title and a list of its own becomes a submenu of the menu that holds it.
    const MenuItem exports("Exporter [ DXF / DWG ]", {Cmd::ExportFolio, parts.exportWhole});
    return {"&Fichier",
            {Cmd::New, Cmd::Open, Cmd::Save, Cmd::SaveAs, Cmd::SaveAll, separator, Cmd::Close,
             Cmd::CloseAll, separator, exports, Cmd::SendByMail, separator, parts.preferences,
             Cmd::PageSetup, Cmd::PrinterSetup, Cmd::Print, separator, Cmd::Quit}};
}

template <typename Cmd>
MenuItem editMenu(const FolioMenuParts& parts)
{
    return {"&Edition",
            {Cmd::Undo, separator, Cmd::CutPart, Cmd::CopyPart, Cmd::PastePart, separator,
             parts.copyWhole, Cmd::CopyFolio, Cmd::PasteImage, Cmd::PasteText, separator,
             Cmd::SearchObject, Cmd::FindReplace, Cmd::ClearHighlights, separator,
             Cmd::BackgroundImage}};
}

template <typename Cmd>
MenuItem folioMenu(const FolioMenuParts& parts)
{
    const MenuItem titleBlock(
        "Cartouche", {Cmd::EditTitleBlock, Cmd::MergeIntoTitleBlock, Cmd::DeleteTitleBlock});
    // Built in steps because the number of backgrounds is up to the caller. The items up to
    // FrameMarks are fixed.
    std::vector<MenuItem> items{
        Cmd::NewFolio,        Cmd::InsertFolio,  Cmd::DuplicateFolio, Cmd::CopyFolioFrom,
        parts.mergeDocuments, separator,         Cmd::RenameFolios,   Cmd::SortFolios,
        Cmd::EraseFolios,     Cmd::DeleteFolios, separator,           Cmd::GoToFolio,
        Cmd::ZoomAllFolios,   separator,         titleBlock,          Cmd::FrameMarks};
    // With two backgrounds the end reads FrameMarks, first, second, BackgroundDrawing; with none,
    // the two fixed commands are neighbours.
    items.insert(items.end(), parts.folioBackgrounds.begin(), parts.folioBackgrounds.end());
    items.push_back(Cmd::BackgroundDrawing);
    return {"F&olio", std::move(items)};
}

template <typename Cmd>
MenuItem viewMenu(const FolioMenuParts& parts)
{
    const MenuItem palettes("Afficher la palette",
                            {Cmd::ShowFolios, Cmd::ShowSymbols, parts.thirdPalette,
                             Cmd::ShowExplorer, Cmd::ShowPalette2, Cmd::ShowPalette3});
    return {"&Affichage",
            {Cmd::WholeFolio, parts.wholeDocument, Cmd::PreviousView, Cmd::Refresh, Cmd::Rulers,
             separator, palettes, Cmd::ShowAllBars, Cmd::ResetBars, Cmd::CustomizeBars}};
}

template <typename Cmd>
MenuItem windowMenu()
{
    // Takes no parts: this menu is the same for each `Cmd`.
    return {"Fe&nêtre",
            {Cmd::Cascade, Cmd::TileVertically, Cmd::TileHorizontally, Cmd::ArrangeIcons,
             Cmd::MinimizeAll, separator, Cmd::ShowJournal}};
}

template <typename Cmd>
MenuItem toolsMenu(const FolioMenuParts& parts)
{
    std::vector<MenuItem> items{Cmd::Options, Cmd::UpdateLibraries, Cmd::ConfigureLibraries,
                                separator};
    // The programs keep the caller's order and stand between two separators, the one that ends the
    // list above and the one that starts the next insertion.
    items.insert(items.end(), parts.programs.begin(), parts.programs.end());
    items.insert(items.end(), {separator, Cmd::Help, Cmd::InternetResources, Cmd::About});
    return {"&Outils", std::move(items)};
}

} // namespace folio_menus

/// The main menu of a folio editor, whose program numbers its commands with `Cmd`.
template <typename Cmd>
std::vector<MenuItem> folioEditorMenu(const FolioMenuParts& parts)
{
    using namespace folio_menus;
    // The order here is the order in the menu bar.
    return {fileMenu<Cmd>(parts), editMenu<Cmd>(parts), parts.optimisation,   folioMenu<Cmd>(parts),
            viewMenu<Cmd>(parts), windowMenu<Cmd>(),    toolsMenu<Cmd>(parts)};
}

} // namespace quimbel
