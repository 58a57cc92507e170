#include "core/foundation/journal/html.h"

#include <QHash>
#include <QStringList>

namespace quimbel {
namespace {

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

} // namespace

QString EchapperHTML(QStringView text)
{
    static const QHash<QChar, QString> names = htmlEntityNames();
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (const auto name = names.find(c); name != names.end())
            escaped += u'&' + *name + u';';
        else
            escaped += c;
    }
    return escaped;
}

QString CouleurHTML(TColor color)
{
    return color.toQColor().name().toUpper();
}

} // namespace quimbel
