#pragma once

#include "core/editor/dialogs/output/print/pdf_page.h"
#include "core/editor/dialogs/output/print/print_selection.h"
#include "core/output/print/printed_sheet.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class FolioScope;
class TScrollBoxPaint;

/// What the print dialog needs of its program. A control whose function is missing is disabled.
struct PrintServices {
    enum OptionsPage { colors = 3, printedWires = 9, printing = 15 };

    /// Adds what the program's own options say of printing.
    std::function<void(PaintSettings&, bool wiresDiffer)> completeSettings;
    std::function<void(OptionsPage)> openOptions;
    Callback editTexts;
    SendByMail sendByMail;
    /// The kinds of object that the document has; none given, the schematic's.
    PrintSelectionMaker selection;
    /// Whether wires and cables may print otherwise than the screen shows them.
    bool hasWires = true;
};

/// Prints folios, or writes them as PDF files, beside a preview. It stays open after either.
class TDlg114 : public FormDialog {
public:
    TDlg114(EditorHost& host, PrintServices services);

    /// The folio that the previews show.
    Sheet previewed() const;
    /// Moves to the next or the previous chosen folio; false when there is none.
    bool SetFolioActif(bool ASuivant);
    void DessinerSurScrollBoxPaint(QPainter& painter, const QRect& box,
                                   bool AForcerNiveauGris) const;
    void editPrintOrder(QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addConfiguration(const Form& page);
    void addFormat(const Form& group);
    void addColors(const Form& group);
    Control<QPushButton> addOptionsButton(const Form& row, const QString& name, const QString& text,
                                          PrintServices::OptionsPage page);
    void addPreview(const Form& column);
    void addActions();

    PrintStyle printStyle() const;
    TPage printerPage(const TPage& page) const;
    void showPrinter();
    void followSelection();
    void refresh();
    void showFullPreview();
    void print();

    EditorHost& host_;
    PrintServices services_;
    int FolioActif = 0;

    FolioScope* scope_;
    QLabel* printer_;
    QRadioButton* trueSize_;
    Control<QRadioButton> fitted_;
    Control<RadioGroup> colors_;
    Form wires_;
    QCheckBox* wiresDiffer_;
    Control<TSaisieNombre> copies_;
    QCheckBox* collated_;
    std::unique_ptr<PrintSelection> kinds_;
    std::optional<PdfPage> pdf_;
    TScrollBoxPaint* preview_;
    QLabel* warning_;
    QLabel* folioLabel_;
    QWidget* previous_;
    QWidget* next_;
};

} // namespace quimbel
