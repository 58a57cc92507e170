#include "core/foundation/journal/html.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <array>

namespace quimbel {
namespace {

constexpr int latin1Size = 256;

QHash<QChar, QString> htmlEntityNames()
{
    // In the order of Latin-1 from the inverted exclamation mark; "-" is left as it is.
    const QStringList latin1 =
        QString("iexcl cent pound curren yen brvbar sect uml copy ordf laquo - - reg macr deg "
                "plusmn sup2 sup3 acute micro - middot cedil sup1 ordm raquo frac14 frac12 frac34 "
                "iquest Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc "
                "Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times "
                "Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde "
                "auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth "
                "ntilde ograve oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml "
                "yacute thorn yuml")
            .split(u' ');

    QHash<QChar, QString> names = {{u'"', "quot"}, {u'&', "amp"},  {u'<', "lt"},
                                   {u'>', "gt"},   {u'€', "euro"}, {u'™', "trade"}};
    for (int i = 0; i < latin1.size(); ++i) {
        if (latin1[i] != u"-")
            names.insert(QChar(u'¡' + i), latin1[i]);
    }
    return names;
}

/// The entities, whole, of the characters that have one. Those of Latin-1 are in a table, since a
/// report escapes every character of every text that it holds.
class HtmlEntities {
public:
    HtmlEntities()
    {
        const QHash<QChar, QString> names = htmlEntityNames();
        for (auto name = names.begin(); name != names.end(); ++name) {
            const QString entity = u'&' + name.value() + u';';
            if (name.key().unicode() < latin1Size)
                latin1_[name.key().unicode()] = entity;
            else
                others_.insert(name.key(), entity);
        }
    }

    /// Null when the character stands as it is.
    const QString* of(QChar c) const
    {
        if (c.unicode() < latin1Size)
            return latin1_[c.unicode()].isNull() ? nullptr : &latin1_[c.unicode()];
        const auto found = others_.constFind(c);
        return found == others_.cend() ? nullptr : &*found;
    }

private:
    std::array<QString, latin1Size> latin1_;
    QHash<QChar, QString> others_;
};

const HtmlEntities& htmlEntities()
{
    static const HtmlEntities entities;
    return entities;
}

} // namespace

void appendEscapedHtml(QString& html, QStringView text)
{
    const HtmlEntities& entities = htmlEntities();
    qsizetype plain = 0; // The start of the characters not yet appended, which stand as they are.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const QString* entity = entities.of(text[at])) {
            html += text.sliced(plain, at - plain);
            html += *entity;
            plain = at + 1;
        }
    }
    html += text.sliced(plain);
}

qsizetype escapedHtmlSize(QStringView text)
{
    const HtmlEntities& entities = htmlEntities();
    qsizetype size = 0;
    for (const QChar c : text) {
        const QString* entity = entities.of(c);
        size += entity ? entity->size() : 1;
    }
    return size;
}

QString EchapperHTML(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    appendEscapedHtml(escaped, text);
    return escaped;
}

QString CouleurHTML(TColor color)
{
    QString name;
    appendCouleurHTML(name, color);
    return name;
}

void appendCouleurHTML(QString& html, TColor color)
{
    // Made whole in a buffer rather than a character at a time: a report colours every line.
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    const TColor shown = color.isSystem() ? TColor::fromQColor(color.toQColor()) : color;
    std::array<char16_t, 7> name{u'#'};
    std::size_t at = 1;
    for (const int component : {shown.red(), shown.green(), shown.blue()}) {
        name[at++] = digits[component / 16];
        name[at++] = digits[component % 16];
    }
    html += QStringView(name.data(), qsizetype(name.size()));
}

} // namespace quimbel
