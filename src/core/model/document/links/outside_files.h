#pragma once

#include "core/model/object/folio_set.h"

#include <QString>

#include <vector>

// The files outside a document that it names: pictures, drawings, linked files.

namespace quimbel {

class FolioDocument;
class TLogoQH;
class TSymbole;

enum class TTypeObjet {
    toAucun,
    toFichierSTN, ///< The numbering method, which a schematic alone has.
    toImageAP,
    toDxfDwgAP,
    toImage,
    toTexturePNG, ///< No document names any yet.
    toFichierLie,
};

/// One place where a document names a file. Named apart from the grouped names' `TEnr`, which
/// shares the namespace.
struct TEnrFichier {
    TTypeObjet TypeObjet = TTypeObjet::toAucun;
    const TLogoQH* Image = nullptr;
    const TSymbole* Symbole = nullptr;
    int Folio = -1;     ///< -1 for a file of the whole document.
    TSetFolio SetFolio; ///< Once merged: every folio where the file is named.
    QString Fichier;    ///< As stored.

    bool IsFichierImage() const { return TypeObjet == TTypeObjet::toImage && Image; }
    bool IsFichierLie() const { return TypeObjet == TTypeObjet::toFichierLie && Symbole; }
};

/// Numbering method, background picture, drawings of folios, pictures of the document and of the
/// title blocks, then symbols' linked files, each in list order.
std::vector<TEnrFichier> CollecterFichiers(const FolioDocument& document);

/// The records of one kind, one per file: the first names the file for all the folios where it
/// occurs. Paths are compared in any letter case.
std::vector<TEnrFichier> mergedByFile(const std::vector<TEnrFichier>& records, TTypeObjet kind);

/// The records of one kind, in collected order.
std::vector<TEnrFichier> recordsOf(const std::vector<TEnrFichier>& records, TTypeObjet kind);

} // namespace quimbel
