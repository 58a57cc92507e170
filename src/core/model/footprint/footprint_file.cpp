/*
 * Turns a footprint into a sectioned text file and back. Section #Autre holds the origin, `Divers`
 * and the fields, one line each and found by position, so reader and writer must keep the same
 * order there. The other parts are lists with a section of their own, which both directions visit
 * through one shared function.
 */
#include "core/model/footprint/footprint_file.h"

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/line_format/version_section.h"
#include "core/model/footprint/footprint.h"

namespace quimbel {

namespace {

// Works for a const or a changeable footprint, so the writer and the reader share the pairing of
// key and list. A list added here is both read and written.
void forEachFootprintList(auto& footprint, auto&& visit)
{
    visit(u"#Contour", footprint.LCo);
    visit(u"#Arc", footprint.LAr);
    visit(u"#ZoneDessin", footprint.LZo);
    visit(u"#Pastille", footprint.LPa);
    visit(u"#TexteCom", footprint.LTe);
}

} // namespace

TComposant readFootprintFile(const QString& path)
{
    return readDocumentFile(path, [](const TStringListFile& file) {
        TComposant footprint;
        if (const Section head = file.root().LireSection(u"#Autre")) {
            head[0].read(footprint.Origine);
            head[1].read(footprint.Divers);
            for (int line = 2; TChamp & field : footprint.Champ)
                head[line++].read(field.Text, field.Pos, field.Visible, field.AlignH, field.Police);
        }
        forEachFootprintList(footprint, [&](QStringView key, auto& list) {
            file.root().LireSection(key).readAll(list);
        });
        return footprint;
    });
}

void writeFootprintFile(const TComposant& footprint, const QString& path)
{
    DocumentWriter writer(TextEncoding::Ansi);
    writer.rawLine(u"<< Composant Haptil >>");
    writeVersionSection(writer, false);
    writer.section(u"#Autre", footprint.Origine);
    writer.line(footprint.Divers);
    // Each field line ends with a 0 that the reader does not take.
    for (const TChamp& field : footprint.Champ)
        writer.line(field.Text, field.Pos, field.Visible, field.AlignH, field.Police, 0);
    forEachFootprintList(footprint, [&](QStringView key, const auto& list) {
        if (!list.empty())
            writer.records(key, list);
    });
    writer.end();
    writer.save(path);
}

} // namespace quimbel
