/*
 * Builds the text of a cross-reference from the parts that a set of flags asks for, describes such
 * a set in words, and converts it to and from dialog check boxes. The order of the parts is fixed
 * by the code, not by the flags.
 */
#include "core/model/symbol/position_format.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

QString ComposerRefCroise(const QString& folio, const QString& posH, const QString& posV,
                          TSetAffPosition format)
{
    // Built in one string: reports write one for each of thousands of findings.
    constexpr qsizetype separators = 7;
    const QStringView blank = format.contains(rCo) ? QStringView() : QStringView(u" ");
    const bool inParentheses = format.contains(rPa);
    QString text;
    // Seven is the most punctuation there can be: two for "( ", three for " - " and two for " )".
    text.reserve(folio.size() + posH.size() + posV.size() + separators);
    if (inParentheses) {
        text += u'(';
        text += blank;
    }
    if (format.contains(rFo)) {
        text += folio;
        // The dash needs something after it: the folio alone gives "( 12 )", while all parts in
        // compact form give "(12-3B)".
        if (format.contains(rHo) || format.contains(rVe)) {
            text += blank;
            text += u'-';
            text += blank;
        }
    }
    if (format.contains(rHo))
        text += posH;
    if (format.contains(rVe))
        text += posV;
    if (inParentheses) {
        text += blank;
        text += u')';
    }
    return text;
}

QString ComposerRefCroiseContact(const QString& reference, const QString& contact,
                                 TSetAffPosition format)
{
    // With neither `rSy` nor `rBo` the text is empty; the dash appears only with both.
    if (!format.contains(rSy))
        return format.contains(rBo) ? contact : QString();
    return format.contains(rBo) ? QString(reference + " - " + contact) : reference;
}

QString TexteFormatRefCroise(TSetAffPosition format)
{
    QString text = format.contains(rFo) ? tr("Feuille") : QString();
    const auto append = [&](TAffPosition part, const QString& label) {
        if (format.contains(part))
            text += ", " + label;
    };
    append(rHo, tr("Pos. H"));
    append(rVe, tr("Pos. V"));
    append(rPa, tr("Parenthèse"));
    append(rBo, tr("N°contact"));
    return text;
}

TSetAffPosition CoderFormatRefCroise(const PositionFormatBoxes& boxes)
{
    // Starts from an empty set, so `rBo` and `rSy`, which have no check box, come back clear; a
    // caller that needs them must set them again.
    TSetAffPosition format;
    format.set(rFo, boxes.Feuille);
    format.set(rHo, boxes.PosH);
    format.set(rVe, boxes.PosV);
    format.set(rPa, boxes.Parenthese);
    format.set(rCo, boxes.Compact);
    return format;
}

PositionFormatBoxes AfficherFormatRefCroise(TSetAffPosition format)
{
    return {.Feuille = format.contains(rFo),
            .PosH = format.contains(rHo),
            .PosV = format.contains(rVe),
            .Parenthese = format.contains(rPa),
            .Compact = format.contains(rCo)};
}

} // namespace quimbel
