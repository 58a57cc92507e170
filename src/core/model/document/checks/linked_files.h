#pragma once

#include "core/model/object/object_list.h"

#include <QStringList>

// A document names files that it does not hold. The checks write to the journal, and look for a
// missing file under the same name in the document's own folder.

namespace quimbel {

class FolioDocument;
class TLogoQH;
class TSymbole;

/// The background picture. One that is nowhere to be found is hidden.
void VerifierFichierNewImageAP(FolioDocument& document);
bool NewImageAP_ExisteDansDossierKVS(const FolioDocument& document);

struct PictureCheck {
    bool ShowListe = false;    ///< Lists every picture.
    bool Avertissement = true; ///< Missing ones count as a warning of the journal.
    bool Titre = true;
};

/// The pictures of the folios and of their title blocks.
void VerifierFichierImage(FolioDocument& document, const PictureCheck& check = {});
/// The CAD drawings behind the folios.
void VerifierFichierDxfDwgAP(FolioDocument& document, bool withTitle = true);

/// The files of the valid pictures, title blocks included.
QStringList ListeImage(const FolioDocument& document);
int NbImageValide(const FolioDocument& document);

struct RelinkedObjects {
    Selection<TLogoQH> pictures;
    Selection<TSymbole> symbols;
};

/// Points the pictures and the symbols that name one file at another.
RelinkedObjects ModifierLien(FolioDocument& document, const QString& oldFile,
                             const QString& newFile);

} // namespace quimbel
