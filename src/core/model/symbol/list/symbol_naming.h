#pragma once

#include "core/model/symbol/designator.h"

#include <QSet>
#include <QStringList>

namespace quimbel {

class TListSym;

/// The first number, from 1, that makes a free name with these letters.
int GetNewDesignator_Int(const TListSym& symbols, const QString& letters,
                         const TOptionCNom& composition);
/// The first free name after this one: "KA1" gives KA2 at least. A name that does not end with a
/// number comes back as it is.
QString GetNewDesignator_Str(const TListSym& symbols, const QString& name);
/// The first of KA2, KA3 and so on that is not exactly one of `names`.
QString GetNewDesignator_Str(const QString& letters, const QStringList& names);
/// The first of KA2, KA3 and so on whose case-folded form is not in `foldedNames`.
QString nextFreeDesignator(const QString& letters, const QSet<QString>& foldedNames);
/// The first name after `name`, by its final number, that is not among the folded names.
QString nextFreeNameAfter(const QString& name, const QSet<QString>& foldedNames);

/// Renames the symbols of that name, a slave only with its master, and writes it in the journal.
void RenommerSymbole(TListSym& symbols, const QString& oldName, const QString& newName);

} // namespace quimbel
