/*
 * Builds an HTML report line by line in a single character buffer, beside a list of where each
 * line ends, then saves it and tells the installed view. Paragraphs are measured first and then
 * written straight into the room the page has made for them, so a measuring function and its
 * writer must agree to the character. A report runs from `EffacerTout` through `SetEnTete` and the
 * body calls to `Terminer`, which closes, saves and announces the page. The closing tags stay in
 * the buffer as ordinary lines, so reports may follow one another there, and `page()` keeps a
 * single pair of them at the end.
 */
#include "core/foundation/journal/journal.h"

#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringTokenizer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quimbel {
namespace {

// The trailing slash lets file names be appended directly to `journalFolder()`.
constexpr const char* journalSubFolder = "journal/";
/// A literal: the line is shared by every empty line of a page rather than made for each.
QString emptyParagraph()
{
    return QStringLiteral("<p>&nbsp;</p>");
}

// `EcrireFichierAvecPartage` writes these as lines, and `pageLines` finds them again by comparing
// whole lines, so both must take them from here.
QStringList closingTags()
{
    return {"</body>", "</html>"};
}

// Only a hint for `reserve`: markup that outgrows it costs a reallocation and changes nothing in
// the result.
constexpr qsizetype markupAllowance = 80;
/// The page is saved this many characters at a time, which stay in the caches while encoded.
constexpr qsizetype savedPieceSize = 16 * 1024;
// The highest number that the `LigneH100` methods pass to `addRule`. A further rule style needs
// this raised, or `rule()` would be asked for an index past its list.
constexpr int lastRuleStyle = 7;

// The parts of an opening tag. The colour follows this one directly, each option brings its own
// leading semicolon, and `tagEnd` closes the attribute: bold text in #112233 opens with <p
// style="color:#112233;font-weight:bold">.
constexpr QStringView paragraphOpening = u"<p style=\"color:";
constexpr QStringView bold = u";font-weight:bold";
constexpr QStringView italic = u";font-style:italic";
constexpr QStringView tagEnd = u"\">";
constexpr QStringView paragraphClosing = u"</p>";
constexpr QStringView lineBreak = u"<br/>";
constexpr QStringView smallFont = u";font-size:70%";

// Returns the end of what was written, so that calls can be chained. The caller must already have
// made room for the whole text.
QChar* write(QChar* out, QStringView text)
{
    return std::copy(text.begin(), text.end(), out);
}

/// Writes the lines, escaped, as lines of one paragraph. `lines` holds texts or views of texts.
QChar* writeLines(QChar* out, const auto& lines)
{
    bool first = true;
    for (const QStringView line : lines) {
        if (!first)
            out = write(out, lineBreak);
        out = writeEscapedHtml(out, line);
        first = false;
    }
    return out;
}

// Counts the characters before escaping, so it serves as an estimate for `reserve` and never as a
// size to write into.
qsizetype lengthOf(const QStringList& lines)
{
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size();
    return length;
}

/// The lines once escaped and joined by line breaks.
qsizetype escapedSizeOf(const auto& lines)
{
    // Signed, and with zero handled apart, because a break stands only between lines. Three plain
    // lines of 4, 0 and 2 characters need 2 * 5 + 6 = 16.
    const auto count = qsizetype(std::size(lines));
    qsizetype size = count == 0 ? 0 : (count - 1) * lineBreak.size();
    for (const QStringView line : lines)
        size += escapedHtmlSize(line);
    return size;
}

/// Appends the lines, escaped, as lines of one paragraph, the page grown once for all of them.
void appendLines(QString& html, const QStringList& lines)
{
    // The old size is kept as an offset, and the pointer is taken only after the resize, which may
    // move the buffer.
    const qsizetype start = html.size();
    html.resize(start + escapedSizeOf(lines));
    writeLines(html.data() + start, lines);
}

/// A paragraph's opening tag, made in place: a report opens one for each of its lines.
class ParagraphOpening {
public:
    ParagraphOpening(TColor color, int style, bool small = false)
    {
        add(paragraphOpening);
        // The colour is written directly into the array, and the returned end minus the start of
        // the array is the new size.
        size_ = writeCouleurHTML(text_.data() + size_, color) - text_.data();
        if (style & fsBold)
            add(bold);
        if (style & fsItalic)
            add(italic);
        if (small)
            add(smallFont);
        add(tagEnd);
    }

