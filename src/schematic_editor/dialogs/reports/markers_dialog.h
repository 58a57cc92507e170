#pragma once

#include "core/model/document/reports/marker_lines.h"
#include "core/model/wiring/reports/schematic_markers.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class FolioScope;
class PathField;
} // namespace quimbel

namespace quimbel::zarvel {

class SchematicHost;

/// The kinds of marker file, in the order in which they are generated.
enum class MarkerKind {
    terminals,
    cableSymbols,
    cableDefinitions,
    inputsOutputs,
    numbers,
    symbols,
    texts
};
inline constexpr int markerKindCount = int(MarkerKind::texts) + 1;

/// Writes marker and label files for the workshop: a file for each kind chosen, one line per
/// object of the chosen folios. "Générer les fichiers" writes; OK and Annuler only close.
class TDlg165 : public FormDialog {
public:
    explicit TDlg165(SchematicHost& host);

    /// Those that the last generation wrote.
    const QStringList& writtenFiles() const { return written_; }

private:
    void addParametersPage();
    void addTerminalPage();
    void addFieldPage(MarkerKind kind, const QString& title, FieldMarkers& settings);
    void addCableDefinitionPage();
    void addNumberPage();
    void addSymbolPage();
    void addTextPage();
    void addFolioPage();
    ReferencePairs* addReferences(const Form& page, MarkerKind kind, ReferencePairs& settings);
    Control<QCheckBox> pageBox(const Form& form, MarkerKind kind, const QString& name,
                               const QString& caption);
    void tickPage(bool on);
    void updateEnabling();

    QString kindName(MarkerKind kind) const;
    bool isChosen(MarkerKind kind) const;
    void readSettings();
    bool checkChoices();
    void startJournal();
    void generate();
    MarkerLines linesOf(MarkerKind kind);
    void writeKind(MarkerKind kind, const MarkerLines& lines);
    QString fileOf(MarkerKind kind) const;

    SchematicHost& host_;
    std::array<QCheckBox*, markerKindCount> kinds_{};
    std::array<std::vector<QCheckBox*>, markerKindCount> pageBoxes_;
    std::array<int, markerKindCount> pageOfKind_{};
    QRadioButton* asText_;
    QComboBox* format_;
    QCheckBox* cellsAsText_;
    QCheckBox* opensFiles_;
    PathField* folder_;
    QCheckBox* showJournal_;
    FolioScope* scope_;

    QCheckBox* filtered_;
    QLineEdit* filter_;
    QCheckBox* allZoneLines_;
    QComboBox* zoneLines_;
    QRadioButton* byFirstFolio_;
    QRadioButton* countTerminals_;
    QCheckBox* optionNames_;

    TerminalMarkers terminals_;
    FieldMarkers cableSymbols_;
    FieldMarkers inputsOutputs_;
    CableDefinitionMarkers cableDefinitions_;
    WireNumberMarkers numbers_;
    SymbolMarkers symbols_;
    TextMarkers texts_;
    QStringList written_;
};

} // namespace quimbel::zarvel
