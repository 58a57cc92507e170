#pragma once

#include "core/editor/host/editor_host.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/model/cabinet/duct.h"
#include "core/model/cabinet/rail.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class ObjectPreview;
class PaintContext;
} // namespace quimbel

namespace quimbel::mokran {

/// What tells the rail dialog from the duct dialog.
struct RailDuctWords {
    QString form;
    QString defineTitle;
    QString modifyTitle;
    QString letter; ///< Of the label proposed for a new one.
    QStringList types;
    QString helpTopic;
};

/// The shape, the looks and the label of a rail or a duct: the template of the next one to place,
/// or one of the cabinet. It changes a copy; OK on one of the cabinet is one undo step.
class TDlgRG : public FormDialog {
protected:
    /// `count` is how many of its kind the cabinet holds.
    TDlgRG(EditorHost& host, const RailDuctWords& words, const TCustomRG& object, int type,
           int count, TDlgActionMode mode);

    bool isPlacing() const { return mode_ == TDlgActionMode::aPlacer; }
    /// The controls into a copy of the object they started from.
    void readInto(TCustomRG& object) const;
    int typeIndex() const;
    void refreshPreview();

    virtual void paintSubject(const PaintContext& context) const = 0;
    virtual TTaille subjectBox() const = 0;

    EditorHost& host_;

private:
    void addShapeGroup(const Form& column);
    void addLookGroup(const Form& column);
    void addLabelGroup(const Form& column);
    void showSize();
    void saveState(DialogState& kept) override;

    TDlgActionMode mode_;
    TCustomRG::Dimensions shown_; ///< As the object had them: whole millimetres lose nothing.
    Control<RadioGroup> orientation_;
    Control<TSaisieNombre> height_, length_, depth_, lineWidth_;
    Control<TColorPanel> lineColor_, fillColor_;
    Control<QComboBox> fill_, type_;
    Control<QCheckBox> labelShown_;
    Control<QLineEdit> labelText_;
    Control<TSaisiePolice> labelFont_;
    Control<QLabel> size_;
    ObjectPreview* preview_ = nullptr;
};

/// The dialog of one kind. `Object` is TRail or TGoulotte.
template <typename Object>
class RailDuctDialog final : public TDlgRG {
public:
    /// With `aModifier`, `object` is the cabinet's own, which OK changes; else a model to copy.
    RailDuctDialog(EditorHost& host, const Object& object, TDlgActionMode mode);

    /// The object as the controls now describe it.
    Object result() const;

private:
    void paintSubject(const PaintContext& context) const override;
    TTaille subjectBox() const override;
    void apply() override;

    Object initial_;
    const Object* inCabinet_; ///< None while placing.
};

using TDlg103 = RailDuctDialog<TGoulotte>;
using TDlg113 = RailDuctDialog<TRail>;

/// Opens the dialog on a rail or a duct of the cabinet; OK is one undo step.
void ModifierRail(EditorHost& host, const TRail& rail);
void ModifierGoulotte(EditorHost& host, const TGoulotte& duct);

} // namespace quimbel::mokran
