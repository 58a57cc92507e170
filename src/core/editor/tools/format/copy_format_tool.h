#pragma once

#include "core/editor/tools/format/object_info.h"
#include "core/editor/tools/tool.h"

namespace quimbel {

/// The first click names a model; the next ones give its format to objects of its kind.
class CopyFormatTool : public HostedTool<CanvasHost> {
public:
    /// One finder per kind of object, in the order in which they are tried.
    CopyFormatTool(CanvasHost& host, std::vector<TargetFinder<ObjectInfo>> finders);

    MouseHelp help() const override;
    Cursor cursor() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void leave() override;
    void paintOverlay(const PaintContext& context) const override;

private:
    /// A copy, so that the model may be changed or deleted meanwhile.
    struct Model {
        QString kind;
        std::any copy;
    };

    std::optional<ObjectInfo> candidateAt(const PointerEvent& event) const;
    void chooseModel(const ObjectInfo& info);

    std::vector<TargetFinder<ObjectInfo>> finders_;
    std::optional<Model> model_;
    const TVisible* announced_ = nullptr;
};

} // namespace quimbel
