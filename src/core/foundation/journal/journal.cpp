#include "core/foundation/journal/journal.h"

#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quimbel {
namespace {

constexpr const char* journalSubFolder = "journal/";
constexpr const char* emptyParagraph = "<p>&nbsp;</p>";

QStringList closingTags()
{
    return {"</body>", "</html>"};
}

QString joinedHtmlLines(QStringList lines)
{
    for (QString& line : lines)
        line = EchapperHTML(line);
    return lines.join("<br/>");
}

QString paragraph(const QString& html, TColor color, int style, const char* extraStyle = "")
{
    QString css = "color:" + CouleurHTML(color);
    if (style & fsBold)
        css += ";font-weight:bold";
    if (style & fsItalic)
        css += ";font-style:italic";
    return "<p style=\"" + css + extraStyle + "\">" + html + "</p>";
}

QString heading(const char* tag, const QString& first, const QString& second)
{
    const QStringList lines = second.isEmpty() ? QStringList{first} : QStringList{first, second};
    return QString("<%1>%2</%1>").arg(tag, joinedHtmlLines(lines));
}

/// The pictures of the journal's folder that the page shows and `target` lacks.
QStringList picturesMissingFrom(const QString& target, const QString& page)
{
    static const QRegularExpression picture(R"re(<img src="([^"/\\]+)")re");
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : picture.globalMatch(page))
        names << match.captured(1);

    QStringList paths;
    for (const QString& name : names) {
        if (QFileInfo::exists(journalFolder() + name) && !QFileInfo::exists(target + name))
            paths << journalFolder() + name;
    }
    return paths;
}

} // namespace

Journal& journal()
{
    static Journal instance;
    return instance;
}

QString journalFolder()
{
    return DossierDocumentsPublicsSuite() + journalSubFolder;
}

QString CheminJournal()
{
    return journalFolder() + "Journal_" + executableName() + ".htm";
}

QString CheminEnTeteJournal()
{
    return journalFolder() + "Journal_EnTete.htm";
}

void Journal::EffacerTout()
{
    HTML.clear();
    PositionInsertion = 0;
    RelireFichier();
}

void Journal::ChargerModeleEnTete()
{
    if (!HTML.isEmpty())
        return;
    restoreShippedFolder(journalSubFolder);
    try {
        HTML = readTextFile(CheminEnTeteJournal()).remove(u'\r').trimmed().split(u'\n');
    } catch (const Error&) {
        HTML = {"<!DOCTYPE html>", "<body>"};
        JournalErreurImportante(true,
                                {CheminEnTeteJournal() + ": ", tr("Ce fichier est introuvable"),
                                 tr("Ce Journal n'est donc pas formaté normalement,"),
                                 tr("et son affichage est simplifié.")});
    }
}

void Journal::SetEnTete(TSoft program, const QString& document, const QString& operation)
{
    ChargerModeleEnTete();
    restartChronometer();

    const QString subject = document.isEmpty() ? tr("Opération non liée à un fichier") : document;
    LigneH100_3px();
    Tableau(0, "Journal_Jo.png",
            {NomLogiciel(program) + ": " + operation, "(  " + fileNameOf(subject) + " )"});
    LigneH100_3px();

    const auto detail = [this](const QString& text) { Texte("  " + text, clBlack, fsItalic); };
    detail(NomLogiciel(program) + " ( " + TexteVersionLogiciel() + " )");
    detail(tr("Opération: ") + operation);
    detail(tr("Fichier: ") + subject);
    if (folderOf(document).isEmpty())
        detail(tr("Dossier: Pas de dossier ( Fichier non encore sauvé )"));
    detail(tr("Fichier Journal: ") + CheminJournal());
    detail(TexteDateCreation(OptionDossier.FormatDate));
    LigneH100_1px();
}

void Journal::MDI_AucunFichierOuvert()
{
    EffacerTout();
    SetEnTete(LogicielActif(), tr("Aucun fichier ouvert"), tr("Néant"));
    Terminer(false);
}

void Journal::takeBackTo(qsizetype count)
{
    if (count < HTML.size())
        HTML.resize(count);
    PositionInsertion = std::min(PositionInsertion, HTML.size());
}

void Journal::LigneVide()
{
    HTML << emptyParagraph;
}

void Journal::addRule(int style)
{
    HTML << QString("<hr class=\"new%1\">").arg(style);
}

void Journal::Titre(const QString& first, const QString& second)
{
    LigneH100_2px_Bleu();
    HTML << heading("h1", first, second);
    LigneH100_2px_Bleu();
    LigneVide();
}

void Journal::SousTitre(const QString& first, const QString& second)
{
    LigneH100_1px_Bleu_Clair();
    HTML << heading("h2", first, second);
    LigneH100_1px_Bleu_Clair();
}

void Journal::Texte(const QString& text, TColor color, int style)
{
    HTML << paragraph(EchapperHTML(text), color, style);
}

void Journal::Texte(const QStringList& lines, TColor color, int style)
{
    HTML << paragraph(joinedHtmlLines(lines), color, style);
}

void Journal::Texte_Petit_70(const QStringList& lines, TColor color, int style)
{
    HTML << paragraph(joinedHtmlLines(lines), color, style, ";font-size:70%");
}

void Journal::Texte_ActionSurFichier(const QString& text, const QString& file, const QString& url,
                                     TColor color, int style)
{
    const QString address =
        url.isEmpty() ? QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) : url;
    HTML << paragraph(QString("%1<a href=\"%2\">%3</a>")
                          .arg(EchapperHTML(text), EchapperHTML(address), EchapperHTML(file)),
                      color, style);
}

