#pragma once

#include "core/editor/commands/command_table.h"

namespace quimbel {

/// The commands that every document editor has, under its own numbers: `Cmd` is the program's
/// enumeration, which must name each of them.
template <typename Cmd>
inline constexpr CommandSpec editorCommandRows[] = {
    {Cmd::New, "&Nouveau", "document-new", "Ctrl+N"},
    {Cmd::Save, "&Sauver", "document-save", "Ctrl+S"},
    {Cmd::SaveAs, "S&auver sous...", "document-save-as"},
    {Cmd::Close, "&Fermer", "document-close"},
    {Cmd::Undo, "Annuler la dernière action", "edit-undo", "Ctrl+Z"},
    {Cmd::Refresh, "Rafraichir l'écran", "view-refresh"},
    {Cmd::ZoomZone, "Zoomer sur une zone", "zoom-zone", {}, TMode::mZoomZone},
    {Cmd::PreviousView, "Revenir à la vue précédente", "zoom-back"},
    {Cmd::ResetBars, "&Initialiser toutes les palettes"},
    {Cmd::TileVertically, "Mosaïque &verticale", "view-split-left-right"},
    {Cmd::TileHorizontally, "Mosaïque &horizontale", "view-split-top-bottom"},
    {Cmd::ArrangeIcons, "&Réorganiser les icônes"},
    {Cmd::Options, "&Options...", "configure"},
};

} // namespace quimbel
