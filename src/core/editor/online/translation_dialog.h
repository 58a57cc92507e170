#pragma once

#include "core/formats/online/completion_service.h"
#include "core/model/document/translation_run.h"
#include "core/widgets/dialog/form_dialog.h"

#include <QElapsedTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace quimbel {

class EditorHost;
class FolioScope;
class ServiceWait;
struct Workbook;

/// "Traduction automatique ( IA )": which texts, on which folios, between which languages and
/// by which service. "Traduire" changes the document at once, as one undo step that Cancel
/// leaves; "Aperçu" shows the result on a copy. Settings and choices are kept however it closes.
class TDlg183 : public FormDialog {
public:
    /// `ownKinds` are the program's own kinds of text, each with a box of the "Texte" group.
    TDlg183(EditorHost& host, std::vector<TranslatedKind> ownKinds);
    ~TDlg183() override;

    /// Runs the translation on the document, or on a copy for the preview.
    void LancerTraduction(FolioDocument& document, bool confirmFirst, bool withWorkbook);
    void translateDocument();
    void previewTranslation();
    void testConfiguration();
    void listModels();
    void showUsage();

    bool RafraichirChild = false;
    const TranslationOutcome& lastRun() const { return outcome_; }

    /// While the service is waited for, gives the wait up instead of closing.
    void reject() override;

private:
    struct ElementBox {
        QCheckBox* box;
        std::function<void(TranslationChoice&)> choose;
    };

    void buildTranslationPage(Form page);
    void buildElementGroups(Form form);
    void buildOptions(Form form);
    void buildLanguages(Form form);
    void buildProgress(Form form);
    void buildConfigurationPage(Form page);
    void addElement(Form group, const QString& name, const QString& caption,
                    std::function<void(TranslationChoice&)> choose, bool ticked = false);

    void showRecord();
    void takeRecord();
    void restoreDefaults();
    TranslationChoice choice() const;
    CompletionResult TraduireUnTexte(const QString& text);
    void showProgress(const QString& text);
    void startJournal(const FolioDocument& document);
    void startWorkbook(Workbook& workbook, const FolioDocument& document) const;
    void saveWorkbook(Workbook& workbook, const FolioDocument& document);
    void endRun(const QElapsedTimer& clock);
    /// What the service's client calls while the active wait lasts.
    KeepWaiting waiting();

    EditorHost& host_;
    std::vector<TranslatedKind> ownKinds_;
    TConfigAPiChatGPT ConfigAPIChatGPT;
    TranslationOutcome outcome_;
    bool running_ = false;
    ServiceWait* wait_ = nullptr;

    std::vector<ElementBox> elements_;
    QCheckBox* ignoreFields_ = nullptr;
    QCheckBox* zonesByLine_ = nullptr;
    QCheckBox* workbook_ = nullptr;
    QCheckBox* filter_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* target_ = nullptr;
    QLineEdit* prompt_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* panel_ = nullptr;
    FolioScope* scope_ = nullptr;
    QLineEdit* url_ = nullptr;
    QLineEdit* key_ = nullptr;
    QLineEdit* model_ = nullptr;
    QLineEdit* organisation_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QLineEdit* testText_ = nullptr;
    QPlainTextEdit* information_ = nullptr;
};

} // namespace quimbel
