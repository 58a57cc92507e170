#pragma once

#include "core/foundation/program/identity.h"
#include "core/widgets/dialog/form_dialog.h"

#include <set>

class QLabel;
class QPlainTextEdit;

namespace quimbel {

class CreditsPanel;

enum class TTypeCAO { caoQH, caoZV };
using TSetTypeCAO = std::set<TTypeCAO>;

/// "Information": the program's identity, the maker's pages, and what the support team asks
/// for: the system, the folders and settings files, a technical text and an archive of the
/// settings.
class TDlgInfo : public FormDialog {
public:
    TDlgInfo(QWidget* parent, const QString& ANomPrg, const TVersionLogiciel& AVersion,
             const TSetTypeCAO& ASetTypeCAO);

    /// The document of the active window, which the archive may take along. Set before showing.
    QString FichierDeTravail;
    /// The last archive made.
    QString FichierZIPIni;

    /// The lines of the technical text, for the clipboard and the journal.
    QStringList InformationsTechniques() const;
    void createSupportArchive();
    void clickTopPanel();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void apply() override;

private:
    void buildProgramLines(Form form);
    void buildPublisherPages();
    void buildAuthorPage(Form page);
    void buildInformationPage(Form page);
    void buildAdvancedPage(Form page);
    void buildTechnicalPage(Form page);
    void buildSupportPage(Form page);
    void fillCredits();
    void showAdvanced();
    void showTechnical();
    void toggleWatermark();
    void copyToClipboard();
    void openJournalWithInformation();
    void initialiseJournal(bool centred);
    void startCaptureTool();
    void openFaultGuide();
    void generateTestError();

    QStringList programLines() const;
    QStringList folderLines() const;
    QStringList commonIniLines() const;
    QStringList systemLines() const;
    QString userLine() const;
    QString screenLine() const;

    QString name_;
    TVersionLogiciel version_;
    TSetTypeCAO family_;
    int c = 0;
    bool Scroll = true;

    QWidget* topPanel_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Lab36 = nullptr;
    QLabel* Lab37a = nullptr;
    QLabel* Lab37b = nullptr;
    QLabel* Lab38 = nullptr;
    QWidget* makerPage_ = nullptr;
    QWidget* secondPublisherPage_ = nullptr;
    CreditsPanel* credits_ = nullptr;
    QLabel* firstPicture_ = nullptr;
    QLabel* LabEXE = nullptr;
    QLabel* programFolder_ = nullptr;
    QLabel* dataFolder_ = nullptr;
    QLabel* iniFolder_ = nullptr;
    QLabel* suiteIniFolder_ = nullptr;
    QLabel* commonIni_ = nullptr;
    QPlainTextEdit* commonIniLines_ = nullptr;
    QLabel* systemLabel_ = nullptr;
    QPlainTextEdit* technical_ = nullptr;
    QCheckBox* CBFichier = nullptr;
    bool watermark_ = false;
};

} // namespace quimbel
