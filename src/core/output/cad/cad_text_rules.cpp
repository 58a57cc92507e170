/*
 * Small rules that turn a document's text settings into CAD terms: alignment, style name, depth of
 * the underline, and the places of a superscript or subscript.
 */
#include "core/output/cad/cad_text_rules.h"

#include "core/foundation/style/font.h"
#include "core/render/canvas/placed_text.h"

namespace quimbel {

double shareBeforeAlignment(cad::HAlign align)
{
    constexpr double half = 0.5;
    return align == cad::HAlign::Right ? 1 : align == cad::HAlign::Centre ? half : 0;
}

cad::HAlign AlignementTEXT(int align)
{
    // The value is compared whole, so anything but exactly right or centre counts as left.
    return align == alignRight    ? cad::HAlign::Right
           : align == alignCentre ? cad::HAlign::Centre
                                  : cad::HAlign::Left;
}

QString NomStyleTexte(const QString& fontName, int styles)
{
    QString name = fontName;
    if (styles & fsBold)
        name += "_gras";
    if (styles & fsItalic)
        name += "_italique";
    if (styles & fsUnderline)
        name += "_souligne";
    return name;
}

bool ContientJambage(const QString& text)
{
    for (const QChar letter : {u'g', u'j', u'p', u'y'}) {
        if (text.contains(letter))
            return true;
    }
    return false;
}

std::array<QPointF, 2> scriptCorners(const ScriptedText& text)
{
    // The two widths are aligned as one. With the position at x = 100, widths 30 and 10 and a
    // centred text read along x, the main part starts at 100 - 40 * 0.5 = 80 and the script at 80
    // + 30 = 110; aligned right, they start at 60 and 90.
    const double whole = text.mainWidth + text.scriptWidth;
    const QPointF main = text.position - text.along * whole * shareBeforeAlignment(text.align);
    QPointF script = main + text.along * text.mainWidth;
    if (text.lowered)
        script += text.down * scriptScale * text.height;
    return {main, script};
}

} // namespace quimbel
