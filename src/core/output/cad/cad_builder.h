#pragma once

#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/output/cad/cad_export_job.h"
#include "core/render/canvas/text_sink.h"
#include "core/render/paint_context.h"

#include <QHash>
#include <QPainter>
#include <QSet>

#include <memory>

namespace quimbel {

class TVisible;
struct TPolice;

/// Names blocks, each valid and none twice, even where letter case is ignored.
class BlockNames {
public:
    /// The wanted name, or it followed by "_2", "_3"...
    QString next(const QString& wanted);

private:
    QSet<QString> taken_;
    QHash<QString, int> ranks_; ///< The next rank to try, by stem.
};

/// Builds a CAD drawing of folios by painting each object with its kind's painter, as the screen
/// shows it, onto a recorder that keeps texts as texts. Each object goes on the current layers,
/// and into a block of its own when asked. Any document of folios can be built this way; each
/// adds the kinds that it has.
class CadBuilder : private TextSink {
public:
    explicit CadBuilder(const CadExportJob& job);
    ~CadBuilder() override;
    CadBuilder(const CadBuilder&) = delete;
    CadBuilder& operator=(const CadBuilder&) = delete;

    const CadExportJob& job() const { return job_; }
    const TCADOption& option() const { return job_.option; }
    const FolioDocument& document() const { return *job_.document; }
    int folio() const { return context_.folio; }

    /// What follows lies on that folio.
    void setFolio(int folio);
    /// The layer of what follows, and of its texts when they have one of their own.
    void setLayer(const QString& layer, const QString& texts = {});
    /// Whether each object of the kinds that follow becomes a block.
    void setGrouped(bool grouped) { grouped_ = grouped; }

    /// Paints `object` with `how` (a pass, or parts), as a block named after `name` when grouped.
    template <typename Object, typename... How>
    void add(const Object& object, const QString& name, How... how)
    {
        beginObject(name);
        paint(context_, object, how...);
        endObject();
    }

    /// Paints whatever `painting` paints on the context, as one object.
    template <typename Painting>
    void addPainted(const QString& name, Painting painting)
    {
        beginObject(name);
        painting(context_);
        endObject();
    }

    /// Adds a shape to the object in hand, on the current layer.
    void addShape(cad::Shape shape);
    /// The file that pictures from `source` refer to, once it has been made; empty before.
    QString& pictureFile(const QString& source) { return pictureFiles_[source]; }

    /// The drawing, with its layers and text styles. The builder is spent.
    cad::Drawing finish();

private:
    void take(const PlacedText& text, const QColor& color) override;
    cad::Text cadText(const PlacedText& placed, const QString& text, double scale) const;
    QString textStyle(const TPolice& font);
    void declareLayer(const QString& name);

    void beginObject(const QString& name);
    void endObject();
    void addEntity(cad::Entity entity);
    /// The widths and fills that the quality leaves out.
    void applyQuality(std::vector<cad::Entity>& entities, size_t from) const;

    CadExportJob job_;
    std::unique_ptr<cad::DrawingRecorder> recorder_;
    QPainter painter_;
    PaintContext context_;

    QString layer_;
    QString textLayer_;
    QSet<QString> layers_;
    BlockNames blockNames_;
    QSet<QString> styles_;
    bool grouped_ = false;
    std::vector<cad::Entity> block_; ///< Of the object in hand, when it is grouped.
    QString pendingName_;
    QHash<QString, QString> pictureFiles_;
    size_t objectStart_ = 0;
};

} // namespace quimbel
