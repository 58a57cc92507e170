#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class FolioScope;
class PathField;
class TListSymNum;
} // namespace quimbel

namespace quimbel::zarvel {

class SchematicHost;

/// Writes, for the chosen folios, every pin of every symbol with the wire number that reaches it,
/// as a text file or as a workbook. The schematic does not change; "Générer les fichiers" writes
/// and leaves the dialog open, OK and Annuler only close it.
class TDlg151 : public FormDialog {
public:
    explicit TDlg151(SchematicHost& host);

    /// What the last generation wrote.
    const QString& lastFile() const { return lastFile_; }

private:
    void addListPage();
    void addFolioPage();
    void updateEnabling();

    void generate();
    TListSymNum sortedList() const;
    QStringList introduction() const;
    QString basePath() const;
    void writeFiles(const QStringList& lines);

    SchematicHost& host_;
    QRadioButton* bySymbol_;
    QRadioButton* byFolio_;
    QRadioButton* asText_;
    QRadioButton* asWorkbook_;
    QComboBox* format_;
    PathField* folder_;
    QCheckBox* introduction_;
    QCheckBox* emptyLines_;
    QCheckBox* pinNumbers_;
    QCheckBox* pinNames_;
    QCheckBox* opensFile_;
    QCheckBox* cellsAsText_;
    FolioScope* scope_;
    QString lastFile_;
};

} // namespace quimbel::zarvel
