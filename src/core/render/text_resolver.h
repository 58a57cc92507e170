#pragma once

#include <QString>

#include <optional>

namespace quimbel {

class TDefCable;
class TSymbole;
struct TLienXLS;

/// The value that a link leads to or, when it `failed`, the error text to show.
struct LinkedValue {
    QString text;
    bool failed = false;
};

/// Gives painters the values of linked texts. As it stands, it is that of a document with no
/// permanent workbook link and no database connection.
class TextResolver {
public:
    virtual ~TextResolver() = default;

    /// The cell that a workbook link names; nothing when links are shown as they are written.
    virtual std::optional<LinkedValue> cell(const QString& link) const;
    /// The same for a link by cell name, whose `parts` then take the sheet, the column and the
    /// line where the name lies.
    virtual std::optional<LinkedValue> namedCell(const QString& link, TLienXLS& parts) const;
    /// What a free text that names a database field shows; nothing shows the code as written.
    virtual std::optional<LinkedValue> freeField(const QString&) const { return std::nullopt; }
    /// The document links to a workbook, whether its cells are shown or not.
    virtual bool hasWorkbookLink() const { return false; }

    /// The database value that a field (from 1) names.
    virtual LinkedValue productField(const TSymbole& symbol, int field) const;
    virtual LinkedValue cableField(const TDefCable& cable, int field) const;
};

struct PaintOptions;
/// That of the options, or the one above.
const TextResolver& resolverOf(const PaintOptions& options);

} // namespace quimbel
