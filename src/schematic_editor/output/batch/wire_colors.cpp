/*
 * Writes a numbered list of the screen wire types and their colours to a text file in the
 * temporary folder, then opens it in the editor set in the options. The list is built in memory
 * first, one line per type, with `wireColorText` supplying the colour part.
 */
#include "schematic_editor/output/batch/wire_colors.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/translate.h"
#include "schematic_editor/options/options.h"

namespace quimbel::zarvel {
namespace {

QString wireColorText(const TCaracFil& type)
{
    // A two-colour dashed wire takes its colours from `CaracP`; `Color` is used for the other
    // styles.
    if (type.StyleL == TStyloStyle::pPointBiColor)
        return TexteCouleur(type.CaracP.Color1) + " + " + TexteCouleur(type.CaracP.Color2) +
               tr("( Pointillé bicolore )");
    return TexteComposantesRGB(type.Color) +
           (type.StyleL == TStyloStyle::pSolid ? QString() : tr("( Pointillé )"));
}

} // namespace

void listWireColors(const TOption& options)
{
    const QString title = tr("Couleurs RGB des conducteurs");
    QStringList lines{title};
    // The title is already in `lines`, so its size is the number of the next type: 1 for the
    // first, 2 for the second.
    for (const TCaracFil& type : options.Fil.CaracEcran)
        lines << QString::number(lines.size()) + " - " + type.Designation + ": " +
                     wireColorText(type);

    const QString path = DossierTemporaire() + title + ".txt";
    writeTextFile(path, QString(lines.join('\n') + '\n'), TextEncoding::Utf8);
    OuvrirFichierAvecProgramme(options.Editeur, path);
}

} // namespace quimbel::zarvel
