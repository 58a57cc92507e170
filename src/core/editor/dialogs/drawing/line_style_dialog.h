#pragma once

#include "core/foundation/interaction/action_mode.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class ObjectPreview;
class PaintContext;

/// What the line-style dialog lets the user change.
struct LineStyleOffer {
    bool Show_Interieur = false;
    bool Show_StyleL = false;
    bool Show_StyleR = false;
    bool Show_AlwayEpaisseur = false;
    bool Show_OngletDefaut = true;
};

/// For the frames of a drawn object: both line patterns, the border's too.
inline constexpr LineStyleOffer framePatternsOffer{.Show_StyleL = true, .Show_StyleR = true};

/// Edits a line and a fill, shown on samples. The dialogs of drawings build on it.
class TDlg108ZV : public FormDialog {
public:
    TDlg108ZV(EditorHost& host, const TTraitStyle& style, LineStyleOffer offer);

    /// As the controls now describe it.
    TTraitStyle Style() const;

protected:
    /// Leaves the dialog open to more controls and pages, until `complete`.
    TDlg108ZV(EditorHost& host, const QString& title, const TTraitStyle& style,
              LineStyleOffer offer);
    void complete(double zoom);
    void refreshPreview();

    virtual TTaille previewBox() const;
    virtual void paintPreview(const PaintContext& context) const;

    EditorHost& host_;
    LineStyleOffer offer_;
    Form linePage_;
    Form patterns_;
    Control<TSaisieNombre> width_;
    Control<RadioGroup> border_;
    Control<QCheckBox> fillFromLine_, lineFromFill_;

private:
    void addLinePage();
    void addFillPage();

    TTraitStyle initial_;
    Control<QComboBox> line_, fill_;
    Control<TColorPanel> lineColor_, fillColor_;
    ObjectPreview* preview_ = nullptr;
};

/// The style of the drawings to come, which is also kept from one run to the next.
void Btn_StyleTrait(EditorHost& host, bool AShowOngletDefaut);

/// Where a program keeps the gaps of dimensions with attachment lines, which it shares between
/// its documents. Without it, the dialog of such a dimension has no page for them.
void setDimensionGapsKeeper(std::function<void(const TOptionCotation&)> keep);

// The same dialog on a drawing of the active folio; OK is one undo step.
void ModifierDessinDst(EditorHost& host, const TDessinDsT& drawing, TDlgActionMode mode);
void ModifierDessinDat(EditorHost& host, const TDessinDaT& drawing);
void ModifierCourbe(EditorHost& host, const TDessinCourbe& curve);

} // namespace quimbel
