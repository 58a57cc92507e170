#pragma once

#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/library/library_update.h"
#include "core/model/library/symbol_packages.h"
#include "core/widgets/dialog/form_dialog.h"

#include <array>

class QLabel;
class QProgressBar;
class QTableWidget;
class QTextBrowser;

namespace quimbel {

class ServiceWait;
class TSaisieNombre;

/// "Mise à jour de la librairie": the maker's news, the check of the library's and the program's
/// dates, the replacement of D1-D3 by the maker's archive, and the optional symbol packages.
class TDlgMAJ : public FormDialog {
    Q_OBJECT

public:
    /// The proxy options are those in memory; the dialog puts its choices back when it closes.
    TDlgMAJ(QWidget* parent, TOptionProxy& proxy);
    ~TDlgMAJ() override;

    void VerifierMisesAJour();
    void MettreAJourLibrairie();
    void InstallerLots();
    void TelechargerLots();

    /// While a download runs, gives it up instead of closing.
    void reject() override;

protected:
    void apply() override;

private:
    void buildInformationPage();
    void buildLibraryPage();
    void buildFolderRows(Form page);
    void buildProxyGroup(Form page);
    void buildPackagesPage();

    void InitialiserEtapes();
    void AfficherDatesLibrairie();
    void AppliquerProxy();
    bool ConfirmerCheminsReseau();
    bool ConfirmerEtapes();
    bool ConfirmerRemplacement();
    void showStep(UpdateStep step, StepState state, const QString& text);
    void finishUpdate(const LibraryUpdateResult& result);
    void browseRoot();
    void chooseLocalArchive();
    void localArchiveToggled(bool on);

    bool LirePageNouvelles();
    void showNewsFailure(const QString& error);
    void showLibraryVerdict();
    void showVersionVerdict();
    void setZoom(double factor);
    void reloadNews();

    void ChargerListeLots();
    std::vector<PackageChoice> checkedPackages() const;
    void showDescriptionAt(int row);

    DownloadWatch downloadWatch();
    DownloadResult downloadNews();
    ProxySettings proxySettings() const;
    QString dateText(const QDateTime& date) const;

    TOptionProxy& proxyOptions_;
    QString root_;
    std::array<QString, 3> folders_;
    std::array<LibraryDate, 3> dates_;
    QString localArchive_;
    QString newsPage_;
    std::optional<QDate> latestLibrary_;
    std::vector<SymbolPackage> packages_;
    double zoom_ = 1.0;
    bool cancelRequested_ = false;
    ServiceWait* wait_ = nullptr;

    QTextBrowser* news_ = nullptr;
    QLabel* newsCaption_ = nullptr;
    QLabel* rootLabel_ = nullptr;
    std::array<QLabel*, 3> folderLabels_{};
    std::array<QLabel*, 3> dateLabels_{};
    QLabel* todayLabel_ = nullptr;
    QLabel* libraryCaption_ = nullptr;
    QLabel* programCaption_ = nullptr;
    QLabel* libraryState_ = nullptr;
    QLabel* libraryVerdict_ = nullptr;
    QLabel* programState_ = nullptr;
    QLabel* programVerdict_ = nullptr;
    QLabel* libraryStatus_ = nullptr;
    QLabel* programStatus_ = nullptr;
    std::array<QLabel*, 3> steps_{};
    QLabel* finalLabel_ = nullptr;
    QCheckBox* localArchiveBox_ = nullptr;
    QPushButton* browseArchive_ = nullptr;
    QCheckBox* listNames_ = nullptr;
    QCheckBox* useProxy_ = nullptr;
    QCheckBox* proxyLogin_ = nullptr;
    QLineEdit* proxyHost_ = nullptr;
    TSaisieNombre* proxyPort_ = nullptr;
    QLineEdit* proxyUser_ = nullptr;
    QLineEdit* proxyPassword_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelDownload_ = nullptr;

    QTableWidget* packageGrid_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLabel* packageListFailure_ = nullptr;
    QPushButton* installPackages_ = nullptr;
};

/// Shows the dialog over `owner` on the options in memory.
void OuvrirDlgMAJ(QWidget* owner, TOptionProxy& proxy);

} // namespace quimbel
