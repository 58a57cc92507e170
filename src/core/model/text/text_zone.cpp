/*
 * Measures, describes, searches and compares zones of several lines. The widest line gives the
 * width and the line count times the font height gives the height; alignment then places that box
 * around the anchor. Sorting by wording looks at the first line alone.
 */
#include "core/model/text/text_zone.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/model/object/fonts.h"

namespace quimbel {

void TZoneTexte::visitFonts(const FontVisitor& visit)
{
    const auto nature = [] { return tr("Zone de texte"); };
    // It captures the zone itself, so it must be called while the zone exists.
    const auto info = [this] { return firstLine(); };
    visit({Police, nature, info, Pos});
}

std::optional<QString> TZoneTexte::HasLienWeb() const
{
    for (const QString& line : Line) {
        if (auto link = ExtraireLienWeb(line))
            return link;
    }
    return std::nullopt;
}

int TZoneTexte::TailleX() const
{
    // An empty zone keeps this zero width.
    int width = 0;
    for (const QString& line : Line)
        width = std::max(width, TailleTextePolice(line, Police).X);
    return width;
}

TTaille TZoneTexte::CalculerTaille() const
{
    // Three lines at a height of 400 make 1200.
    const TPoint size{TailleX(), checkedMul(int(Line.size()), Police.Haut)};
    const TPoint corner = Pos - TPoint{widthBeforeAnchor(size.X), 0};
    return TailleDeuxPoints(corner, corner + size);
}

bool TZoneTexte::StringOK() const
{
    // An empty zone passes, as there is no line to fail.
    return std::ranges::all_of(Line, TexteSansCaractereInterdit);
}

void TZoneTexte::TransformerEnRetourChariot(QChar separator)
{
    // An empty zone stays without lines instead of taking the pieces of an empty text.
    if (!IsVide())
        Line = DecouperTexte(firstLine(), separator);
}

QString TZoneTexte::TexteInfo(const QString& folioText) const
{
    QString lines;
    // Each line is followed by a separator, the last included: A and B give "A, B, ".
    for (const QString& line : Line)
        lines += line + ", ";
    const QStringList parts{folioText, TexteInfoPolice(Police), TexteAlignementH(AlignH),
                            TexteAttribut(Attribut), '"' + lines + '"'};
    return parts.join(", ");
}

int compareTexts(const TZoneTexte& a, const TZoneTexte& b, TextOrder order)
{
    switch (order) {
    // A zone has no label, so both keys compare the first line.
    case TextOrder::Text:
    case TextOrder::Label:
        return ComparerTexte(a.firstLine(), b.firstLine());
    case TextOrder::NaturalText:
        return ComparerRepere(a.firstLine(), b.firstLine());
    default:
        return compareTextLooks(a, b, order);
    }
}

} // namespace quimbel
