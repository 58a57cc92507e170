/*
 * Gives the display texts of background settings, and resolves the file of a background drawing
 * before looking for it on disk.
 */
#include "core/model/folio/folio_records.h"

#include "core/foundation/files/path_resolver.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include <QFileInfo>

namespace quimbel {

QString TexteSituationSupport(TSituationSupport situation, int x, int y)
{
    // Listed in the order of the enumeration; `x` and `y` show only for `ssFixeXY`, the third.
    const QStringList texts{tr("Haut Gauche"), tr("Centré"),
                            tr("Fixe XY: ") + TexteCoordonnees({x, y})};
    return texts.value(int(situation));
}

QString TexteTypeFichierDxfDwg(TTypeFichierDxfDwg kind)
{
    return QStringList{tr("[Non défini]"), tr("Fichier DXF"), tr("Fichier DWG")}.value(int(kind));
}

QString TDxfDwgArrierePlan::localPath() const
{
    return resolvePath(Fichier);
}

bool TDxfDwgArrierePlan::fileExists() const
{
    return QFileInfo(localPath()).isFile();
}

} // namespace quimbel
