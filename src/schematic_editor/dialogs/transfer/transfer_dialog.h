#pragma once

#include "core/editor/host/dialog.h"
#include "schematic_editor/dialogs/transfer/transfer_rows.h"
#include "schematic_editor/window/schematic_host.h"

#include <QTimer>

class QListWidget;

namespace quimbel {
class TCAOGrid;
} // namespace quimbel

namespace quimbel::zarvel {

/// TDlg164: the schematic's equipment for the cabinet editor. The grid works on copies: its
/// edits reach the symbols on OK, or at "Actualiser la liste" and at the transfer, each its own
/// undo step; the transfer writes the list file and hands it to Mokran.
class TDlg164 : public SchematicDialog {
public:
    explicit TDlg164(SchematicHost& host);
    ~TDlg164() override;

    /// Writes the list where the choices say and hands it over when asked; the path written.
    std::optional<QString> transfer();

protected:
    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void saveState(DialogState& state) override;

private:
    void addListPage();
    void addModelPage();
    void addTransferPage();
    void addViewingPage();
    void addGrid();
    void addButtons();
    void prepareModels();

    TransferChoice choice() const;
    void build();
    void showRows();
    void readGrid();
    void refresh();
    void applyNow(const QString& operation);
    void showCounters();
    void showInformation(const QStringList& lines);
    void showSize(int row, int column);
    void hoverCell(int row, int column);
    void rightClick(int row, int column);
    void copyToSpreadsheet() const;
    void saveWorkbook();
    bool checkBeforeTransfer(QString& listPath);

    std::vector<TransferRow> rows_;
    bool FichierSale = false;
    QString DossierMKLI;
    QString FileNameMKMO;
    QString InitialDirExportXLS;
    bool ErreurDossierModele = false;

    QRadioButton* fromSymbols_;
    QRadioButton* fromProducts_;
    QRadioButton* allLocations_;
    QRadioButton* oneLocation_;
    QLineEdit* location_;
    QCheckBox* indexed_;
    QLabel* sizePanel_;
    QCheckBox* useModel_;
    QListWidget* models_;
    QLabel* modelFolder_;
    QLabel* modelFile_;
    QRadioButton* createAndStart_;
    QRadioButton* createOnly_;
    QLineEdit* fileName_;
    QLabel* folderLabel_;
    QLabel* folder_;
    QPushButton* transfer_;
    QRadioButton* showNone_;
    QRadioButton* showField_;
    QRadioButton* showProducts_;
    TCAOGrid* grid_;
    QLabel* count_;
    QLabel* counters_;
    QLabel* hint_;
    QLabel* alert_;
    QLabel* information_;
    QTimer informationTimer_;
};

} // namespace quimbel::zarvel
