#include "core/foundation/journal/html.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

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

/// The entities, whole, of the characters that have one. Those of Latin-1 are in tables, since a
/// report escapes every character of every text that it holds: most characters stand as they are,
/// and the table of sizes tells so without reaching the entity.
class HtmlEntities {
public:
    HtmlEntities()
    {
        const QHash<QChar, QString> names = htmlEntityNames();
        for (auto name = names.begin(); name != names.end(); ++name) {
            const QString entity = u'&' + name.value() + u';';
            if (name.key().unicode() < latin1Size) {
                latin1_[name.key().unicode()] = entity;
                latin1Sizes_[name.key().unicode()] = std::uint8_t(entity.size());
            } else {
                others_.insert(name.key(), entity);
            }
        }
    }

    /// Null when the character stands as it is.
    const QString* of(QChar c) const
    {
        if (c.unicode() < latin1Size)
            return latin1Sizes_[c.unicode()] == 0 ? nullptr : &latin1_[c.unicode()];
        const auto found = others_.constFind(c);
        return found == others_.cend() ? nullptr : &*found;
    }

    /// 1 when the character stands as it is.
    qsizetype sizeOf(QChar c) const
    {
        if (c.unicode() < latin1Size) {
            const std::uint8_t size = latin1Sizes_[c.unicode()];
            return size == 0 ? 1 : size;
        }
        const QString* entity = of(c);
        return entity ? entity->size() : 1;
    }

private:
    std::array<QString, latin1Size> latin1_;
    /// The size of each entity of `latin1_`, 0 where the character has none.
    std::array<std::uint8_t, latin1Size> latin1Sizes_{};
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
    for (const QChar c : text)
        size += entities.sizeOf(c);
    return size;
}

QChar* writeEscapedHtml(QChar* out, QStringView text)
{
    const HtmlEntities& entities = htmlEntities();
    for (const QChar c : text) {
        if (const QString* entity = entities.of(c))
            out = std::copy(entity->cbegin(), entity->cend(), out);
        else
            *out++ = c;
    }
    return out;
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
    std::array<QChar, htmlColourSize> name;
    writeCouleurHTML(name.data(), color);
    html += QStringView(name.data(), qsizetype(name.size()));
}

QChar* writeCouleurHTML(QChar* out, TColor color)
{
    // Made whole in place rather than appended a character at a time: a report colours every line.
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    const TColor shown = color.isSystem() ? TColor::fromQColor(color.toQColor()) : color;
    *out++ = u'#';
    for (const int component : {shown.red(), shown.green(), shown.blue()}) {
        *out++ = digits[component / 16];
        *out++ = digits[component % 16];
    }
    return out;
}

} // namespace quimbel
