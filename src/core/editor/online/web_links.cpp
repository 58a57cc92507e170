/*
 * Builds the web addresses that the programs lead to and hands them to the desktop. They start
 * from the publisher's site, while the section "Web" of the shared ini file can replace the
 * company site, the forum and single videos. Whatever is opened here, tutorial videos included,
 * passes the scheme check first.
 */
#include "core/editor/online/web_links.h"

#include "core/foundation/desktop/help.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"

#include <QPushButton>
#include <QUrl>

#include <set>
#include <utility>

namespace quimbel {

namespace {

QString webSetting(const QString& key, const QString& fallback)
{
    // A missing key and an empty one both give the fallback, and trailing slashes are cut from
    // either.
    QString value = TCAOIniFile(CheminCommunIni()).ReadString("Web", key);
    if (value.isEmpty())
        value = fallback;
    while (value.endsWith('/'))
        value.chop(1);
    return value;
}

/// The pairs of the tutorial videos.
bool hasVideo(int topic, int part)
{
    static const std::set<std::pair<int, int>> pairs = {{0, 1},  {0, 2},  {0, 3},  {4, 1}, {13, 1},
                                                        {14, 1}, {15, 1}, {15, 2}, {15, 3}};
    return pairs.contains({topic, part});
}

QString defaultVideo(int topic, int part)
{
    return productPage("zarvel_video") + QString("&video=%1_%2").arg(topic).arg(part);
}

} // namespace

QString productSite()
{
    return publisherWebSite();
}

QString companySite()
{
    return webSetting("societe", productSite());
}

QString forumAddress()
{
    return webSetting("forum", productSite() + "/forum");
}

QString productPage(const QString& key)
{
    return productSite() + "/index.php?page=" + key;
}

bool isOpenableLink(const QString& address)
{
    // Only the scheme is judged: the browser, given the address as one argument, tells the user
    // what else is wrong with it.
    static const QStringList schemes = {"http", "https", "mailto"};
    const QString text = address.trimmed();
    // Without a colon the index is -1, and at 0 the scheme would be empty; both are refused.
    // Lower-casing lets "HTTPS:" through.
    const qsizetype colon = text.indexOf(':');
    return colon > 0 && schemes.contains(text.left(colon).toLower());
}

void OuvrirLienInternet(const QString& address)
{
    if (!isOpenableLink(address))
        return;
    if (OuvrirFichier(address.trimmed()))
        return;
    if (!LancerProcessusEtAttendre("xdg-open", {address}, {}, false))
        throw Error(tr("Navigateur Internet non trouvé"));
}

void ActualiserBoutonLien(const QString& text, QPushButton& button, int length)
{
    // The button receives only the shortened caption, so whoever handles its click must take the
    // full address from the text.
    const std::optional<QString> link = ExtraireLienWeb(text);
    button.setEnabled(link.has_value());
    button.setText(link ? TronquerTexte(*link, length) : tr("Lien"));
}

QString videoAddress(int topic, int part)
{
    if (!hasVideo(topic, part))
        return companySite();
    // Topic 15, part 2 reads the key "video_15_2"; without it, the "zarvel_video" page is used
    // with "&video=15_2" appended.
    return webSetting(QString("video_%1_%2").arg(topic).arg(part), defaultVideo(topic, part));
}

void OuvrirVideoTutoriel(int topic, int part)
{
    OuvrirLienInternet(videoAddress(topic, part));
}

} // namespace quimbel
