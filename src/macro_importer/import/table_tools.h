#pragma once

#include "core/editor/tools/tool.h"
#include "core/model/drawing_import/extracted_table.h"

#include <functional>
#include <optional>

namespace quimbel::bravik {

class SchematicPreview;

/// Draws the frame of the table to extract: a press at each corner.
class TableFrameTool : public Tool {
public:
    /// Told of each frame that has a size.
    using Completed = std::function<void(const TDessinDsT& frame)>;

    TableFrameTool(SchematicPreview& preview, Completed completed);

    Cursor cursor() const override { return Cursor::DST_RE; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { drawing_ = false; }
    bool escape() override;
    bool isBusy() const override { return drawing_; }
    void paintOverlay(const PaintContext& context) const override;

private:
    SchematicPreview& preview_;
    Completed completed_;
    bool drawing_ = false;
    TDessinDsT frame_;
};

/// What of the table lies under a point.
struct TableHit {
    enum class Part { Frame, Row, Column };
    Part part = Part::Frame;
    int index = 0; ///< Of the line.
    /// 11 to 14 the frame's corners, 7 to 10 its sides; 1 and 2 a line's ends, 3 the line.
    int code = 0;
};

std::optional<TableHit> hitTable(const TTableauExtrait& table, TPoint point);

/// Moves and resizes the frame of the table to extract and moves its lines.
class TableModifyTool : public Tool {
public:
    explicit TableModifyTool(SchematicPreview& preview) : Tool(TMode::mDeplacer), preview_(preview)
    {
    }

    Cursor cursor() const override { return Cursor::Arrow; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancel() override;
    bool escape() override;
    bool isBusy() const override { return hit_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    TDessinDsT& grabbed();
    void hover(const PointerEvent& event);
    void resizeFrame(TPoint to);
    void moveLine(TPoint to, TPoint by);

    SchematicPreview& preview_;
    std::optional<TableHit> hit_;
    std::optional<TTableauExtrait> before_;
    TPoint last_;
};

} // namespace quimbel::bravik
