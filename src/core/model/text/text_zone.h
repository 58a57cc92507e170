#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/model/text/text_base.h"

#include <QStringList>

#include <optional>

namespace quimbel {

/// How a zone is written. It is a property of the document being saved.
enum class FormatLigneZoneTexte : std::uint8_t { WithoutAttribute, WithAttribute };

/// Several lines in one font, always horizontal.
class TZoneTexte : public TCustomTexte {
public:
    QStringList Line;

    TZoneTexte() = default;
    explicit TZoneTexte(int folio) { Folio = folio; }

    bool operator==(const TZoneTexte&) const = default;

    void visitFonts(const FontVisitor& visit) override;
    virtual std::optional<QString> HasLienWeb() const;

    /// The width of the longest line.
    int TailleX() const;
    TTaille CalculerTaille() const;

    /// Whether every line can be stored.
    bool StringOK() const;
    bool NbLigneValide(int count) const { return Line.size() >= count; }
    bool IsVide() const { return Line.isEmpty(); }
    QString firstLine() const { return Line.value(0); }
    QString LigneUnique() const { return Line.join(' '); }
    QString LigneMultiple() const { return Line.join("\r\n"); }
    /// The pieces of the first line replace all the lines.
    void TransformerEnRetourChariot(QChar separator);

    QString TexteInfo(const QString& folioText) const;

    static void fields(auto& line, auto& self,
                       FormatLigneZoneTexte format = FormatLigneZoneTexte::WithAttribute)
    {
        int layout = int(format);
        line(self.Pos, self.Folio, self.AlignH, self.Police, layout);
        if (layout == int(FormatLigneZoneTexte::WithAttribute))
            line(self.Attribut);
        else if (layout != int(FormatLigneZoneTexte::WithoutAttribute))
            return;
        line.rest(self.Line);
    }
};

/// A zone to be written in a given format: `out.line(ZoneLine{zone, format})`.
struct ZoneLine {
    const TZoneTexte& zone;
    FormatLigneZoneTexte format;

    static void fields(auto& line, auto& self) { TZoneTexte::fields(line, self.zone, self.format); }
};

int compareTexts(const TZoneTexte& a, const TZoneTexte& b, TextOrder order);

using TListZoneTexte = TextList<TZoneTexte>;

} // namespace quimbel
