#pragma once

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/dialogs/text/bulk_attribute_page.h"
#include "core/editor/workbooks/cell_link_editing.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// What the dialogs of a text and of a text zone share: font, alignment, attribute and preview.
/// They change nothing themselves but through their page of bulk changes.
class TextDialogBase : public FormDialog {
public:
    void hideBulkPage();
    /// After OK on a text being placed: what the spreadsheet-links dialog changed in other objects,
    /// as one undo step.
    void commitLinkEdits() const;

protected:
    /// `text` is the document's own object when it is being modified.
    TextDialogBase(EditorHost& host, const QString& name, const TCustomTexte& text,
                   TDlgActionMode mode);

    bool isPlacing() const { return mode_ == TDlgActionMode::aPlacer; }
    /// Adds the text's identifier, if it has one, to the title of a modification.
    void setTitle(const QString& title);

    void addFontControls(const Form& group, const QString& purpose, bool turns);
    /// With "Liaison XLS...", which opens the spreadsheet-links dialog through `editLinks`.
    void addAttributeControls(const Form& page);
    /// Runs that dialog on a copy of the text, and shows what it became.
    virtual void editLinks() = 0;
    /// Where the text lies in `list`, -1 when it is being placed.
    int indexIn(const auto& list) const
    {
        using Text = std::remove_cvref_t<decltype(list[0])>;
        return isPlacing() ? -1 : list.indexOf(dynamic_cast<const Text*>(&original_));
    }
    /// Inside OK's edit, before the text itself is written.
    void applyLinkEdits(FolioDocument& document) const;
    /// Adds the page of bulk changes and the preview; `refresh` follows every change.
    void complete(TextKind kind, ObjectPreview::Subject subject, ObjectPreview::Zoom zoom);

    virtual void refresh();
    void readLooks(TCustomTexte& text) const;
    void saveState(DialogState& kept) override;

    /// Draws a text whatever its attribute says, and marks its anchor.
    template <typename Text>
    static void paintWithAnchor(const PaintContext& context, Text text);

    EditorHost& host_;
    TDlgActionMode mode_;
    Control<TSaisiePolice> font_;
    std::unique_ptr<PendingLinkEdits> linkEdits_; ///< To other objects, until OK.

private:
    void showAttribute();

    const TCustomTexte& original_;
    Control<QComboBox> alignment_;
    Control<RadioGroup> visibility_;
    Control<QLineEdit> id_;
    Control<QLabel> idPanel_;
    QWidget* bulkPage_ = nullptr;
    ObjectPreview* preview_ = nullptr;
};

} // namespace quimbel