void Journal::addTable(int pictureWidth, int textWidth, int cssStyle, const QString& picture,
                       const QStringList& lines)
{
    HTML << QString(R"(<table style="width:800px;border-width:0;"><tr>)"
                    R"(<td align= "center" style="width:%1px;"><img src="%2"/></td>)"
                    R"(<td style="width:%3px;"><p class="tab%4">%5</p></td></tr></table>)")
                .arg(QString::number(pictureWidth), picture, QString::number(textWidth),
                     QString::number(cssStyle), joinedHtmlLines(lines));
}

void Journal::Tableau(int cssStyle, const QString& picture, const QStringList& lines)
{
    addTable(lines.size() <= 2 ? 50 : 30, 750, cssStyle, picture, lines);
}

void Journal::Tableau_Image(int cssStyle, const QString& picture, const QString& line)
{
    addTable(30, 770, cssStyle, picture, {line});
}

void Journal::Lien_VRE(int index)
{
    HTML << QString(R"(<a class="lienVRE" href="ZV_VRED%1ZV_VREF">%2 [ VRE %1 ]</a>)")
                .arg(QString::number(index), EchapperHTML(tr("Localiser sur le schéma")));
}

void Journal::AfficherDecimalSeparator()
{
    SousTitre(tr("Information: Configuration du séparateur décimal"),
              tr("Panneau de configuration / Options régionales / Séparateur décimal"));
    const QChar separator = decimalSeparator();
    const QHash<QChar, QString> names = {{u',', tr("Virgule")}, {u'.', tr("Point")}};
    Texte(QString("%1 ( %2 )").arg(separator, names.value(separator, tr("Autre caractère"))));
}

void Journal::StopTime()
{
    LigneVide();
    Texte(DureeDuCalcul());
    LigneVide();
}

void Journal::insertLine(const QString& html)
{
    HTML.insert(PositionInsertion++, html);
}

void Journal::TexteInsert(const QString& text, TColor color, int style)
{
    insertLine(paragraph(EchapperHTML(text), color, style));
}

void Journal::TexteInsert_LigneVide()
{
    insertLine(emptyParagraph);
}

bool Journal::saveTo(const QString& path) const
{
    try {
        EnregistrerListeFichier(HTML, path);
        return true;
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
        return false;
    }
}

void Journal::EcrireFichierAvecPartage()
{
    HTML << closingTags();
    CreerDossierSiAbsent(journalFolder());
    saveTo(CheminJournal());
}

void Journal::Terminer(bool show)
{
    EcrireFichierAvecPartage();
    RelireFichier();
    if (show)
        Afficher();
}

void Journal::TerminerFin(bool show)
{
    Terminer(show);
    if (view_)
        view_->scrollJournalToEnd();
}

void Journal::RelireFichier()
{
    if (view_)
        view_->journalChanged();
}

void Journal::Afficher()
{
    if (view_)
        view_->showJournal();
}

void Journal::AfficherALaFin()
{
    Afficher();
    if (view_)
        view_->scrollJournalToEnd();
}

bool Journal::SauverDansDossierUnique(const QString& path) const
{
    if (!saveTo(path))
        return false;

    TShFileOP copy;
    copy.Title = tr("Copie des images");
    copy.Destination = folderOf(QFileInfo(path).absoluteFilePath());
    copy.FilesList = picturesMissingFrom(copy.Destination, page());
    copy.Options.shSilent = true;
    if (copy.Execute())
        return true;
    AfficherMessage(tr("Erreur lors de la copie des images.\r\rDossier source: %1\r"
                       "Dossier cible: %2")
                        .arg(journalFolder(), copy.Destination));
    return false;
}

QString Journal::page() const
{
    if (HTML.isEmpty())
        return {};
    const QStringList closing = closingTags();
    QStringList open = HTML;
    open.removeIf([&](const QString& line) { return closing.contains(line); });
    return (open + closing).join(u'\n');
}

JournalView* Journal::installView(JournalView* view)
{
    return std::exchange(view_, view);
}

bool Journal::followLocateLink(const QString& address) const
{
    if (LogicielActif() != TSoft::ZV || !address.contains("ZV_VRED"))
        return false;
    if (Child)
        Child(address.section("ZV_VRED", 1).section("ZV_VREF", 0, 0));
    return true;
}

} // namespace quimbel
