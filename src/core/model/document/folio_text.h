#pragma once

#include "core/model/folio/folio_numbering.h"
#include "core/model/object/folio_set.h"

#include <QStringList>

namespace quimbel {

class FolioDocument;
struct TOptionFolNum;

/// What identifies a folio: its position, its name or its own number, as the document says.
/// "Erreur" for a folio that does not exist.
QString NumeroFolio(const FolioDocument& document, int folio);
/// These pad a position, and nothing else.
QString NumeroFolio(const FolioDocument& document, int folio, int digits);
QString NumeroFolio(const FolioDocument& document, int folio, const TOptionFolNum& format);
/// These also pad a name or a number that is an integer.
QString NumeroFolioFormat(const FolioDocument& document, int folio, int digits);
QString NumeroFolioFormat(const FolioDocument& document, int folio, const TOptionFolNum& format);

/// "03", "Folio 3" or "Folio: 3".
QString TexteFolio(const FolioDocument& document, int folio, TCodeFormatFolio code);
QString TexteNomFolio(const FolioDocument& document, int folio);
/// "03 - Commande", as lists show a folio.
QString TexteFolioPublic(const FolioDocument& document, int folio);
QString TexteFolioActif(const FolioDocument& document);
/// The public text of every folio: the items of a folio chooser. The document keeps them, and
/// writes again only those of the folios changed since the last call.
QStringList folioTexts(const FolioDocument& document);
/// The active folio, for the status bar.
QString TexteFolioVisible(const FolioDocument& document);
/// "3/12 - Commande".
QString TexteFolioSuivant(const FolioDocument& document, int folio);

/// The number to propose for a folio added at the end.
QString NouveauNumeroFolio(const FolioDocument& document);

enum class FolioSetText {
    Sentence, ///< "1, 2, 5."
    Short,    ///< The same, or "[Aucun]" or "Tous".
    Summary,  ///< "3/10  |  Folios 1+2+5"
    Visible,  ///< "Visibles: " and the summary.
    Selected, ///< "Sélectionnés: " and the summary.
    List,     ///< "1, 2, 5"
};

QString TexteSetFolio(const FolioDocument& document, const TSetFolio& folios, FolioSetText form);
/// The summary in parentheses.
QString TexteSetFolio_1(const FolioDocument& document, const TSetFolio& folios);
/// One line per folio, each after a line break; the middle of a long set is left out.
QString TexteSetFolioPublic(const FolioDocument& document, const TSetFolio& folios);
QString TitreAvecInfoSetFolio(const FolioDocument& document, const QString& title,
                              const TSetFolio& folios);

} // namespace quimbel