    // The view points into this object and is valid only as long as the object lives.
    QStringView text() const { return {text_.data(), size_}; }

private:
    // The sum of every part with all options on, 16 + 7 + 17 + 18 + 14 + 2 = 74 characters. A new
    // option must be added here as well, since `add` relies on the room being there.
    static constexpr qsizetype capacity = paragraphOpening.size() + htmlColourSize + bold.size() +
                                          italic.size() + smallFont.size() + tagEnd.size();

    void add(QStringView part)
    {
        std::ranges::copy(part, text_.begin() + size_);
        size_ += part.size();
    }

    std::array<QChar, capacity> text_;
    qsizetype size_ = 0;
};

/// A paragraph's body of one text, escaped.
struct EscapedText {
    // A view, not a copy: the text must outlive the paragraph made from it.
    QStringView text;

    qsizetype size() const { return escapedHtmlSize(text); }
    QChar* writeAt(QChar* out) const { return writeEscapedHtml(out, text); }
};

/// A paragraph's body of several lines, escaped, each but the first after a line break.
template <typename Lines>
struct EscapedLines {
    // Refers to the caller's lines, so a paragraph of this kind must be written before they go
    // away.
    const Lines& lines;

    qsizetype size() const { return escapedSizeOf(lines); }
    QChar* writeAt(QChar* out) const { return writeLines(out, lines); }
};

/// A paragraph whose size is known before it is written in one pass.
template <typename Body>
class Paragraph {
public:
    // The body is measured once, here, because measuring walks through the whole text. `bodySize_`
    // is computed from `body_` and must therefore stay declared after it.
    Paragraph(const ParagraphOpening& opening, Body body)
        : opening_(opening), body_(body), bodySize_(body_.size())
    {
    }

    qsizetype size() const { return opening_.text().size() + bodySize_ + paragraphClosing.size(); }

    // Fills exactly `size()` characters, which its callers have set aside. A plain black "abc"
    // takes 25 for the opening, 3 for the text and 4 for the closing, so 32.
    void writeAt(QChar* out) const
    {
        out = write(out, opening_.text());
        out = body_.writeAt(out);
        write(out, paragraphClosing);
    }

private:
    ParagraphOpening opening_;
    Body body_;
    qsizetype bodySize_;
};

using TextParagraph = Paragraph<EscapedText>;
using LinesParagraph = Paragraph<EscapedLines<QStringList>>;
using ViewLinesParagraph = Paragraph<EscapedLines<std::span<const QStringView>>>;

// For paragraphs that are not written at the end of the page: those kept for reuse and those
// inserted further up. The string may start uninitialized because `writeAt` fills all of it.
QString madeText(const TextParagraph& paragraph)
{
    QString html(paragraph.size(), Qt::Uninitialized);
    paragraph.writeAt(html.data());
    return html;
}

/// The rules of every style, made once: a page holds a pair for each of its titles.
const QString& rule(int style)
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. `style` must be between 0 and `lastRuleStyle`.
    static const QStringList rules = [] {
        QStringList made;
        for (int each = 0; each <= lastRuleStyle; ++each)
            made << QString("<hr class=\"new%1\">").arg(each);
        return made;
    }();
    return rules.at(style);
}

// An empty second text is left out entirely, as it would otherwise leave a line break at the end.
// With h2, "A" and "B" the result is <h2>A<br/>B</h2>.
QString heading(QLatin1StringView tag, const QString& first, const QString& second)
{
    const QStringList lines = second.isEmpty() ? QStringList{first} : QStringList{first, second};
    QString html(1, u'<');
    html += tag;
    html += u'>';
    appendLines(html, lines);
    html += u"</";
    html += tag;
    html += u'>';
    return html;
}

/// The pictures of the journal's folder that the page shows and `target` lacks.
QStringList picturesMissingFrom(const QString& target, const QString& page)
{
    // Matches the image tag exactly as `addTable` writes it, so the two must change together.
    // Names holding a slash or backslash are passed over, which leaves only pictures lying beside
    // the page.
    static const QRegularExpression picture(R"re(<img src="([^"/\\]+)")re");
    // A set, since the same picture usually appears many times on a page and is to be copied once.
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : picture.globalMatch(page))
        names << match.captured(1);

    QStringList paths;
    for (const QString& name : names) {
        // Folder and name are joined as they are, so both folders must end with a separator. A
        // picture already in the target is kept, and one absent from the journal's folder is
        // skipped.
        if (QFileInfo::exists(journalFolder() + name) && !QFileInfo::exists(target + name))
            paths << journalFolder() + name;
    }
    return paths;
}

} // namespace

