#pragma once

#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/output/cad/cad_export_job.h"
#include "core/render/canvas/figure_sink.h"
#include "core/render/canvas/hatch_sink.h"
#include "core/render/canvas/stroke_sink.h"
#include "core/render/canvas/text_sink.h"
#include "core/render/paint_context.h"

#include <QHash>
#include <QPainter>
#include <QSet>

#include <memory>

namespace quimbel {

class TTexte;
class TVisible;
struct TPolice;

/// Names blocks, each valid and none twice, even where letter case is ignored. A block never
/// has the name of a layer, which some DWG writers cannot tell apart.
class BlockNames {
public:
    /// The wanted name, or when it is taken that name followed by "_1", "_2"...
    QString next(const QString& wanted);
    void reserve(const QString& name);

private:
    QSet<QString> taken_;
    QHash<QString, int> ranks_; ///< The next rank to try, by stem.
};

/// Builds a CAD drawing of folios by painting each object with its kind's painter, as the screen
/// shows it, onto a recorder that keeps texts as texts. Each object goes on the current layers,
/// and into a block of its own when asked. Any document of folios can be built this way; each
/// adds the kinds that it has.
class CadBuilder : private TextSink, private HatchSink, private StrokeSink, private FigureSink {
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
    /// The layer of what follows, which may change within an object. An object's block is
    /// inserted on the layer in force when the object ends.
    void setLayer(const QString& layer);
    const QString& layer() const { return layer_; }
    /// Whether each object of the kinds that follow becomes a block. An object that becomes a
    /// block while another one is open is inserted into that one's block.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    /// What follows belongs to another document, exported with `job`'s options, into the same
    /// drawing: its layers and blocks are named apart from those already made.
    void setDocument(const CadExportJob& job);
    /// The name of the block of an object: its kind's word and its index in its list.
    static QString blockName(const QString& word, int index);
    /// Whether the dotted and dash-dot strokes that follow are wire-frame lines in either quality.
    void setWireFrameDots(bool thin) { wireFrameDots_ = thin; }
    /// How the closed outlines of straight sides that follow are written.
    enum class Outlines : quint8 {
        Painted, ///< As the painter strokes them, side by side.
        /// One closed polyline of its style's wire-frame line type in either quality, as the
        /// drawing zones of symbols are.
        Zones,
        /// A heavy polyline in the wire-frame quality and nothing but its fill in the improved
        /// one, as the end squares of pins are.
        PinEnds,
        /// One closed polyline without width or line type, as the pads of cable definitions are.
        Plain,
        /// One closed polyline without line type, of the stroke's width in the improved quality,
        /// as the heads of curves' arrows are.
        ArrowHeads,
        /// One closed polyline in the wire-frame quality and each side a stroke of its own in the
        /// improved one, as the frames of cross-reference tables are.
        Sides,
    };
    void setOutlines(Outlines outlines) { outlines_ = outlines; }
    /// Whether the areas that the painters fill with the paper's colour, to hide what lies under
    /// them, are kept. Wire-frame drawings never keep them.
    void setPaperFills(bool kept) { paperFills_ = kept; }
    /// Whether the solid fills that follow keep their own colour under the single-colour option:
    /// the pads of a cable definition are told apart by it.
    void setOwnFillColours(bool kept) { ownFillColours_ = kept; }
    /// Whether the arcs that follow are polylines of straight sides, that many to a full turn,
    /// rather than arcs; 0 for arcs.
    void setArcSegments(int perTurn) { arcSegments_ = perTurn; }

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
    /// Adds a block of its own name, made distinct, and an insert of it on the current layer.
    void addBlock(cad::Block block, cad::Insert insert);
    /// The file that pictures from `source` refer to, once it has been made; empty before.
    QString& pictureFile(const QString& source) { return pictureFiles_[source]; }

    /// The drawing, with its layers and text styles. The builder is spent.
    cad::Drawing finish();
    /// What was made since the last part: its blocks and entities, the layers that they use, and
    /// the line types and text styles so far. The builder goes on.
    cad::Drawing takePart();

private:
    struct Lettered;

