#pragma once

#include "core/editor/frame/bar_layout.h"

#include <vector>

namespace quimbel {

/// What the bars of one folio editor (schematics, cabinets) hold where the other's hold
/// something else.
struct FolioBarParts {
    MenuItem wholeDocument;
    MenuItem information;
    /// Between "Divers" and "Outils" on the second row.
    std::vector<MenuItem> secondRowBars;
    /// After the symbols, in "Nouveau".
    std::vector<MenuItem> newObjects;
    /// Between the function block and the line style, in "Dessin".
    std::vector<MenuItem> arrows;
    /// Besides "2-Symbole 2" and "3-Symbole 3".
    QStringList hiddenAtFirst;
};

namespace folio_bars {

// `Cmd` is the program's enumeration of commands, which names every command that the two
// editors share.

template <typename Cmd>
std::vector<MenuItem> firstRow(const FolioBarParts& parts)
{
    return {
        {"Fichier", {Cmd::New, Cmd::Open, Cmd::Save, Cmd::Print}},
        {"Edition", {Cmd::Undo, Cmd::CutPart, Cmd::CopyPart, Cmd::PastePart}},
        {"Action", {Cmd::Escape, Cmd::Move, Cmd::Modify, Cmd::Delete, Cmd::CopyFormat}},
        {"Bloc",
         {Cmd::CopyBlock, Cmd::MoveBlock, Cmd::DeleteBlock, Cmd::SaveBlock, Cmd::OpenBlock}},
        {"Ecran",
         {Cmd::Hand, Cmd::ZoomZone, Cmd::PreviousView, parts.wholeDocument, Cmd::WholeFolio}},
        {"Information", {Cmd::Inquire, parts.information, Cmd::SearchObject}},
        {"Accrochage", {}},
    };
}

template <typename Cmd>
std::vector<MenuItem> secondRow(const FolioBarParts& parts)
{
    std::vector<MenuItem> row{
        {"Folio", {Cmd::NewFolio, Cmd::GoToFolio}},
        {"1-Symbole 1", {}},
        {"Divers", {Cmd::Refresh, Cmd::Rulers, Cmd::Origin}},
    };
    row.insert(row.end(), parts.secondRowBars.begin(), parts.secondRowBars.end());
    row.push_back({"Outils", {Cmd::Options, Cmd::ShowJournal, Cmd::Help}});
    return row;
}

template <typename Cmd>
std::vector<MenuItem> sideBars(const FolioBarParts& parts)
{
    const MenuItem separator;
    std::vector<MenuItem> newItems{Cmd::PlaceSymbol, Cmd::SearchSymbol, Cmd::DefineSymbol,
                                   separator};
    newItems.insert(newItems.end(), parts.newObjects.begin(), parts.newObjects.end());
    std::vector<MenuItem> drawing{Cmd::Text,         Cmd::TextZone,  Cmd::Note,
                                  Cmd::Table,        Cmd::Image,     separator,
                                  Cmd::Line,         Cmd::Rectangle, Cmd::RoundedRectangle,
                                  Cmd::Circle,       Cmd::Curve,     separator,
                                  Cmd::FunctionBlock};
    drawing.insert(drawing.end(), parts.arrows.begin(), parts.arrows.end());
    drawing.push_back(Cmd::LineStyle);
    return {{"Nouveau", std::move(newItems)}, {"Dessin", std::move(drawing)}};
}

} // namespace folio_bars

/// The bars of a folio editor at first start, whose program numbers its commands with `Cmd`.
template <typename Cmd>
BarLayout folioEditorBars(const FolioBarParts& parts)
{
    using namespace folio_bars;
    std::vector<std::vector<MenuItem>> top{
        firstRow<Cmd>(parts),
        secondRow<Cmd>(parts),
        {{"2-Symbole 2", {}}},
        {{"3-Symbole 3", {}}},
    };
    QStringList hidden{"2-Symbole 2", "3-Symbole 3"};
    hidden += parts.hiddenAtFirst;
    return {std::move(top), sideBars<Cmd>(parts), hidden};
}

} // namespace quimbel
