#pragma once

#include "core/editor/dialogs/reports/report_columns_page.h"
#include "core/editor/dialogs/reports/report_layout_panel.h"
#include "core/editor/dialogs/reports/settings_file_kinds.h"
#include "core/model/document/generation_mode.h"
#include "core/widgets/dialog/form_dialog.h"

#include <optional>

namespace quimbel {

class EditorHost;
class FolioScope;
class FolioDocument;
class ReportColumnsPage;
class SettingsFilesPage;
class TTabString;

/// Thrown by a generator's `fillReport` to end a run quietly: it has told the user and the
/// journal why, and nothing is laid, copied or shown.
struct GenerationStopped {};

/// What tells one generator's dialog from another's.
struct GeneratorSetup {
    QString name; ///< Of the form: "Dlg138".
    QString title;
    QString helpTopic;
    ReportLayoutDefaults layout;
    QString tableName;      ///< Of a database table made from the report.
    QString databaseSuffix; ///< Goes into the name of a new base.
    QString previewCount;   ///< Of "Aperçu", with %1 for the generator's tables in the copy.
    bool copyValidates = true;
    bool checkShowsCounts = true; ///< The journal's counts beside the check window's grid.
    /// "Aperçu" removes the earlier tables from its copy as OK would; their folios always stay.
    bool previewRemovesEarlier = false;
};

/// The buttons "Aperçu", "Copier" and "Vérifier", by the names of their controls; an empty name
/// leaves its button out.
struct GeneratorActions {
    QString preview = QStringLiteral("SpeedButton1");
    QString copy = QStringLiteral("BitBtn1");
    QString check = QStringLiteral("BitBtn5");
};

/// The dialog of a generator (generator.h): it gathers the settings, and its buttons run the one
/// generating function, `fillReport`, to every destination:
/// - OK checks the choices and asks its questions, then in one edit lays the report on the
///   document; a refusal, a No or a report that does not fit leaves the document as it was, with
///   no undo step, and the dialog open;
/// - "Aperçu" does the same on a clone of the document and shows the clone;
/// - "Copier" puts the report on the clipboard as TAB and CR text;
/// - "Vérifier" shows it in a grid, whence it goes to a workbook or a database table.
///
/// A generator's dialog adds its own pages around the shared ones, `layout()` (its "Avancé" page),
/// a `ReportColumnsPage` and `addSettingsFiles`, then calls `addActions`.
class GeneratorDialog : public FormDialog {
public:
    /// Whether the last generation on the document succeeded; whether it deleted folios.
    bool NouveauFolio() const { return NouveauFolio_; }
    bool FolioSuprime() const { return FolioSuprime_; }

protected:
    GeneratorDialog(EditorHost& host, const GeneratorSetup& setup);

    EditorHost& host() const { return host_; }
    const FolioDocument& document() const;
    ReportLayoutPanel& layout() const { return *layout_; }
    SettingsFilesPage* settingsFiles() const { return settingsFiles_; }

    /// The folios whose objects the report lists, which settings files keep under "setfolio".
    void setScope(FolioScope* scope) { scope_ = scope; }
    /// The "Réglage" page of the named settings files.
    void addSettingsFiles(const SettingsFileKind& kind);
    void addActions(const GeneratorActions& names = {});

    /// Fills the report from `source`, the document or its clone, once the journal's page is
    /// open. Throws Error to stop with an error box, GenerationStopped to stop quietly.
    virtual const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) = 0;
    /// The settings that a settings file keeps beyond the named controls: by default, those of
    /// the layout panel.
    virtual void loadSettings(const DialogState& file);
    virtual void saveSettings(DialogState& file);
    /// What every way out checks and asks before it runs, having said why when it must not.
    virtual bool canReport(TModeGeneration) { return true; }
    /// The questions that OK asks beyond those, before the document changes.
    virtual bool confirmGeneration() { return true; }
    /// Writes into the document, or into the copy that "Aperçu", "Copier" and "Vérifier" then
    /// read, what the dialog edits of it beside the report; by default nothing.
    virtual void writeChoices(FolioDocument&) {}
    virtual bool writesChoices() const { return false; }
    /// Whether OK lays the report on the document, or only writes the choices.
    virtual bool generatesOnOk() const { return true; }
    /// OK, laying the report whatever `generatesOnOk` says.
    void acceptGenerating();
    /// Ends a run that cannot go on: the journal's page of the run says why, as its fatal error.
    void abandon(const QStringList& reason);
    /// The user's choices, in the journal's list of them; by default every control of every page.
    virtual void journalChoices();
    /// The line of the check window that says what the report covers.
    virtual QString checkInfo() const;
    /// Refuses, as `validate` does, with what a page found.
    bool refuseWith(const std::optional<Refusal>& refusal);
    bool validateAll();

    void saveState(DialogState& state) override;

private:
    void commit(const std::function<void()>& storeControls) override;
    /// Lays the report on the document or its clone; false when it did not go on.
    bool generate(FolioDocument& target, TModeGeneration mode);
    /// The report, or none when the generator stopped the run itself.
    const TTabString* reportOf(const FolioDocument& source, TModeGeneration mode);
    /// Opens the journal's page with the user's choices.
    void beginReport(const FolioDocument& source);
    void finishJournal();
    /// The document with the dialog's choices written: itself, or a copy held by `copy`.
    const FolioDocument& withChoices(std::unique_ptr<FolioDocument>& copy);
    void preview();
    void copyToClipboard();
    void check();

    EditorHost& host_;
    GeneratorSetup setup_;
    ReportLayoutPanel* layout_;
    SettingsFilesPage* settingsFiles_ = nullptr;
    FolioScope* scope_ = nullptr;
    bool NouveauFolio_ = false;
    bool FolioSuprime_ = false;
    bool generating_ = false;
};

} // namespace quimbel
