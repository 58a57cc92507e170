#include "core/editor/online/library_update_dialog.h"

#include "core/editor/online/service_wait.h"
#include "core/editor/online/web_links.h"
#include "core/foundation/desktop/help.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"
#include "core/model/library/library_news.h"
#include "core/model/library/library_server.h"

#include <QDir>
#include <QTextBrowser>
#include <QUrl>

namespace quimbel {

namespace {

constexpr double zoomInFactor = 1.2;
constexpr double zoomOutFactor = 0.8;
constexpr int statusSize = 16;
constexpr int newsStallMs = 10000;
const QColor lateColour(199, 66, 0);
const QColor goodColour(0, 128, 0);
const QColor badColour(255, 0, 0);

void showVerdict(QLabel* label, const QString& text, const QColor& colour)
{
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setText(text);
    label->setStyleSheet(QString("color: %1").arg(colour.name()));
}

void showStatus(QLabel* picture, bool good)
{
    picture->setPixmap(
        QIcon::fromTheme(good ? "dialog-ok-apply" : "dialog-error").pixmap(statusSize));
    picture->show();
}

} // namespace

void TDlgMAJ::buildInformationPage()
{
    Form page = addPage(tr("Information"), "documentinfo");
    newsCaption_ = page.heading(tr("Dernières informations disponibles"));
    news_ = page.add(new QTextBrowser, "WebBrowser");
    news_->setOpenLinks(false);
    connect(news_, &QTextBrowser::anchorClicked, this,
            [](const QUrl& link) { OuvrirLienInternet(link.toString()); });
    Form buttons = page.row();
    buttons.iconButton("BitBtn6", "zoom-in", tr("Agrandir"),
                       [this] { setZoom(zoom_ * zoomInFactor); });
    buttons.iconButton("BitBtn7", "zoom-original", tr("Taille normale"), [this] { setZoom(1.0); });
    buttons.iconButton("BitBtn8", "zoom-out", tr("Réduire"),
                       [this] { setZoom(zoom_ * zoomOutFactor); });
    buttons.iconButton("BitBtn10", "view-refresh", tr("Actualiser"), [this] { reloadNews(); });
    buttons.stretch();
    buttons.button("BtnURL1", QUrl(productSite()).host(),
                   [] { OuvrirLienInternet(productSite()); });
    buttons.button("BtnURL2", QUrl(companySite()).host(),
                   [] { OuvrirLienInternet(companySite()); });
    buttons.button("BitBtn5", tr("Forums"), [] { OuvrirLienInternet(forumAddress()); });
}

void TDlgMAJ::setZoom(double factor)
{
    zoom_ = factor;
    news_->document()->setDefaultStyleSheet(QString("body { font-size: %1%; }").arg(zoom_ * 100));
    news_->setHtml(newsPage_);
}

DownloadResult TDlgMAJ::downloadNews()
{
    ServiceWait wait(*this, *cancelDownload_, wait_);
    return download({libraryServerAddress(newsPagePath), proxySettings(), newsStallMs},
                    downloadWatch());
}

void TDlgMAJ::reloadNews()
{
    const DownloadResult answer = downloadNews();
    if (answer.ok()) {
        newsPage_ = QString::fromUtf8(answer.body);
        news_->setHtml(newsPage_);
    } else {
        news_->setPlainText(tr("Erreur: Accès Internet impossible") + "\n" + answer.error);
    }
}

bool TDlgMAJ::LirePageNouvelles()
{
    AppliquerProxy();
    newsPage_.clear();
    const DownloadResult answer = downloadNews();
    if (!answer.ok()) {
        showNewsFailure(answer.error);
        return false;
    }
    newsPage_ = QString::fromUtf8(answer.body);
    return true;
}

void TDlgMAJ::showNewsFailure(const QString& error)
{
    showStatus(programStatus_, false);
    showVerdict(programVerdict_, tr("Erreur: Accès Internet impossible"), badColour);
    showStatus(libraryStatus_, false);
    showVerdict(libraryVerdict_, tr("Erreur: ") + RemplacerRetoursLigne(error), badColour);
}

void TDlgMAJ::VerifierMisesAJour()
{
    for (QLabel* label : {libraryVerdict_, programVerdict_}) {
        label->setStyleSheet({});
        label->setFont(font());
    }
    if (!LirePageNouvelles())
        return;
    showLibraryVerdict();
    showVersionVerdict();
}

void TDlgMAJ::showLibraryVerdict()
{
    QStringList missing;
    for (std::size_t index = 0; index < folders_.size(); ++index) {
        if (!QDir(folders_[index]).exists())
            missing << tr("Dossier D%1").arg(index + 1);
    }
    if (!missing.isEmpty()) {
        showStatus(libraryStatus_, false);
        showVerdict(libraryVerdict_, tr("Dossier(s) absent(s): ") + missing.join(", "), lateColour);
        return;
    }
    libraryStatus_->hide();
    programStatus_->hide();
    libraryCaption_->setEnabled(true);
    programCaption_->setEnabled(true);

    latestLibrary_ = latestLibraryDate(newsPage_);
    const QString latest = latestLibrary_ ? dateText(latestLibrary_->startOfDay()) : tr("Erreur");
    libraryState_->setText(tr("D1: %1   D2: %2   D3: %3   : Dernière MAJ disponible en "
                              "téléchargement: %4")
                               .arg(dateText(dates_[0].date), dateText(dates_[1].date),
                                    dateText(dates_[2].date), latest));
    const QDate announced = latestLibrary_.value_or(QDate(1899, 12, 30));
    const bool late = std::any_of(dates_.begin(), dates_.end(), [&](const LibraryDate& date) {
        return isOlderThan(date.date, announced);
    });
    showStatus(libraryStatus_, !late);
    if (late)
        showVerdict(libraryVerdict_, tr("Les dossiers D1, D2 et D3 ne sont pas à jour"),
                    lateColour);
    else
        showVerdict(libraryVerdict_, tr("Les dossiers D1, D2 et D3 sont à jour"), goodColour);
}

void TDlgMAJ::showVersionVerdict()
{
    const TVersionLogiciel& running = VersionActive();
    const AvailableVersion available = availableVersion(newsPage_);
    const QString offered = available.found ? QString("%1.%2  (  Code %3 )")
                                                  .arg(available.major)
                                                  .arg(available.minor)
                                                  .arg(available.code)
                                            : tr("Erreur");
    programState_->setText(tr("Version actuelle: %1.%2   Dernière version commerciale "
                              "disponible: %3")
                               .arg(running.Haute)
                               .arg(running.Basse)
                               .arg(offered));
    switch (compareVersion(running, available)) {
    case VersionVerdict::Incomparable:
        showStatus(programStatus_, false);
        showVerdict(programVerdict_, tr("Erreur: Comparaison impossible"), badColour);
        break;
    case VersionVerdict::Newer:
        showStatus(programStatus_, false);
        showVerdict(programVerdict_,
                    tr("Il existe une nouvelle version du logiciel ( %1.%2 )")
                        .arg(available.major)
                        .arg(available.minor),
                    lateColour);
        break;
    case VersionVerdict::UpToDate:
        showStatus(programStatus_, true);
        showVerdict(programVerdict_, tr("Le logiciel est à jour"), goodColour);
        break;
    }
}

} // namespace quimbel