JournalParagraph::JournalParagraph(const QString& text, TColor color, int style)
    : html_(madeText(TextParagraph({color, style}, {text})))
{
}

Journal& journal()
{
    static Journal instance;
    return instance;
}

QString journalFolder()
{
    return DossierDocumentsPublicsSuite() + journalSubFolder;
}

// The name includes the executable's, so each program has a page of its own in the folder, whereas
// the header template is shared.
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
    // Emptied, not let go of: the next report then writes into the room of this one.
    HTML.truncate(0);
    lineEnds_.clear();
    PositionInsertion = 0;
    // Comes last because the view may read the page during this call and must find the text, the
    // line ends and the insertion mark already reset.
    RelireFichier();
}

// Acts only on an empty page: a report that follows another one shares the head already there.
void Journal::ChargerModeleEnTete()
{
    if (lineCount() > 0)
        return;
    restoreShippedFolder(journalSubFolder);
    try {
        // Carriage returns are removed first, so that splitting at line feeds leaves none at the
        // end of a line.
        const QString header = readTextFile(CheminEnTeteJournal()).remove(u'\r').trimmed();
        for (const QStringView line : QStringTokenizer(header, u'\n'))
            addLine(line);
    } catch (const Error&) {
        // The page is still empty here, since reading failed before a line was added. A minimal
        // head is written first, then the failure is recorded as an important error, which also
        // makes it count in the summary.
        addLine(u"<!DOCTYPE html>");
        addLine(u"<body>");
        JournalErreurImportante(true,
                                {CheminEnTeteJournal() + ": ", tr("Ce fichier est introuvable"),
                                 tr("Ce Journal n'est donc pas formaté normalement,"),
                                 tr("et son affichage est simplifié.")});
    }
}

void Journal::SetEnTete(TSoft program, const QString& document, const QString& operation)
{
    ChargerModeleEnTete();
    // Restarted once the template has been restored and read, so that this work is left out of the
    // measured time.
    restartChronometer();

    // Replaces an empty document name in the title and in the file line. The folder test below
    // looks at `document` itself, as this sentence is no path.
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

// A `count` at or above the present number of lines drops nothing. With line ends 10, 25 and 40,
// going back to 1 cuts the text at 10 and keeps the single end 10.
void Journal::takeBackTo(qsizetype count)
{
    if (count < lineCount()) {
        HTML.truncate(lineStart(count));
        lineEnds_.resize(count);
    }
    // A mark left beyond the last line would make `insertLine` read past the line ends.
    PositionInsertion = std::min(PositionInsertion, lineCount());
}

// The line is registered before it has any content, so the caller must fill all `size` characters
// at once. The pointer holds only until the page next changes.
QChar* Journal::addLine(qsizetype size)
{
    const qsizetype start = HTML.size();
    HTML.resize(start + size);
    lineEnds_.push_back(HTML.size());
    return HTML.data() + start;
}

// `html` must not be a view of the page itself, because growing the page may move its characters.
void Journal::addLine(QStringView html)
{
    write(addLine(html.size()), html);
}

QStringView Journal::line(qsizetype index) const
{
    return QStringView(HTML).sliced(lineStart(index), lineEnds_[index] - lineStart(index));
}

QStringList Journal::lines() const
{
    QStringList all;
    all.reserve(lineCount());
    for (qsizetype index = 0; index < lineCount(); ++index)
        all << line(index).toString();
    return all;
}

void Journal::LigneVide()
{
    addLine(emptyParagraph());
}

void Journal::addRule(int style)
{
    addLine(rule(style));
}

void Journal::Titre(const QString& first, const QString& second)
{
    LigneH100_2px_Bleu();
    addLine(heading(QLatin1StringView("h1"), first, second));
    LigneH100_2px_Bleu();
    LigneVide();
}

void Journal::SousTitre(const QString& first, const QString& second)
{
    LigneH100_1px_Bleu_Clair();
    addLine(heading(QLatin1StringView("h2"), first, second));
    LigneH100_1px_Bleu_Clair();
}

void Journal::Texte(const QString& text, TColor color, int style)
{
    Texte(QStringView(text), color, style);
}

void Journal::Texte(QStringView text, TColor color, int style)
{
    // The paragraph is measured before the page grows, then escaped directly into place, without a
    // string in between. The other overloads taking lines work the same way.
    const TextParagraph paragraph({color, style}, {text});
    paragraph.writeAt(addLine(paragraph.size()));
}

void Journal::Texte(std::span<const QStringView> lines, TColor color, int style)
{
    const ViewLinesParagraph paragraph({color, style}, {lines});
    paragraph.writeAt(addLine(paragraph.size()));
}

// The paragraph was escaped when it was made, so it is copied as it is.
void Journal::Texte(const JournalParagraph& paragraph)
{
    addLine(paragraph.html_);
}

void Journal::Texte(const QStringList& lines, TColor color, int style)
{
    const LinesParagraph paragraph({color, style}, {lines});
    paragraph.writeAt(addLine(paragraph.size()));
}

void Journal::Texte_Petit_70(const QStringList& lines, TColor color, int style)
{
    const LinesParagraph paragraph({color, style, true}, {lines});
    paragraph.writeAt(addLine(paragraph.size()));
}

void Journal::Texte_ActionSurFichier(const QString& text, const QString& file, const QString& url,
                                     TColor color, int style)
{
    const QString address =
        url.isEmpty() ? QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) : url;
    const ParagraphOpening opening(color, style);
    QString html;
    html.reserve(opening.text().size() + text.size() + address.size() + file.size() +
                 markupAllowance);
    html += opening.text();
    appendEscapedHtml(html, text);
    html += u"<a href=\"";
    appendEscapedHtml(html, address);
    html += u"\">";
    appendEscapedHtml(html, file);
    html += u"</a></p>";
    addLine(html);
}

