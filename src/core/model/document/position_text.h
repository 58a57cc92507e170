#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/position_format.h"

#include <QStringList>

#include <optional>

namespace quimbel {

class FolioDocument;
class TSymbole;
struct TContact;

/// The frame marks of a point: its column, and its row.
QString PositionH(const FolioDocument& document, TPoint point, int folio);
QString PositionV(const FolioDocument& document, TPoint point, int folio);

/// What every format of a point's position is made of: a report that shows a point in several
/// formats measures it once.
struct FramePosition {
    /// As positions show it.
    QString folioNumber;
    QString column;
    QString row;
};

/// None when the folio is not valid.
std::optional<FramePosition> framePosition(const FolioDocument& document, TPoint point, int folio);

/// Format 1 gives "03 - B4" and heeds only `rCo`; 2 is composed of `parts`; 3 gives "B4".
QString PositionPoint(const FolioDocument& document, TPoint point, int folio, int format,
                      TSetAffPosition parts = {});
/// The same from the point's position, measured before.
QString PositionPoint(const std::optional<FramePosition>& position, int format,
                      TSetAffPosition parts = {});

/// Of the symbol's centre. Format 0 gives "B4"; 1 and 2 are those of a point; 3 is 2 after the
/// contact type; 4 is 3 after the pin numbers, if `parts` asks for them.
QString PositionSymbole(const FolioDocument& document, const TSymbole& symbol, int format,
                        TSetAffPosition parts = {});
/// The same from the symbol's `centre`, measured before: a report that places a symbol several
/// times reads its drawing once.
QString PositionSymbole(const FolioDocument& document, const TSymbole& symbol, TPoint centre,
                        int format, TSetAffPosition parts = {});
/// Formats 1 to 4 of the symbol, with the type and the terminals of one of its contacts.
QString PositionContact(const FolioDocument& document, const TContact& contact,
                        const TSymbole& symbol, int format, TSetAffPosition parts = {});

/// A master tells its slaves its name and place; a slave tells its master's table its own.
void ActualiserPositionRefCroise(FolioDocument& document, TSymbole& symbol);
void ActualiserPositionRefCroise(FolioDocument& document);

/// The folio numbers that positions show, taken before folios are appended, so that the refresh
/// afterwards looks only at the cross references that show a number that changed.
class ShownFolioNumbers {
public:
    explicit ShownFolioNumbers(const FolioDocument& document);

    /// The folios appended since, and those whose shown number now differs.
    TSetFolio changedIn(const FolioDocument& document) const;

private:
    QStringList numbers_;
};

/// Refreshes all that is derived from positions and folios: references, fields, cross references.
void ActualiserPositionObjet(FolioDocument& document);
/// The same, after folios were only appended or renumbered since `before`: the folio references
/// and cross references are refreshed where an end lies on a folio whose number changed, as the
/// whole walk would.
void ActualiserPositionObjet(FolioDocument& document, const ShownFolioNumbers& before);

} // namespace quimbel
