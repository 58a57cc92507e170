#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/object/text_slot.h"

#include <QStringList>

#include <functional>
#include <vector>

// Every text of a document, kind by kind, for those who search, replace or translate them. The
// walk goes through the lists as they stand: it never sorts them.

namespace quimbel {

class FolioDocument;
class TAvecFolio;
class TSetFolio;

/// A text where it lies.
struct PlacedText {
    const TextSlot& slot;
    const TAvecFolio* object; ///< Null for a revision, which lies nowhere.
    int folio;
    TPoint place;
};

using PlacedTextVisitor = std::function<void(const PlacedText&)>;

/// How find and replace decides that an object's text is taken.
enum class TextMatch {
    content,     ///< Each text that holds the searched one.
    wholeObject, ///< Every text of each object, untested.
    wholeText,   ///< Each text that the searched one holds and that holds it: a whole number.
};

/// Objects of one kind and the texts that they hold.
struct ObjectTexts {
    QString key;  ///< Unchanging, to choose kinds by: see `textKeys`.
    QString name; ///< For the journal: "Symbole".
    TextMatch match = TextMatch::content;
    /// Visits the texts of the objects that lie on the folios, or on any folio without a set.
    std::function<void(FolioDocument&, const TSetFolio* folios, const PlacedTextVisitor&)> walk;
    /// After its texts changed, refreshes what is derived from them.
    std::function<void(FolioDocument&)> refresh;
};

/// The keys of the kinds that every folio document has; documents add their own.
namespace textKeys {
inline const QString symbols = QStringLiteral("symbols");
inline const QString texts = QStringLiteral("texts");
inline const QString titleBlockTexts = QStringLiteral("titleBlockTexts");
inline const QString textZones = QStringLiteral("textZones");
inline const QString tables = QStringLiteral("tables");
inline const QString captionedDrawings = QStringLiteral("captionedDrawings");
inline const QString revisions = QStringLiteral("revisions");
} // namespace textKeys

/// Those of every folio document, then the document's own.
std::vector<ObjectTexts> objectTexts(const FolioDocument& document);
const ObjectTexts* findObjectTexts(const std::vector<ObjectTexts>& kinds, const QString& key);
bool hasObjectTexts(const FolioDocument& document, const QString& key);

/// The kinds in the order of `keys`; keys that the document lacks are passed over.
void walkTexts(FolioDocument& document, const QStringList& keys, const TSetFolio* folios,
               const PlacedTextVisitor& visit);
/// The same for reading: the visitor must not write the texts.
void readTexts(const FolioDocument& document, const QStringList& keys, const TSetFolio* folios,
               const std::function<void(const PlacedText&)>& visit);

} // namespace quimbel
