/*
 * Holds one entry of a document's revision history as three texts, compared member by member, with
 * the fields its line carries.
 */
#pragma once

#include "core/model/object/object_list.h"

namespace quimbel {

/// One entry of a document's history.
struct TRevision {
    QString Date;
    QString Auteur;
    QString Objet;

    bool operator==(const TRevision&) const = default;

    QString TexteInfo() const { return Auteur + ", " + Date + ", " + Objet; }

    static void fields(auto& line, auto& self)
    {
        // The author comes first here, unlike in the declaration; this order is that of the line.
        line(self.Auteur, self.Date, self.Objet);
        line.reserved();
    }
};

using TListRevision = TListObjet<TRevision>;

} // namespace quimbel