// Makes a table of one row, picture on the left and text on the right. The lines are escaped but
// `picture` is not, so it must be a bare file name fit for an attribute. `cssStyle` completes the
// class name: 2 gives "tab2".
void Journal::addTable(int pictureWidth, int textWidth, int cssStyle, const QString& picture,
                       const QStringList& lines)
{
    QString html;
    html.reserve(lengthOf(lines) + picture.size() + 4 * markupAllowance);
    html += uR"(<table style="width:800px;border-width:0;"><tr><td align= "center" style="width:)";
    html += QString::number(pictureWidth);
    html += uR"(px;"><img src=")";
    html += picture;
    html += uR"("/></td><td style="width:)";
    html += QString::number(textWidth);
    html += uR"(px;"><p class="tab)";
    html += QString::number(cssStyle);
    html += u"\">";
    appendLines(html, lines);
    html += u"</p></td></tr></table>";
    addLine(html);
}

void Journal::Tableau(int cssStyle, const QString& picture, const QStringList& lines)
{
    // One or two lines get the wider picture cell of 50 pixels, longer texts one of 30.
    addTable(lines.size() <= 2 ? 50 : 30, 750, cssStyle, picture, lines);
}

void Journal::Tableau_Image(int cssStyle, const QString& picture, const QString& line)
{
    addTable(30, 770, cssStyle, picture, {line});
}

// The number stands between two markers so that `followLocateLink` can cut it out of the clicked
// address: 12 gives "ZV_VRED12ZV_VREF". The markers must be the same in both methods.
void Journal::Lien_VRE(int index)
{
    const QString number = QString::number(index);
    QString html = QStringLiteral(R"(<a class="lienVRE" href="ZV_VRED)");
    html += number;
    html += uR"(ZV_VREF">)";
    appendEscapedHtml(html, tr("Localiser sur le schéma"));
    html += u" [ VRE ";
    html += number;
    html += u" ]</a>";
    addLine(html);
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

