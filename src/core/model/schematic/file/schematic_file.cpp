/*
 * Turns a schematic into its sectioned text file and back. Reading goes through readSchematic,
 * which checks that the file holds a schematic, then takes the version, the settings, the folios
 * and the objects into a new TSchema. Writing gathers the sections once in schematicSections, and
 * its callers either finish them to a file or take them as text. What writeSchematicSettings
 * writes must stay in step with what readSchematicSettings expects.
 */
#include "core/model/schematic/file/schematic_file.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/file/document_sections.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/folio/folio_file.h"
#include "core/model/schematic/file/wiring_sections.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {

namespace {

// One of these sections is enough, so a file with wires but no folio count still passes.
bool holdsSchematic(const SectionReader& in)
{
    constexpr std::array<QStringView, 4> keys{u"#Schema", u"#NombreFolio", u"#NombreSymbole",
                                              u"#FilBus"};
    return std::ranges::any_of(keys, [&](QStringView key) { return bool(in.section(key)); });
}

FileVersion versionOfFile(const TStringListFile& file, const SectionReader& in)
{
    constexpr FileVersion earliest{0, 9};
    const FileVersion version = readVersionSection(in.root()).value_or(DocumentHeader().Version);
    // The banner outweighs the version section: a file with this word counts as 0.9 whatever
    // number it carries. Without a version section, the default of DocumentHeader applies.
    return file.banner().contains(u"Vorrant") ? earliest : version;
}

void readSchematicSettings(const SectionReader& in, TSchema& schema)
{
    in.counter(schema.Compteur);
    in.section(u"#Schema").read(schema.Dive0);
    in.section(u"#Schema1").read(schema.Dive1);
    in.section(u"#StyleNum").read(schema.StyleNum);
    // The lines are indexed only if the section is there; otherwise the schematic keeps its
    // default filter, and likewise for the link below.
    if (const Section filter = in.section(u"#Filtre")) {
        filter[0].read(schema.Filtre.FiltreOUI);
        filter[1].read(schema.Filtre.FiltreSAUF);
    }
    if (const Section lines = in.section(u"#LienXLS")) {
        TLiaisonXLS& link = schema.LiaisonXLS;
        lines[0].read(link.Active, link.Nature, link.Emplacement);
        lines[1].read(link.FileName, link.IsTextFormated);
    }
    in.section(u"#ImageAP").read(schema.NewImageAP);
}

void writeSchematicSettings(SectionWriter& out, const TSchema& schema)
{
    out.counter(schema.Compteur);
    out.section(u"#Schema", schema.Dive0);
    out.section(u"#Schema1", schema.Dive1);
    out.section(u"#StyleNum", schema.StyleNum);
    out.section(u"#Filtre", schema.Filtre.FiltreOUI);
    out.line(schema.Filtre.FiltreSAUF);
    // The section has a third line, which the reader here does not use.
    out.line(0);
    const TLiaisonXLS& link = schema.LiaisonXLS;
    out.section(u"#LienXLS", link.Active, link.Nature, link.Emplacement);
    out.line(link.FileName, link.IsTextFormated ? "10" : "00"); // The flag runs into a reserved 0.
    out.line(0);
    out.section(u"#ImageAP", schema.NewImageAP);
}

// Returns the writer unfinished, since the text and the file are ended differently.
SectionWriter schematicSections(const TSchema& schema, TextEncoding encoding)
{
    SectionWriter out(encoding);
    out.begin(u"<< Schéma Zarvel >>", true);
    writeSchematicSettings(out, schema);
    writeFolios(out, schema.ListFo);
    out.symbols(schema.ListS);
    writeWires(out, schema);
    writeWireMarks(out, schema);
    out.annotations(schema);
    writeStrips(out, schema);
    out.tables(schema);
    writeCables(out, schema);
    return out;
}

} // namespace

TTypeDuFichier TypeDuFichier(const QString& path)
{
    if (ExtensionEgale(path, schematicFileExtension.toString()))
        return TTypeDuFichier::tfSchema;
    if (ExtensionEgale(path, schematicModelExtension.toString()))
        return TTypeDuFichier::tfModele;
    return TTypeDuFichier::tfErreur;
}

QString schematicModelPath(const QString& fileName)
{
    return resolvePath(fileName, OptionDossier.ZV_RepMod);
}

TSchema readSchematic(const QString& path, const SchematicReadOptions& options)
{
    auto read = readDocumentFileAllowingCut(path, [&](const TStringListFile& file) {
        // An empty path is passed when no wait bar is wanted.
        SectionReader in(file, options.ShowWaitBar ? path : QString());
        if (!holdsSchematic(in))
            throw Error(tr("Le fichier \"%1\" n'est pas un schéma.").arg(path));

        TSchema schema;
        schema.FileName = path;
        // Set before the folios, whose reading depends on the version.
        schema.Dive0.Version = versionOfFile(file, in);
        if (!options.LireUniquementFolio)
            readSchematicSettings(in, schema);
        in.announce(tr("Folio"));
        readFolios(in.root(), schema.Dive0.Version.Haute, schema.ListFo);
        // Done before the objects are read, so that they come into a complete list of folios.
        const QStringList lostFolios = in.replaceLostFolios(schema.ListFo);
        if (!options.LireUniquementFolio)
            readSchematicObjects(in, schema, options.defaults);
        if (schema.folioCount() > 0)
            VerifierSiFolioValide(schema);
        // Passes the active folio through its setter again now that the folios are known.
        schema.setActiveFolio(schema.activeFolio());
        warnOfLostFolios(path, lostFolios);
        return schema;
    });
    // The schematic itself remembers that its file was cut short, beyond the warning given here.
    read.document.readCutShort = read.cutShort;
    if (read.cutShort)
        warnOfCutShort(*read.cutShort);
    // The move is written out because a member of a local variable is not moved implicitly on
    // return.
    return std::move(read.document);
}

void LireFichier(TSchema& schema, const SchematicReadOptions& options)
{
    // Read into a separate object, so an Error leaves the caller's schematic unchanged. RevLe is
    // carried over because the assignment would replace it.
    TSchema read = readSchematic(schema.FileName, options);
    read.RevLe = schema.RevLe;
    schema = std::move(read);
}

QString schematicText(const TSchema& schema)
{
    SectionWriter out = schematicSections(schema, TextEncoding::Utf16);
    out.end();
    return out.text();
}

void writeSchematic(const TSchema& schema, const QString& path)
{
    schematicSections(schema, documentEncoding()).finish(path);
}

void EcrireFichier(const TSchema& schema)
{
    writeSchematic(schema, schema.FileName);
}

} // namespace quimbel
