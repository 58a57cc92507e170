/*
 * Writes a table as keyed sections of lines and reads it back. `Ecrire` puts out the cell count,
 * one section with the settings, sizes and styles, then a numbered section per cell. `Lire` takes
 * the settings first, because the cells are checked against the sizes found there. Values are read
 * back by line index, so the order of lines in the writing and reading functions must change
 * together.
 */
#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/table/table.h"

#include <map>

namespace quimbel {

namespace {

constexpr QStringView cellCountKey = u"#TableauNbCase";
constexpr QStringView tableSettingsKey = u"#TableauAutre";
constexpr QStringView cellKeyPrefix = u"#TableauCase";

void readSizes(TTableau::Axis& axis, const Line& countLine, const Line& sizesLine)
{
    countLine.read(axis.Nombre);
    sizesLine.read(axis.LDim);
    // Later bounds checks use the count while the geometry uses the list, so a count of 3 with two
    // sizes is refused.
    if (axis.Nombre != std::ssize(axis.LDim))
        sizesLine.reader().fail(
            tr("Le nombre de dimensions ne correspond pas à la taille du tableau"));
}

void writeCell(DocumentWriter& out, const TCase& cell, FormatLigneZoneTexte format)
{
    out.line(cell.Pos, cell.Marge.H, cell.Marge.B, cell.Marge.D, cell.Marge.G, cell.AlignV, 0);
    out.line(ZoneLine{cell.ZText, format});
    for (const TSens side : cellSides)
        out.line(cell.Bordure[side]);
}

TCase readCell(const Section& lines)
{
    TCase cell;
    lines[0].read(cell.Pos, cell.Marge.H, cell.Marge.B, cell.Marge.D, cell.Marge.G, cell.AlignV);
    lines[1].read(cell.ZText);
    // The borders start at the third line, one per side. The order of `cellSides` is thus part of
    // the format.
    int next = 2;
    for (const TSens side : cellSides)
        lines[next++].read(cell.Bordure[side]);
    return cell;
}

/// By cell number. The block may run on into the next tables, whose cells have the same keys.
std::map<int, Section> ownCellSections(const Block& block)
{
    const auto isHead = [](const Line& line) { return line.isHead(); };
    const Lines lines = block.lines();
    std::map<int, Section> sections;
    int tablesMet = 0;
    for (auto head = std::ranges::find_if(lines, isHead); head != lines.end();) {
        const QString headText = (*head).text();
        const QStringView key = ExtraireBalise(headText);
        // The first count key belongs to this table and a second one opens the next table, so
        // reading stops before its cells can be mixed in.
        if (key == cellCountKey && ++tablesMet > 1)
            break;
        const auto nextHead = std::find_if(head + 1, lines.end(), isHead);
        if (key.startsWith(cellKeyPrefix)) {
            // A key such as "#TableauCase12" gives number 12. When a number occurs twice,
            // `try_emplace` keeps the first section.
            if (const auto number = LireEntier(key.sliced(cellKeyPrefix.size())))
                sections.try_emplace(*number, Lines(head + 1, nextHead), (*head).number());
        }
        head = nextHead;
    }
    return sections;
}

} // namespace

void TTableau::Ecrire(DocumentWriter& out, FormatLigneZoneTexte format) const
{
    out.head(cellCountKey);
    out.rawLine(QString::number(ListCase.size()));
    out.section(tableSettingsKey, Folio, Origine, Titre.Visible, Titre.AlignV, NatureObjet, 0);
    out.line(Titre.Text);
    out.line(Colonne.Nombre);
    out.line(Colonne.LDim);
    out.line(Ligne.Nombre);
    out.line(Ligne.LDim);
    out.line(StyleExt);
    out.line(StyleInt);
    out.line(0);
    // The number is the place in `ListCase`, not in the grid; the grid position is stored in the
    // cell's own lines.
    for (std::size_t index = 0; index < ListCase.size(); ++index) {
        out.head(QString(cellKeyPrefix.toString() + QString::number(index)));
        writeCell(out, ListCase[index], format);
    }
}

void TTableau::Lire(const Block& block)
{
    // Without its sizes a table could be neither drawn nor saved.
    const Section lines = block.LireSection(tableSettingsKey);
    if (!lines) {
        // A block may hold no line at all, not even its head.
        const auto all = block.lines();
        throw FormatError(tr("Les dimensions du tableau manquent"),
                          all.empty() ? 0 : all.front().number());
    }
    lines[0].read(Folio, Origine, Titre.Visible, Titre.AlignV, NatureObjet);
    lines[1].read(Titre.Text);
    readSizes(Colonne, lines[2], lines[3]);
    readSizes(Ligne, lines[4], lines[5]);
    lines[6].read(StyleExt);
    lines[7].read(StyleInt);

    int cellCount = 0;
    block.LireSection(cellCountKey).read(cellCount);
    // The map yields cells by rising number, whatever their order in the block, so the saved order
    // of `ListCase` returns. With a count of 4, only numbers 0 to 3 are taken, and a missing one
    // is simply left out.
    for (const auto& [number, lines] : ownCellSections(block)) {
        if (number < 0 || number >= cellCount)
            continue;
        // Cells are appended and the old ones are not removed, so the table should have none
        // before it is read.
        const TPoint position = ListCase.emplace_back(readCell(lines)).Pos;
        if (position.X < 0 || position.X >= Colonne.Nombre || position.Y < 0 ||
            position.Y >= Ligne.Nombre)
            lines[0].reader().fail(tr("Case située hors de son tableau"));
    }
}

} // namespace quimbel
