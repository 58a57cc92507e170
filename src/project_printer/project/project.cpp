/*
 * Turns a project into the sections and lines of its file and back. projectText and EcrireFichier
 * share writeProject, so the text handed out and the file saved have one layout: banner, version,
 * the two documents, then the three lists. LireFichier works in two stages: it parses the whole
 * file into a ReadProject and touches the members after that. Reading appends to the lists, so a
 * caller who wants the file's content alone has to empty them first.
 */
#include "project_printer/project/project.h"

#include "core/foundation/desktop/system_info.h"
#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/folder_options_text.h"

namespace quimbel::tessup {
namespace {

const QString banner = QStringLiteral("<< Projet Tessup >>");
constexpr QStringView versionKey = u"#Version";
constexpr QStringView documentsKey = u"#FichierFusion";
constexpr QStringView schematicListKey = u"LFusionSchema";
constexpr QStringView cabinetListKey = u"LFusionArmoire";
constexpr QStringView mergedListKey = u"LFusion";
const QString makerWord = QStringLiteral("Veltrano");

void writeVersion(DocumentWriter& out)
{
    const TVersionLogiciel& version = VersionActive();
    out.section(versionKey, version.Haute, version.Basse);
    out.line(TexteAuteur(), makerWord);
    // Drops the first character of the version text, which therefore must not be empty.
    out.line("Version " + TexteVersionLogiciel().sliced(1));
    QStringList lines = {TexteEtatUnicode()};
    AjouterInfosSysteme(lines);
    for (const QString& line : lines)
        out.rawLine(line);
}

void writeList(DocumentWriter& out, QStringView key, const TListFolioFusion& list)
{
    // An empty list leaves no heading in the file; a project without merged folios has no section
    // under mergedListKey.
    if (list.empty())
        return;
    out.head(key);
    for (const auto& entry : list)
        out.line(*entry);
}

void writeProject(DocumentWriter& out, const TFusion& project)
{
    out.rawLine(banner);
    writeVersion(out);
    out.head(documentsKey);
    out.line(project.FichierSch);
    out.line(project.FichierArm);
    writeList(out, schematicListKey, project.LFusionSch);
    writeList(out, cabinetListKey, project.LFusionArm);
    writeList(out, mergedListKey, project.LFusion);
    out.end();
}

/// Only the path and the reading flag are stored; what was changed here stays as it is.
void readDocumentLine(const Section& section, int line, TFichierFusion& document)
{
    if (section.size() <= line)
        return;
    const auto read = section[line].as<TFichierFusion>();
    document.Fichier = read.Fichier;
    document.LectureOK = read.LectureOK;
}

void readList(const Block& root, QStringView key, std::vector<TFolioFusion>& entries)
{
    for (const Line& line : root.LireSection(key))
        entries.push_back(line.as<TFolioFusion>());
}

// Holds what was parsed until the read has succeeded; `lists` is in the order schematic, cabinet,
// merged.
struct ReadProject {
    TFichierFusion schematic;
    TFichierFusion cabinet;
    std::vector<TFolioFusion> lists[3];
};

void appendAll(TListFolioFusion& list, std::vector<TFolioFusion>& entries)
{
    for (TFolioFusion& entry : entries)
        list.append(std::make_unique<TFolioFusion>(std::move(entry)));
}

} // namespace

void TFusion::Init()
{
    FichierSch = {};
    FichierArm = {};
}

void TFusion::FreeClearListe()
{
    LFusionSch.FreeObjetPointe();
    LFusionArm.FreeObjetPointe();
    LFusion.FreeObjetPointe();
}

QString projectText(const TFusion& project)
{
    DocumentWriter out;
    writeProject(out, project);
    return out.text();
}

void TFusion::EcrireFichier() const
{
    DocumentWriter out(documentEncoding());
    writeProject(out, *this);
    out.save(FileName);
}

void TFusion::LireFichier()
{
    ReadProject read = readDocumentFile(FileName, [this](const TStringListFile& file) {
        // Starts from copies of the present documents, so what the file does not give, FichierSale
        // included, keeps its value. An Error thrown in here leaves before the assignments below.
        ReadProject found{FichierSch, FichierArm, {}};
        const Block root = file.root();
        const Section documents = root.LireSection(documentsKey);
        readDocumentLine(documents, 0, found.schematic);
        readDocumentLine(documents, 1, found.cabinet);
        readList(root, schematicListKey, found.lists[0]);
        readList(root, cabinetListKey, found.lists[1]);
        readList(root, mergedListKey, found.lists[2]);
        return found;
    });
    FichierSch = read.schematic;
    FichierArm = read.cabinet;
    appendAll(LFusionSch, read.lists[0]);
    appendAll(LFusionArm, read.lists[1]);
    appendAll(LFusion, read.lists[2]);
}

void TFusion::ActualiserChampTFolio(const FolioDocument* schema, const FolioDocument* armoire)
{
    for (TListFolioFusion* list : {&LFusionSch, &LFusionArm, &LFusion})
        list->ActualiserChampTFolio(schema, armoire);
}

} // namespace quimbel::tessup