    void take(const PlacedText& text, const QColor& color) override;
    void takeHatch(const QList<QPolygonF>& loops, TBrushStyle style, const QColor& color) override;
    bool takeStroke(const QLineF& line, TStyloStyle style, const QColor& color,
                    double width) override;
    void takeFigure(const FileFigure& figure, const QColor& color) override;
    void addOutline(const QPolygonF& outline, double width, const cad::Color& color);
    bool takeArc(const SheetArc& arc, const CurvedStroke& stroke) override;
    bool takeEllipse(const QRectF& box, const CurvedStroke& stroke) override;
    bool takeRoundedRectangle(const QRectF& box, double radius,
                              const CurvedStroke& stroke) override;
    bool takeOutline(const QPolygonF& corners, const CurvedStroke& stroke) override;
    /// A point of the painter on the drawing.
    QPointF onDrawing(QPointF point) const;
    /// The outline as one closed polyline, by `outlines_`.
    cad::Entity closedOutline(const QPolygonF& corners, const CurvedStroke& stroke) const;
    void addSides(const QPolygonF& corners, const CurvedStroke& stroke);
    /// A curved outline of that stroke, with the line type of its quality.
    void addCurve(cad::Shape shape, const CurvedStroke& stroke, double scale);
    /// The arc as straight sides, by `arcSegments_`.
    void addSegmentedArc(const cad::Arc& arc, const CurvedStroke& stroke, double scale);
    /// The one colour of every entity, when the options impose one.
    std::optional<cad::Color> forcedColor() const;
    cad::Color textColor(const QColor& color) const;
    TTrait underlining(const PlacedText& placed, bool oneLine) const;
    void warnOfForcedUnderline(const TTexte& source, const QString& shown) const;
    Lettered lettered(const PlacedText& placed, const QString& text, double scale) const;
    TTrait overlining(const PlacedText& placed) const;
    /// Puts the text's attachment point there.
    static void place(Lettered& text, QPointF at);
    void addLettering(const Lettered& text, bool oneLine, const cad::Entity& looks);
    void addUnderline(const Lettered& text, const cad::Entity& looks);
    void addOverline(const Lettered& text, const cad::Entity& looks);
    /// A line through the text, that long, as the screen strikes it out.
    void addStrikeOut(const Lettered& text, double width, const cad::Entity& looks);
    /// A text with a superscript or a subscript: two multi-line texts side by side. Gives the
    /// main part as long as the whole.
    Lettered addScripted(const PlacedText& placed, const cad::Entity& looks);
    QString textStyle(const TPolice& font);
    void declareLayer(const QString& name);
    cad::Entity attributeDefinition();

    /// An object being painted; one that is a block has entities of its own.
    struct OpenObject {
        QString name;
        size_t start = 0; ///< Of its entities in the list that it paints into.
        std::unique_ptr<std::vector<cad::Entity>> block;
    };

    void beginObject(const QString& name);
    void endObject();
    /// The block of the innermost open object that is one, else the model.
    std::vector<cad::Entity>& target();
    void addEntity(cad::Entity entity);
    /// Gives the entities from `from` on the colour and the quality of the options.
    void finishEntities(std::vector<cad::Entity>& entities, size_t from) const;
    /// Without width or fill: an area becomes its outline.
    static void plainOut(cad::Entity& entity, std::vector<cad::Entity>& kept);

    CadExportJob job_;
    std::unique_ptr<cad::DrawingRecorder> recorder_;
    QPainter painter_;
    PaintContext context_;

    QString layer_;
    QSet<QString> layers_;
    BlockNames blockNames_;
    QSet<QString> styles_;
    bool grouped_ = false;
    bool paperFills_ = true;
    bool ownFillColours_ = false;
    bool wireFrameDots_ = false;
    Outlines outlines_ = Outlines::Painted;
    int arcSegments_ = 0;
    int nextTag_ = 0;              ///< Of the attribute definition of the next block.
    std::vector<OpenObject> open_; ///< Innermost last.
    QHash<QString, QString> pictureFiles_;
};

} // namespace quimbel
