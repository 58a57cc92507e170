#pragma once

#include "core/model/wiring/wires/folio_point.h"

#include <QHash>
#include <QString>

#include <vector>

namespace quimbel {

/// A warning or an error.
enum class TVREType : std::uint8_t { vreAV, vreER };

/// A finding of the electrical rules check (VRE), shown on its folio.
struct TVRE {
    TPoint Pos;
    int Folio = 0;
    TVREType Tipe = TVREType::vreAV;
    int Index = 0; ///< Its rank in the list, from 1.
    QString Text1;
    QString Text2;

    /// A "|" parts the two lines of the message.
    void AffecterMsg(const QString& message);
};

/// A two-line message on one line.
QString RemplacerBarreParEspace(QString message);

/// The marks of one check: at most one per position.
class TListVRE {
public:
    const TVRE* VreExiste(int folio, TPoint position) const;
    /// True when it made a new mark, whose number is then `size()`. An error replaces a warning
    /// at the same position and keeps its number.
    bool AjouterVre(int folio, TPoint position, TVREType type, const QString& message);
    void clear() { *this = {}; }

    int size() const { return int(marks_.size()); }
    bool empty() const { return marks_.empty(); }
    const TVRE& operator[](int index) const { return marks_.at(index); }
    auto begin() const { return marks_.begin(); }
    auto end() const { return marks_.end(); }

private:
    std::vector<TVRE> marks_;
    QHash<FolioPoint, int> indexAt_;
};

} // namespace quimbel
