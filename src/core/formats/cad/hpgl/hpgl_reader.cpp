/*
 * Feeds the commands found in the bytes to one plotter and returns the drawing it has gathered,
 * while the extension test is a lookup in a set.
 */
#include "core/formats/cad/hpgl/hpgl_reader.h"

#include "core/formats/cad/hpgl/hpgl_plotter.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QSet>

namespace quimbel::cad {

bool isHpglExtension(const QString& lowerCaseExtension)
{
    static const QSet<QString> extensions = {"plt", "hgl", "rtl",  "hg",    "plo", "hp",  "hp1",
                                             "hp2", "hpg", "hpgl", "hpgl2", "gl2", "prn", "spl"};
    return extensions.contains(lowerCaseExtension);
}

Drawing readHpgl(const QByteArray& bytes)
{
    HpglPlotter plotter;
    forEachHpglCommand(bytes, [&](const HpglCommand& command) { plotter.run(command); });
    // Without this test, bytes of another format would yield an empty drawing.
    if (plotter.commandCount() == 0)
        throw Error(tr("Ce fichier n'est pas un fichier HPGL."));
    return plotter.finish();
}

} // namespace quimbel::cad