// Puts a line before the one at the mark. With line ends 10, 25 and 40, the mark at 1 and 5 new
// characters, the later ends become 30 and 45, then 15 goes in before them. The mark moves to 2,
// so successive insertions keep their order.
void Journal::insertLine(QStringView html)
{
    const qsizetype start = lineStart(PositionInsertion);
    HTML.insert(start, html);
    const auto inserted = lineEnds_.begin() + PositionInsertion;
    // Shifted before the new end is inserted: that end must not be shifted itself, and inserting
    // invalidates the iterator.
    for (auto end = inserted; end != lineEnds_.end(); ++end)
        *end += html.size();
    lineEnds_.insert(inserted, start + html.size());
    ++PositionInsertion;
}

void Journal::TexteInsert(const QString& text, TColor color, int style)
{
    insertLine(madeText(TextParagraph({color, style}, {text})));
}

void Journal::TexteInsert_LigneVide()
{
    insertLine(emptyParagraph());
}

bool Journal::saveTo(const QString& path) const
{
    try {
        writeFileAtomically(path, [this](QIODevice& file) { return writeWithLineEnds(file); });
        return true;
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
        return false;
    }
}

// Gathers short lines into pieces of up to `savedPieceSize` characters, and encodes and writes
// each piece in the order of the page.
bool Journal::writeWithLineEnds(QIODevice& file) const
{
    constexpr QStringView lineEnd = u"\r\n";
    PieceEncoder encoder(documentEncoding());
    const auto writePiece = [&file, &encoder](QStringView piece) {
        const QByteArray bytes = encoder.encode(piece);
        // A partial write counts as a failure, just like an error.
        return file.write(bytes) == bytes.size();
    };
    QString piece;
    // The size test below leaves out the line end, so a piece can exceed the limit by those two
    // characters.
    piece.reserve(savedPieceSize + lineEnd.size());
    for (qsizetype index = 0; index < lineCount(); ++index) {
        // A line longer than a piece is written as it lies, rather than copied.
        const QStringView text = line(index);
        // Written out when the next line would not fit: with 16000 characters waiting, a line of
        // 500 starts a new piece. This also puts the waiting lines ahead of a long one, which
        // bypasses the piece.
        if (!piece.isEmpty() && piece.size() + text.size() > savedPieceSize) {
            if (!writePiece(piece))
                return false;
            piece.truncate(0);
        }
        if (text.size() > savedPieceSize) {
            if (!writePiece(text))
                return false;
        } else {
            piece += text;
        }
        piece += lineEnd;
    }
    return writePiece(piece);
}

void Journal::EcrireFichierAvecPartage()
{
    // The tags become lines of the page and stay there, so every call adds another pair.
    for (const QString& tag : closingTags())
        addLine(tag);
    CreerDossierSiAbsent(journalFolder());
    saveTo(CheminJournal());
}

void Journal::Terminer(bool show)
{
    // Saved before the view is told. The view is told even when saving fails, since it shows the
    // page held in memory.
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
    // Without an installed view, this and the other calls to the window do nothing.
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

// The page is written first and stays there if copying its pictures then fails, although the
// result is false.
bool Journal::SauverDansDossierUnique(const QString& path) const
{
    if (!saveTo(path))
        return false;

    TShFileOP copy;
    copy.Title = tr("Copie des images");
    // Made absolute first, so that a relative `path` gives a full folder too.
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
    return pageLines().join(u'\n');
}

QStringList Journal::pageLines() const
{
    // An empty page stays empty rather than becoming two closing tags.
    if (lineCount() == 0)
        return {};
    const QStringList closing = closingTags();
    QStringList open = lines();
    // Each finished report left its own pair of tags, and text after them would fall outside the
    // document. All are removed and one pair is put at the end, which also closes a report still
    // being written.
    open.removeIf([&](const QString& line) { return closing.contains(line); });
    return open + closing;
}

// The journal does not own the view. Whoever installs one must replace it before it is destroyed,
// and can put back the one returned here.
JournalView* Journal::installView(JournalView* view)
{
    return std::exchange(view_, view);
}

bool Journal::followLocateLink(const QString& address) const
{
    if (LogicielActif() != TSoft::ZV || !address.contains("ZV_VRED"))
        return false;
    // Takes what follows the first marker, up to the second: "ZV_VRED12ZV_VREF" gives "12". An
    // empty `Child` must not be called, yet the link is still recognised and the result is true.
    if (Child)
        Child(address.section("ZV_VRED", 1).section("ZV_VREF", 0, 0));
    return true;
}

} // namespace quimbel
