/*
 * Moves entries between the side lists and the merged order by taking the owned object out of one
 * list and putting it into another. Lines are checked against the list before a take, since that
 * would throw on a bad one. Entries coming back to a side list are appended, then sorted by index,
 * whereas the merged order keeps the places the user chose.
 */
#include "project_printer/project/merge_moves.h"

#include <algorithm>

namespace quimbel::tessup {
namespace {

constexpr int byIndex = 1;

// Taking the highest line first leaves the lower ones valid: {1, 3, 1} becomes {3, 1}. A repeated
// line would otherwise take a second, unchosen entry. `unique` drops only neighbours, hence the
// sort before it.
std::vector<int> sortedDescending(std::vector<int> lines)
{
    std::ranges::sort(lines, std::greater());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

} // namespace

void moveToMerged(TFusion& project, TNatureFolio side, const std::vector<int>& lines)
{
    TListFolioFusion& list = project.sideList(side);
    std::vector<TListFolioFusion::Entry> taken;
    for (const int line : sortedDescending(lines)) {
        if (line >= 0 && line < list.size())
            taken.push_back(list.take(line));
    }
    // The entries were taken last to first, so walking them in reverse restores their order in the
    // list.
    for (auto entry = taken.rbegin(); entry != taken.rend(); ++entry)
        project.LFusion.append(std::move(*entry));
}

void moveAllToMerged(TFusion& project, TNatureFolio side)
{
    TListFolioFusion& list = project.sideList(side);
    while (!list.empty())
        project.LFusion.append(list.take(0));
}

void moveToSides(TFusion& project, const std::vector<int>& lines)
{
    for (const int line : sortedDescending(lines)) {
        if (line < 0 || line >= project.LFusion.size())
            continue;
        TListFolioFusion::Entry entry = project.LFusion.take(line);
        project.sideList(entry->Folio.Nature).append(std::move(entry));
    }
    project.LFusionSch.TrierSelonOrdre(byIndex);
    project.LFusionArm.TrierSelonOrdre(byIndex);
}

void moveAllToSide(TFusion& project, TNatureFolio side)
{
    // The lines are gathered before any take, which would shift those still to be tested.
    std::vector<int> lines;
    for (int line = 0; line < project.LFusion.size(); ++line) {
        if (project.LFusion[line].Folio.Nature == side)
            lines.push_back(line);
    }
    TListFolioFusion& list = project.sideList(side);
    for (const int line : sortedDescending(lines))
        list.append(project.LFusion.take(line));
    list.TrierSelonOrdre(byIndex);
}

void dropIntoMerged(TFusion& project, TNatureFolio side, int line, int target)
{
    TListFolioFusion& list = project.sideList(side);
    if (line < 0 || line >= list.size())
        return;
    project.LFusion.insert(target < 0 ? project.LFusion.size() : target, list.take(line));
}

int reorderMerged(TFusion& project, int line, int target)
{
    TListFolioFusion& merged = project.LFusion;
    if (line < 0 || line >= merged.size())
        return line;
    const int last = merged.size() - 1;
    int place = target < 0 || target > last ? last : target;
    if (line < place && target >= 0 && target <= last)
        --place;
    merged.move(line, place);
    return place;
}

bool acceptsFromMerged(const TFusion& project, TNatureFolio side, int line)
{
    return line >= 0 && line < project.LFusion.size() && project.LFusion[line].Folio.Nature == side;
}

bool dropOnSide(TFusion& project, TNatureFolio side, int line)
{
    // Tested before the take, so a refused drop leaves both lists as they were.
    if (!acceptsFromMerged(project, side, line))
        return false;
    TListFolioFusion& list = project.sideList(side);
    list.append(project.LFusion.take(line));
    list.TrierSelonOrdre(byIndex);
    return true;
}

} // namespace quimbel::tessup
