#pragma once

#include "core/model/text/text_zone.h"

namespace quimbel {

/// The status words, by code.
QStringList noteStatusTexts();
/// Empty for an unknown code.
QString TexteStatutNote(int status);

struct TNote {
    struct Status {
        int Valeur = 0;
        bool Visible = false;

        bool operator==(const Status&) const = default;
    };

    struct Title {
        QString Text;
        bool Visible = false;

        bool operator==(const Title&) const = default;
    };

    Status Statut;
    Title Titre;

    bool operator==(const TNote&) const = default;
};

/// A reminder left on a folio: a text zone with a status word and a title.
class TZoneNote : public TZoneTexte {
public:
    TNote Note;

    TZoneNote() : TZoneNote(0) {}
    explicit TZoneNote(int folio);

    bool operator==(const TZoneNote&) const = default;

    void visitFonts(const FontVisitor& visit) override;
    std::optional<QString> HasLienWeb() const override;
    QString TexteInfo1() const;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Folio, self.AlignH, self.Police, self.Note.Statut.Valeur,
             self.Note.Statut.Visible, self.Note.Titre.Text, self.Note.Titre.Visible);
        line.reserved();
        line.rest(self.Line);
    }
};

using TListZoneNote = TListObjetAF<TZoneNote>;

} // namespace quimbel
