/*
 * Reads a cabinet from its file of sections and writes it back. Reading first checks that the
 * sections are those of a cabinet, then fills a new TArmoire with the version, the settings, the
 * folios and the objects, and returns it once complete. Writing gathers the same sections in one
 * SectionWriter, which either becomes a text or is finished into a file. Both directions share the
 * keys and the folio callbacks, so a section changed on one side must be changed on the other.
 */
#include "core/model/cabinet/file/cabinet_file.h"

#include "core/foundation/files/path_resolver.h"
#include "core/model/cabinet/file/cabinet_sections.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/folio/folio_file.h"

namespace quimbel {

namespace {

constexpr QStringView banner = u"<< Vue armoire Mokran >>";
constexpr QStringView headerKey = u"#Armoire";
constexpr QStringView gridKey = u"#Armoire1";
constexpr QStringView plateKey = u"#SupportFolio";
constexpr QStringView scaleKey = u"#EchelleFolio";
/// Its folio blocks hold the blocks of their background symbols, each closed by its own "#FIN".
constexpr int nestingFolioVersion = 2;

bool holdsCabinet(const SectionReader& in)
{
    constexpr std::array<QStringView, 4> keys{u"#Version", u"#Armoire", u"#NombreFolio",
                                              u"#NombreSymbole"};
    // One of the four keys is enough, so a file without symbols or without folios still passes.
    return std::ranges::any_of(keys, [&](QStringView key) { return bool(in.section(key)); });
}

const OwnFolioSections& cabinetFolioSections()
{
    static const OwnFolioSections sections{
        .write =
            [](DocumentWriter& out, const TFolio& folio) {
                // A cast to a reference throws std::bad_cast when the folio is not a TFolioMK, so
                // these callbacks suit lists of cabinet folios only.
                const auto& cabinetFolio = dynamic_cast<const TFolioMK&>(folio);
                out.section(plateKey, cabinetFolio.Support);
                out.section(scaleKey, cabinetFolio.Echelle);
            },
        .read =
            [](const Block& block, TFolio& folio) {
                auto& cabinetFolio = dynamic_cast<TFolioMK&>(folio);
                block.LireSection(plateKey).read(cabinetFolio.Support);
                block.LireSection(scaleKey).read(cabinetFolio.Echelle);
            },
    };
    return sections;
}

void readSettings(const SectionReader& in, TArmoire& cabinet)
{
    in.counter(cabinet.Compteur);
    in.section(headerKey).read(cabinet.Dive0);
    in.section(gridKey).read(cabinet.Dive1);
    in.section(u"#ImageAP").read(cabinet.NewImageAP);
}

void readObjects(SectionReader& in, TArmoire& cabinet)
{
    in.symbols(cabinet.ListS);
    readCabinetObjects(in, cabinet);
    in.annotations(cabinet);
    in.tables(cabinet.ListTab);
    in.lines(equipmentListKey, tr("Liste du matériel"), cabinet.ListMkli, [](LineReader& line) {
        TMkli entry;
        // The record works on the local entry: reading the line into it fills the entry that is
        // then returned for the list.
        MkliLine<TMkli> record{entry};
        line(record);
        return entry;
    });
}

SectionWriter cabinetSections(const TArmoire& cabinet, TextEncoding encoding)
{
    SectionWriter out(encoding);
    out.begin(banner, true);
    out.counter(cabinet.Compteur);
    out.section(headerKey, cabinet.Dive0);
    out.section(gridKey, cabinet.Dive1);
    out.section(u"#ImageAP", cabinet.NewImageAP);
    writeFolios(out, cabinet.ListFo, cabinetFolioSections());
    out.symbols(cabinet.ListS);
    // The scale is not stored in a rail or a duct; it is looked up here from the folio that the
    // object is on.
    writeCabinetObjects(out, cabinet, [&](int folio) { return cabinet.EchelleFolio(folio); });
    out.annotations(cabinet);
    out.tables(cabinet);
    if (!cabinet.ListMkli.empty()) {
        out.head(equipmentListKey);
        for (const TMkli& entry : cabinet.ListMkli)
            out.line(MkliLine<const TMkli>{entry});
    }
    return out;
}

} // namespace

QString cabinetModelPath(const QString& fileName)
{
    return resolvePath(fileName, OptionDossier.MK_RepMod);
}

TArmoire readCabinet(const QString& path, const CabinetReadOptions& options)
{
    return readDocumentFile(path, [&](const TStringListFile& file) {
        SectionReader in(file, options.ShowWaitBar ? path : QString());
        if (!holdsCabinet(in))
            throw Error(tr("Le fichier \"%1\" n'est pas une armoire.").arg(path));

        TArmoire cabinet;
        cabinet.FileName = path;
        // A file without a version section leaves the version that a new cabinet starts with.
        cabinet.Dive0.Version = readVersionSection(in.root()).value_or(cabinet.Dive0.Version);
        // With LireUniquementFolio the settings, and further down the objects, keep their default
        // values. Such a cabinet must not be written back over its file, which would lose them.
        if (!options.LireUniquementFolio)
            readSettings(in, cabinet);
        in.announce(tr("Folio"));
        readFolios(in.root(), nestingFolioVersion, cabinet.ListFo, cabinetFolioSections());
        const QStringList lostFolios = in.replaceLostFolios(cabinet.ListFo);
        if (!options.LireUniquementFolio)
            readObjects(in, cabinet);
        if (cabinet.folioCount() > 0)
            VerifierSiFolioValide(cabinet);
        cabinet.setActiveFolio(cabinet.activeFolio());
        // The warning comes after the last reading step, so a file that fails on the way gives its
        // error without it.
        warnOfLostFolios(path, lostFolios);
        return cabinet;
    });
}

void LireFichier(TArmoire& cabinet, const CabinetReadOptions& options)
{
    // Reading goes into a separate cabinet, so an exception leaves the caller's untouched. RevLe
    // and OptionCotation are copied across before the move, which would otherwise replace them
    // with those of the new cabinet.
    TArmoire read = readCabinet(cabinet.FileName, options);
    read.RevLe = cabinet.RevLe;
    read.OptionCotation = cabinet.OptionCotation;
    cabinet = std::move(read);
}

QString cabinetText(const TArmoire& cabinet)
{
    SectionWriter out = cabinetSections(cabinet, TextEncoding::Utf16);
    out.end();
    return out.text();
}

void writeCabinet(const TArmoire& cabinet, const QString& path)
{
    cabinetSections(cabinet, documentEncoding()).finish(path);
}

void EcrireFichier(const TArmoire& cabinet)
{
    writeCabinet(cabinet, cabinet.FileName);
}

} // namespace quimbel
