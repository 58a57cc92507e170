/*
 * Loads CAD files to show behind folios and works out their size and place there. Loaded files are
 * kept in a cache by path, together with the date and size they had, and are read again once
 * either changes. Failures are cached in the same way, and visibleCadBackground turns them into a
 * null result.
 */
#include "core/model/folio/cad_background.h"

#include "core/formats/cad/cad_file.h"
#include "core/foundation/error.h"
#include "core/model/folio/folio.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>

namespace quimbel {
namespace {

/// At zoom 1.
constexpr double cadUnitsPerMillimetre = 5;
// Each entry goes in at the default cost of 1, so the cache's limit is a number of files.
constexpr int rememberedCadFiles = 16;

// Either the background is set or, after a failed read, the failure holds the message to throw
// again.
struct LoadedCadFile {
    QDateTime date;
    qint64 size = 0;
    std::shared_ptr<const CadBackground> background;
    QString failure;
};

std::shared_ptr<const CadBackground> readCadBackground(const QString& path)
{
    auto background = std::make_shared<CadBackground>();
    background->drawing = cad::readDrawing(path);
    try {
        cad::Flattener flattener(background->drawing,
                                 {.hiddenLayers = true, .folder = QFileInfo(path).path()});
        background->flat = flattener.flatten(background->drawing.layouts.front());
    } catch (const Error& error) {
        // Errors from flattening get the path put before them; those of readDrawing pass through
        // unchanged.
        throw Error(path + '\n' + error.message());
    }
    return background;
}

} // namespace

QSizeF CadBackground::sizeAt(double zoom) const
{
    // An extent of 500 units at zoom 2 gives 500 * 2 / 5 = 200 mm.
    return flat.extents.size() * zoom / cadUnitsPerMillimetre;
}

QRectF CadBackground::placeOn(const TFolio& folio) const
{
    constexpr double modelUnitsPerMillimetre = 100;
    const TDxfDwgArrierePlan& record = folio.DxfDwgAP;
    const TPoint origin = folio.PosOrigineCadreHG();
    // The default place is the top left corner inside the frame. A centred background ignores that
    // corner, and a fixed one is moved from it by X and Y.
    QRectF place(QPointF(origin.X, origin.Y), sizeAt(record.Zoom) * modelUnitsPerMillimetre);
    if (record.Situation == TSituationSupport::ssCentre)
        place.moveCenter(QPointF(folio.Centre().X, folio.Centre().Y));
    else if (record.Situation == TSituationSupport::ssFixeXY)
        place.translate(record.X, record.Y);
    return place;
}

std::shared_ptr<const CadBackground> loadCadBackground(const QString& path)
{
    // Never destroyed: its fonts must not outlive the application object.
    static auto& files = *new QCache<QString, LoadedCadFile>(rememberedCadFiles);

    const QFileInfo file(path);
    const LoadedCadFile* known = files.object(path);
    if (!known || known->date != file.lastModified() || known->size != file.size()) {
        auto loaded = std::make_unique<LoadedCadFile>(file.lastModified(), file.size());
        try {
            loaded->background = readCadBackground(path);
        } catch (const Error& error) {
            loaded->failure = error.message();
        }
        known = loaded.get();
        // The cache takes ownership here. The pointer stays valid because a cost of 1 never
        // exceeds the limit, and the shared pointer returned below keeps a background alive after
        // its entry is dropped.
        files.insert(path, loaded.release());
    }
    if (!known->background)
        throw Error(known->failure);
    return known->background;
}

std::shared_ptr<const CadBackground> visibleCadBackground(const TDxfDwgArrierePlan& record)
{
    if (!record.Visible || !record.fileExists())
        return nullptr;
    try {
        return loadCadBackground(record.localPath());
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace quimbel
