/*
 * Writes a Workbook through libxlsxwriter, which works on a file, so the result goes through a
 * temporary folder and is read back. Every distinct style becomes one format of the library before
 * any cell is written, and cells find theirs by catalogue index. Error codes from the library
 * become exceptions, and the file handle is freed on every path.
 */
#include "core/formats/workbook/cell_reference.h"
#include "core/formats/workbook/zipped/xlsx_workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace quimbel {
namespace {

void checkXlsx(lxw_error result)
{
    if (result != LXW_NO_ERROR)
        throw Error(lxw_strerror(result));
}

// The returned format belongs to the workbook and is freed with it.
lxw_format* addXlsxFormat(lxw_workbook* file, const CellStyle& style)
{
    // Indexed by the value of the alignment enums, so the order must follow theirs.
    static constexpr std::uint8_t across[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
                                              LXW_ALIGN_RIGHT};
    static constexpr std::uint8_t down[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_TOP,
                                            LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_BOTTOM};
    lxw_format* format = workbook_add_format(file);
    format_set_font_name(format, style.fontName.toUtf8().constData());
    format_set_font_size(format, style.fontSize);
    // The mask removes the alpha byte that rgb() adds, since the library takes the colour as plain
    // red, green and blue.
    if (style.color != clBlack)
        format_set_font_color(format, style.color.toQColor().rgb() & RGB_MASK);
    if (style.fontStyle & fsBold)
        format_set_bold(format);
    if (style.fontStyle & fsItalic)
        format_set_italic(format);
    if (style.fontStyle & fsUnderline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (style.fontStyle & fsStrikeOut)
        format_set_font_strikeout(format);
    // The same function sets both directions; the constant tells it which one is meant.
    format_set_align(format, across[int(style.alignH)]);
    format_set_align(format, down[int(style.alignV)]);
    if (!style.numberFormat.isEmpty())
        format_set_num_format(format, style.numberFormat.toUtf8().constData());
    return format;
}

void fillXlsx(lxw_workbook* file, const Workbook& workbook)
{
    const StyleCatalogue catalogue(workbook);
    // Runs parallel to the catalogue's styles, so that an index from the catalogue is valid here.
    std::vector<lxw_format*> formats;
    for (const CellStyle& style : catalogue.styles())
        formats.push_back(addXlsxFormat(file, style));

    for (const Worksheet& sheet : workbook.sheets) {
        lxw_worksheet* page = workbook_add_worksheet(file, sheet.name.toUtf8().constData());
        // The library refuses a name that is too long, already used or has forbidden characters.
        if (!page)
            throw Error(tr("Nom de feuille non valide: %1").arg(sheet.name));
        for (const auto& [row, cells] : sheet.rows) {
            for (const auto& [column, cell] : cells) {
                lxw_format* format = formats[catalogue.indexOf(cell)];
                // A number takes precedence over the text of the cell, which is then not written.
                checkXlsx(cell.number
                              ? worksheet_write_number(page, row, column, *cell.number, format)
                              : worksheet_write_string(page, row, column,
                                                       cell.text.toUtf8().constData(), format));
            }
        }
    }
    for (const DefinedName& name : workbook.names) {
        // The library takes the target as a formula, hence the equals sign.
        const QString target = '=' + definedNameTarget(name, '!');
        checkXlsx(workbook_define_name(file, name.name.toUtf8().constData(),
                                       target.toUtf8().constData()));
    }
}

} // namespace

QByteArray encodeXlsx(const Workbook& workbook)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("workbook.xlsx");
    // Frees the workbook if anything throws before it is closed. Being declared after the folder,
    // it goes first.
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> file(
        workbook_new(QFile::encodeName(path).constData()), lxw_workbook_free);
    if (!folder.isValid() || !file)
        throw Error(tr("Le dossier temporaire est inaccessible"));
    fillXlsx(file.get(), workbook);
    // Closing writes the file and frees the workbook even when it fails, so the pointer gives up
    // ownership beforehand.
    checkXlsx(workbook_close(file.release()));
    // Read before the return destroys the folder, and the file with it.
    return readFile(path);
}

} // namespace quimbel
