#pragma once

#include <functional>

namespace quimbel {

class EditorFrame;
class EditorWindow;
struct EditorOptions;
class TDlg100;
class TSymbole;

/// "Placer un symbole": the library's dialog, kept beside the document windows so that symbols
/// can be dragged from it; its OK starts placing in the active window.
class PlacingChooser {
public:
    using Place = std::function<void(EditorWindow&, const TSymbole&, int size)>;

    PlacingChooser(EditorFrame& frame, const EditorOptions& options, Place place)
        : frame_(frame), options_(options), place_(std::move(place))
    {
    }

    void Btn_NewSymbole100();

private:
    EditorFrame& frame_;
    const EditorOptions& options_;
    Place place_;
    TDlg100* dialog_ = nullptr; ///< Owned by the frame.
};

} // namespace quimbel
