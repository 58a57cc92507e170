#pragma once

#include "core/editor/dialogs/reports/generator_dialog.h"
#include "core/model/document/reports/input_output_list.h"
#include "core/model/document/reports/step7_symbol_table.h"
#include "core/model/schematic/reports/report_sort.h"

class QPlainTextEdit;

namespace quimbel {

class FolioScope;
class PositionComposition;

/// Lists the input and output symbols as tables, and writes them as the symbol table of a PLC
/// (".seq"), from the lines that its first page shows.
class TDlg167 : public GeneratorDialog {
public:
    explicit TDlg167(EditorHost& host);

    void OuvrirReglage(const QString& path);
    void SauverReglage(const QString& path);
    /// The lines of the ".seq" file, as the page shows them.
    const QStringList& SL_Fichier() const { return SL_Fichier_; }

private:
    struct Step7Part {
        QCheckBox* used;
        QComboBox* content;
    };

    void addStep7Page(const Form& page);
    void addChoicesPage(const Form& page);
    void fillLists(bool reset);
    void RafraichirApercuSeq();
    void writeStep7File();
    Step7Settings step7Settings() const;
    InputOutputFilter filter() const;
    InputOutputSettings settings() const;
    int duplicateCount(bool journalled) const;
    void closeWithoutGenerating();
    void checkProducts();

    bool validate() override;
    bool canReport(TModeGeneration mode) override;
    bool confirmGeneration() override;
    const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) override;
    void loadSettings(const DialogState& file) override;

    TTabStringZV T;
    QStringList SL_Fichier_;
    bool showing_ = true;
    std::array<Step7Part, 3> step7_{};
    QComboBox* step7Sort_;
    QPlainTextEdit* memo_;
    QCheckBox* openAfter_;
    QCheckBox* showJournal_;
    ReportColumnsPage* columns_;
    FolioScope* scope_;
    QCheckBox* inputsOutputs_;
    QCheckBox* withoutMaker_;
    QCheckBox* withoutProduct_;
    QCheckBox* warnDuplicates_;
    QCheckBox* stopOnDuplicates_;
    PositionComposition* composition_;
    QLineEdit* provisional_;
};

} // namespace quimbel
