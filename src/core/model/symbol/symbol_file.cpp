/*
 * Reads and writes symbols as files of their own, with a per-thread cache of parsed files in
 * between. A read checks the file's change time and size, parses it if needed and hands out a copy
 * named after the path. A write drops the cached entry once the file is saved.
 */
#include "core/model/symbol/symbol_file.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/line_format/version_section.h"
#include "core/model/symbol/symbol.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>

namespace quimbel {

namespace {

struct ParsedSymbolFile {
    TSymbole symbol;
    QDateTime changed;
    qint64 size = 0;
};

/// Palettes, previews and placement all come back to the same few files.
QCache<QString, ParsedSymbolFile>& parsedSymbolFiles()
{
    // The cost of an entry is the size of its file, not the memory it takes once parsed: 32 << 20
    // is 33,554,432 bytes of files.
    constexpr int capacityInFileBytes = 32 << 20;
    thread_local QCache<QString, ParsedSymbolFile> cache(capacityInFileBytes);
    return cache;
}

TSymbole parseSymbolFile(const QString& path)
{
    return readDocumentFile(path, [&](const TStringListFile& file) {
        // Missing sections keep their defaults, so without this check a foreign file could pass
        // for a blank symbol.
        if (!holdsSymbolRecord(file.root()))
            throw Error(tr("Le fichier \"%1\" n'est pas un symbole.").arg(path));
        return readSymbol(file.root());
    });
}

TSymbole cachedSymbol(const QString& path)
{
    const QFileInfo file(path);
    const QString key = file.absoluteFilePath();
    const ParsedSymbolFile* known = parsedSymbolFiles().object(key);
    if (known && known->changed == file.metadataChangeTime() && known->size == file.size())
        return known->symbol;

    // The stamp is taken before parsing. If the file changes meanwhile, the older stamp no longer
    // matches and the next read parses again.
    auto parsed = std::make_unique<ParsedSymbolFile>();
    parsed->changed = file.metadataChangeTime();
    parsed->size = file.size();
    parsed->symbol = parseSymbolFile(path);
    // Copied before the insertion, because QCache deletes at once an object that costs more than
    // its capacity.
    TSymbole symbol = parsed->symbol;
    parsedSymbolFiles().insert(key, parsed.release(), file.size());
    return symbol;
}

} // namespace

TSymbole readSymbolFile(const QString& path)
{
    TSymbole symbol = cachedSymbol(path);
    AffecterPathName(symbol, path);
    return symbol;
}

void writeSymbolFile(const TSymbole& symbol, const QString& path, TextEncoding encoding)
{
    DocumentWriter writer(encoding);
    writer.rawLine(u"<< Symbole Lurvex & Zarvel>>");
    writeVersionSection(writer, false);
    writeSymbol(writer, symbol);
    writer.save(path);
    // A rewrite may leave the size and the time stamp looking unchanged, so the entry is removed
    // outright.
    parsedSymbolFiles().remove(QFileInfo(path).absoluteFilePath());
}

void EcrireFichierDepuisSymbole(const TSymbole& symbol, const QString& path, TextEncoding encoding)
{
    // Works on a copy, so the placed symbol keeps its links.
    TSymbole unlinked = symbol;
    unlinked.InitRefC_SupLien();
    writeSymbolFile(unlinked, path, encoding);
}

void AffecterPathName(TSymbole& symbol, const QString& path)
{
    // Empty sections are skipped, so a folder "Lib\Relais\" still gives "Relais".
    const QString folder = folderOf(path).replace(u'\\', u'/');
    symbol.Divers.Fichier = {folder.section(u'/', -1, -1, QString::SectionSkipEmpty),
                             NomFichierSansExtension(path)};
}

} // namespace quimbel
