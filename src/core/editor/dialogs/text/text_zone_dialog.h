#pragma once

#include "core/editor/dialogs/text/text_dialog_base.h"
#include "core/editor/host/editor_host.h"

namespace quimbel {

class FieldCodePanel;
class WebLinkButton;

/// Defines a text zone before it is placed, or describes the changes to a placed one.
class TDlg131ZV : public TextDialogBase {
public:
    TDlg131ZV(EditorHost& host, const TZoneTexte& zone, TDlgActionMode mode);

    /// The zone as the controls now describe it.
    TZoneTexte Zt() const;
    /// After OK: changes the zone, and those that are to take its font.
    void applyTo(Edit<EditorHost>& edit, const TZoneTexte& zone) const;

    void hideAdvancedPage() { pages()->setPageVisible(advancedPage_, false); }

private:
    void addLinesPage();
    void addFontPage();
    void showLinkedContents(const QStringList& lines);
    void analyseCurrentLine();
    void editLinks() override;
    void refresh() override;
    bool validate() override;

    TZoneTexte initial_;
    Control<QPlainTextEdit> lines_;
    Form linkedColumn_;
    Control<QListWidget> linked_;
    WebLinkButton* link_ = nullptr;
    FieldCodePanel* code_ = nullptr;
    int currentLine_ = -1;
    Control<QCheckBox> toFolio_, toDocument_;
    Form advancedPage_;
};

} // namespace quimbel
