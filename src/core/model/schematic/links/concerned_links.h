#pragma once

#include "core/model/schematic/links/link_operations.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace quimbel {

/// One text of an object, as the link operations name it.
struct LinkedText {
    QString& text;
    QString listed;     ///< "Champ 2: #B3", for the listing.
    QString label;      ///< "Champ 2"
    QString errorLabel; ///< "Symbole: K1 - Bobine, Champ 2", for an entry among the errors.
    int folio = 0;
    const TSymbole* symbol = nullptr; ///< Whose linked file serves links that name none.
};

struct ConcernedObject {
    QString familyHeading;            ///< "> Symbole"
    QStringList heading;              ///< In the listing.
    QStringList modificationHeading;  ///< In the modification.
    const TSymbole* symbol = nullptr; ///< When the object is one.
    std::vector<LinkedText> texts;
};

/// Walks the objects that a scope concerns, in the order of the operations: symbols by folio,
/// texts by folio, title-block texts folio by folio, text zones, tables, cable definitions. The
/// objects that the dialog was opened from stand in for those of the schematic.
class ConcernedLinks {
public:
    ConcernedLinks(TSchema& schema, const LinkScope& scope) : schema_(schema), scope_(scope) {}

    void forEach(const std::function<void(ConcernedObject&)>& visit) const;

private:
    void visitSymbols(const std::function<void(ConcernedObject&)>& visit) const;
    void visitTexts(const std::function<void(ConcernedObject&)>& visit) const;
    void visitTitleBlockTexts(const std::function<void(ConcernedObject&)>& visit) const;
    void visitZones(const std::function<void(ConcernedObject&)>& visit) const;
    void visitTables(const std::function<void(ConcernedObject&)>& visit) const;
    void visitCables(const std::function<void(ConcernedObject&)>& visit) const;

    ConcernedObject symbolEntry(TSymbole& symbol) const;
    ConcernedObject textEntry(TTexte& text) const;
    ConcernedObject zoneEntry(TZoneTexte& zone) const;
    ConcernedObject tableEntry(TTableau& table) const;
    ConcernedObject cableEntry(TDefCable& cable) const;

    bool concerns(const LinkFamilyScope& family, int folio, bool isOwn) const;
    QString folioNumber(int folio) const;
    QString folioCaption(int folio) const;

    TSchema& schema_;
    const LinkScope& scope_;
};

} // namespace quimbel
