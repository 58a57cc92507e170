#include "core/widgets/journal/journal_browser.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/application/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>

namespace quimbel {
namespace {

constexpr double smallestZoom = 0.3;
constexpr double largestZoom = 5;
constexpr double inchesPerMetre = 39.3701;
constexpr QRgb foundGreen = 0xff9bf59b;
constexpr char wholePageLink[] = "journal:complet";

QUrl journalAddress()
{
    return QUrl::fromLocalFile(CheminJournal());
}

/// Qt's rich text scales only sizes given in points, and knows no percentages.
QString withSizesInPoints(const QString& page, double basePoints)
{
    static const QRegularExpression size(R"(font-size:\s*(\d+)(px|%))");
    constexpr double pointsPerPixel = 0.75;
    QString converted;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : size.globalMatch(page)) {
        const double unit = match.capturedView(2) == u"px" ? pointsPerPixel : basePoints / 100;
        converted += QStringView(page).sliced(done, match.capturedStart() - done);
        converted += QString("font-size:%1pt").arg(match.capturedView(1).toInt() * unit);
        done = match.capturedEnd();
    }
    return converted + page.sliced(done);
}

struct PointStart {
    qsizetype line;
    qsizetype at; ///< In its line.
};

/// Where the points of a page begin: its tables, of which each finding is one, and its paragraphs
/// that are not blank, but for those inside a table. A cut there keeps every table whole.
/// The lines are read where they are: joining a report of thousands of points to find them would
/// copy all of it, when the window shows a few.
std::vector<PointStart> pointStarts(const QStringList& lines)
{
    std::vector<PointStart> starts;
    int tableDepth = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QStringView text(lines[line]);
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
            const QStringView tag = text.sliced(at + 1);
            if (tag.startsWith(u"table", Qt::CaseInsensitive)) {
                if (tableDepth++ == 0)
                    starts.push_back({line, at});
            } else if (tag.startsWith(u"/table", Qt::CaseInsensitive)) {
                tableDepth = std::max(tableDepth - 1, 0);
            } else if (tableDepth == 0 && (tag.startsWith(u"p>") || tag.startsWith(u"p ")) &&
                       !tag.startsWith(u"p>&nbsp;</p>")) {
                starts.push_back({line, at});
            }
        }
    }
    return starts;
}

/// The lines before a point, joined as the page joins them.
QString pageBefore(const QStringList& lines, PointStart point)
{
    QString text = lines.mid(0, point.line).join(u'\n');
    if (point.line > 0)
        text += u'\n';
    text += QStringView(lines[point.line]).left(point.at);
    return text;
}

/// The lines from a point to the end, joined as the page joins them.
QString pageFrom(const QStringList& lines, PointStart point)
{
    QString text = lines[point.line].sliced(point.at);
    if (point.line + 1 < lines.size())
        text += u'\n' + lines.mid(point.line + 1).join(u'\n');
    return text;
}

/// Qt's rich text takes long over thousands of tables or paragraphs, so a page with more shows its
/// first and last points, and a link that opens the whole of it in the web browser.
QString withoutExcessPoints(const QStringList& lines)
{
    constexpr qsizetype firstShown = 700;
    constexpr qsizetype lastShown = 100;
    const std::vector<PointStart> starts = pointStarts(lines);
    const qsizetype hidden = qsizetype(starts.size()) - firstShown - lastShown;
    if (hidden <= 0)
        return lines.join(u'\n');
    return pageBefore(lines, starts[firstShown]) +
           QString("<p><b><a href=\"%1\">%2</a></b></p>")
               .arg(wholePageLink, tr("%1 autres points: ouvrir le journal complet").arg(hidden)) +
           pageFrom(lines, starts[firstShown + hidden]);
}

} // namespace

JournalBrowser::JournalBrowser(QWidget* parent)
    : QTextBrowser(parent), zoomedDevice_(1, 1, QImage::Format_RGB32)
{
    setOpenLinks(false);
    // A bar that appears once a long page is laid out narrows it, and lays all of it out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document()->setDocumentMargin(theme::margin);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { attempt([&] { follow(link); }); });
}

JournalBrowser::~JournalBrowser()
{
    document()->documentLayout()->setPaintDevice(nullptr);
}

void JournalBrowser::showJournalPage()
{
    setExtraSelections({});
    if (source() == journalAddress())
        reload();
    else
        setSource(journalAddress(), QTextDocument::HtmlResource);
}

void JournalBrowser::setZoom(double factor)
{
    zoom_ = std::isfinite(factor) ? std::clamp(factor, smallestZoom, largestZoom) : 1;
    const int resolution = int(logicalDpiY() * zoom_ * inchesPerMetre);
    zoomedDevice_.setDotsPerMeterX(resolution);
    zoomedDevice_.setDotsPerMeterY(resolution);
    document()->documentLayout()->setPaintDevice(zoom_ == 1 ? nullptr : &zoomedDevice_);
    document()->markContentsDirty(0, document()->characterCount());
}

int JournalBrowser::highlight(const QString& text)
{
    QTextCharFormat marked;
    marked.setBackground(QColor(foundGreen));
    QList<ExtraSelection> found;
    for (QTextCursor at = document()->find(text); !at.isNull(); at = document()->find(text, at))
        found.append({at, marked});
    setExtraSelections(found);
    if (!found.isEmpty()) {
        QTextCursor last = found.last().cursor;
        last.clearSelection();
        setTextCursor(last);
    }
    return int(found.size());
}

bool JournalBrowser::findNext(const QString& text, QTextDocument::FindFlags flags)
{
    if (find(text, flags))
        return true;
    moveCursor(flags & QTextDocument::FindBackward ? QTextCursor::End : QTextCursor::Start);
    return find(text, flags);
}

QVariant JournalBrowser::loadResource(int type, const QUrl& name)
{
    // From memory, so that the report shows even when its file could not be written.
    if (name == journalAddress())
        return withSizesInPoints(withoutExcessPoints(journal().pageLines()) + ' ',
                                 font().pointSizeF());
    return QTextBrowser::loadResource(type, name);
}

void JournalBrowser::follow(const QUrl& link)
{
    if (journal().followLocateLink(link.toString()))
        return;
    if (link.toString() == wholePageLink)
        return OuvrirNavigateur(CheminJournal());
    const QUrl target = source().resolved(link);
    const QString path = target.toLocalFile();
    if (path.endsWith(".htm", Qt::CaseInsensitive) || path.endsWith(".html", Qt::CaseInsensitive))
        setSource(target, QTextDocument::HtmlResource);
    else
        OuvrirFichier(target.isLocalFile() ? path : target.toString());
}

} // namespace quimbel
