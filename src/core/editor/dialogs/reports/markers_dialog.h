#pragma once

#include "core/foundation/text/translate.h"
#include "core/model/document/reports/marker_lines.h"
#include "core/model/wiring/reports/schematic_markers.h"
#include "core/widgets/dialog/form_dialog.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quimbel {

class EditorHost;
class FolioScope;
class PathField;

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

/// What a kind of document gives the marker dialog besides the shared kinds.
struct MarkerServices {
    /// The schematic's cable definitions; without it, neither their page nor their box.
    std::function<MarkerLines(const TSetFolio&, const CableDefinitionMarkers&)> cableDefinitions;
    std::array<QString, 6> cableFieldNames;
    /// The schematic's wire numbers; none when the user gives them up.
    std::function<std::optional<MarkerLines>(const TSetFolio&, const WireNumberMarkers&)>
        wireNumbers;
    /// Whether the symbol file may keep only the names that hold a word.
    bool symbolFilter = true;
    /// The symbol file in the order of the document's list, else by folio and name.
    bool symbolsInListOrder = false;
    /// Whether the lines of a text zone may also be joined into one cell.
    bool joinsZoneLines = true;
    QString cableSymbolsPage;
    QString documentFolder; ///< The button that takes the document's folder.
    /// The radio buttons of the terminal-name analysis, by name. Names are always analysed by the
    /// French rules: the choice is only remembered with the dialog.
    std::vector<std::pair<QString, QString>> nameAnalyses = {{"RBPays0", tr("Française")}};
};

/// Writes marker and label files for the workshop: a file for each kind chosen, one line per
/// object of the chosen folios. "Générer les fichiers" writes; OK and Annuler only close.
class MarkersDialog : public FormDialog {
public:
    MarkersDialog(EditorHost& host, MarkerServices services);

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
    void addZoneLineJoins(const Form& form);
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
    /// None when the user gave the kind up.
    std::optional<MarkerLines> linesOf(MarkerKind kind);
    void writeKind(MarkerKind kind, const MarkerLines& lines);
    QString fileOf(MarkerKind kind) const;

    bool has(MarkerKind kind) const;

    EditorHost& host_;
    MarkerServices services_;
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

    QCheckBox* filtered_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QCheckBox* allZoneLines_;
    QComboBox* zoneLines_ = nullptr;
    QRadioButton* byFirstFolio_ = nullptr;
    QRadioButton* countTerminals_ = nullptr;
    QCheckBox* optionNames_ = nullptr;

    TerminalMarkers terminals_;
    FieldMarkers cableSymbols_;
    FieldMarkers inputsOutputs_;
    CableDefinitionMarkers cableDefinitions_;
    WireNumberMarkers numbers_;
    SymbolMarkers symbols_;
    TextMarkers texts_;
    QStringList written_;
};

} // namespace quimbel
