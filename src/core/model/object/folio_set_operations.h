#pragma once

#include "core/model/object/folio_set.h"

namespace quimbel {

/// Whether all of `first` to `last` are members.
bool PlageDansSetFolio(int first, int last, const TSetFolio& folios);

/// The nearest member on that side, else the index itself; -1 for the empty set.
int FolioSuivantSetFolio(const TSetFolio& folios, int index);
int FolioPrecedentSetFolio(const TSetFolio& folios, int index);

/// With `index` and the `count` folios on that side of it, if they all exist.
TSetFolio EtendreSetFolioApres(TSetFolio folios, int index, int count, int folioCount);
TSetFolio EtendreSetFolioAvant(TSetFolio folios, int index, int count);

/// The key under which a dialog remembers its folios.
inline constexpr auto folioSetKey = "setfolio";

QString SetFolioEnTexte(const TSetFolio& folios);
/// A field that is not a folio index is an Error.
TSetFolio SetFolioDepuisTexte(const QString& text);
/// From what a dialog stored; that one folio when the text is empty or damaged.
TSetFolio LireSetFolioDialogue(const QString& stored, int defaultFolio);

QString TexteFoliosConcernes(const TSetFolio& folios);

} // namespace quimbel
