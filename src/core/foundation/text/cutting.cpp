/*
 * Cuts, trims, pads and wraps texts, and puts a mention in place of empty ones. The functions that
 * remove leading characters change the caller's text through a reference, while the others return
 * their result. A cut or a search that finds nothing returns an empty optional, which keeps it
 * apart from a cut with an empty half.
 */
#include "core/foundation/text/cutting.h"

#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

QChar DernierCaractere(QStringView text)
{
    return text.isEmpty() ? u' ' : text.back();
}

QString SansDernierCaractere(const QString& text)
{
    return text.isEmpty() ? text : text.chopped(1);
}

// Can remove the whole text: "000" with the set "0" gives an empty one.
QString EnleverCaracteresFinaux(QString text, QStringView set)
{
    while (!text.isEmpty() && set.contains(text.back()))
        text.chop(1);
    return text;
}

void EnleverCaracteresInitiaux(QString& text, QChar character)
{
    while (text.size() > 1 && text.startsWith(character))
        text.remove(0, 1);
}

void EnleverPremierCaractere(QString& text, QStringView set)
{
    if (!text.isEmpty() && set.contains(text.front()))
        text.remove(0, 1);
}

// "ab" at width 4 gives five characters; a text longer than the width is not cut.
QString CompleterParEspaces(const QString& text, int width)
{
    return text.leftJustified(width + 1);
}

// The dots come on top of `length`: "abcdef" at 3 gives "abc...", six characters.
QString TronquerTexte(const QString& text, int length)
{
    return text.size() > length ? text.left(length) + "..." : text;
}

QString MajusculeInitiale(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

QString EspacesEnSoulignes(QString text)
{
    return text.replace(u' ', u'_');
}

// Each character is replaced by one blank, so "\r\n" becomes two and the length is unchanged.
QString RemplacerRetoursLigne(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

QString AvecDeuxPointsFinal(const QString& text)
{
    return text.endsWith(u':') ? text : text + u':';
}

QString TexteOuMentionVide(const QString& text)
{
    return text.isEmpty() ? tr("(vide)") : text;
}

QString TexteOuVide(const QString& text)
{
    return text.isEmpty() ? tr("[vide]") : text;
}

QString TexteOuNonDefini(const QString& text)
{
    return text.isEmpty() ? tr("Vide [ non définie ]") : text;
}

// The character itself goes to neither half, and later ones stay in the second: "a=b=c" cut at "="
// gives "a" and "b=c".
std::optional<CutText> CouperAuPremierCaractere(QStringView text, QChar character)
{
    const qsizetype position = text.indexOf(character);
    if (position < 0)
        return std::nullopt;
    return CutText{text.first(position).toString(), text.sliced(position + 1).toString()};
}

std::optional<CutText> CouperAuPremierSeparateur(QStringView text)
{
    // A "/" wins even when a "\" comes before it.
    return CouperAuPremierCaractere(text, text.contains(u'/') ? u'/' : u'\\');
}

QStringList DecouperTexteLargeur(const QString& text, QChar separator, int width)
{
    QStringList lines;
    QString pending;
    for (const QString& part : DecouperTexte(text, separator)) {
        if (pending.isEmpty()) {
            // Also replaces an empty pending line, so empty parts at the start leave no blank.
            pending = part;
        } else if (pending.size() + part.size() < width) {
            // The strict comparison leaves room for the blank: 4 and 5 characters at width 10 make
            // a line of exactly 10.
            pending += u' ' + part;
        } else {
            lines << pending;
            pending = part;
        }
    }
    return lines << pending;
}

std::optional<QString> ExtraireLienWeb(const QString& text)
{
    constexpr QStringView terminators = u" \",<>\\^`{|}~";
    // "www" is tried last, so that an address with a scheme keeps it.
    for (const QStringView prefix : {u"http://", u"https://", u"www"}) {
        const qsizetype start = text.indexOf(prefix, 0, Qt::CaseInsensitive);
        if (start < 0)
            continue;
        // May pass the end of the text when the prefix closes it; the loop is then skipped and
        // `mid` clips the length.
        qsizetype end = start + prefix.size() + 1;
        while (end < text.size() && !terminators.contains(text[end]))
            ++end;
        return text.mid(start, end - start);
    }
    return std::nullopt;
}

} // namespace quimbel
