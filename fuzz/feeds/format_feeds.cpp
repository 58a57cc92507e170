/*
 * Drives three separate readers. Settings and workbooks go through a scratch file because they are
 * opened by path, while Exif data is decoded straight from the bytes. The values are fetched and
 * dropped: the calls matter for the decoding they set off, not for their results.
 */
#include "core/formats/image/exif.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/settings/ini_file.h"
#include "feeds/feeds.h"
#include "feeds/scratch_file.h"

namespace quimbel::fuzz {

namespace {

/// A zip is tried as both of the zipped kinds.
QList<QStringView> workbookExtensions(const QByteArray& bytes)
{
    if (bytes.startsWith("PK"))
        return {u".xlsx", u".ods"};
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return {u".xls"};
    // Whatever matches neither signature falls to csv, empty input included, so the list is never
    // empty.
    return {u".csv"};
}

void readEveryCell(const Workbook& workbook)
{
    for (const Worksheet& sheet : workbook.sheets)
        for (const auto& [row, cells] : sheet.rows)
            for (const auto& [column, cell] : cells)
                cell.displayedText();
}

} // namespace

void feedSettings(const QByteArray& bytes)
{
    ScratchFile file(bytes, u".ini");
    TCAOIniFile settings(file.path(), false);
    for (const QString& section : settings.ReadSections())
        for (const QString& key : settings.ReadSection(section)) {
            settings.ReadString(section, key);
            settings.ReadInteger(section, key);
            settings.ReadFloat(section, key);
        }
}

void feedWorkbook(const QByteArray& bytes)
{
    for (QStringView extension : workbookExtensions(bytes)) {
        ScratchFile file(bytes, extension);
        // The try sits inside the loop so that a zip refused as .xlsx is still tried as .ods.
        try {
            readEveryCell(readWorkbook(file.path()));
        } catch (const Error&) {
        }
    }
}

void feedExif(const QByteArray& bytes)
{
    const TExif exif = TExif::fromJpeg(bytes);
    exif.OrientationDesc();
    exif.ExposureProgramDesc();
    exif.MeteringMethod();
    exif.LightSourceDesc();
    exif.FlashDesc();
}

} // namespace quimbel::fuzz
