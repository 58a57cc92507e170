#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/schematic/symbols/master_deletion.h"

#include <optional>
#include <vector>

// Each operation leaves the document sound: objects follow their folio, folios know their index,
// the active folio stays the same sheet, and what is derived from positions is refreshed.

namespace quimbel {

class FolioDocument;
class TFolio;
struct TOptionNouveauFolio;

QString folioLimitText();
/// Whether so many folios can be added; if not, tells the user.
bool AjouterFolioValide(const FolioDocument& document, int count = 1);

/// Going over the limit of folios is an Error, and so is a model that cannot be read.
TFolio& AjouterUnFolio(FolioDocument& document, const TOptionNouveauFolio& options);
/// For a run that adds many: the texts and positions that the count of folios changes wait for
/// the caller's one `ActualiserPositionObjet`.
TFolio& appendFolioUnrefreshed(FolioDocument& document, const TOptionNouveauFolio& options);
TFolio& InsererUnFolioAvant(FolioDocument& document, int index, const TOptionNouveauFolio& options);
TFolio& InsererUnFolioApres(FolioDocument& document, int index, const TOptionNouveauFolio& options);

/// Deletes the objects and the background drawing of folios, which stay. Gives the number of folio
/// references deleted; nothing, and no change, when the user cancels a question about a master.
std::optional<int> EffacerFolios(FolioDocument& document, const TSetFolio& folios,
                                 TActionDlg134 action = TActionDlg134::SupFolio);
std::optional<int> EffacerUnFolio(FolioDocument& document, int folio,
                                  TActionDlg134 action = TActionDlg134::SupFolio);
/// The same, then removes the folios.
std::optional<int> SupprimerFolios(FolioDocument& document, const TSetFolio& folios,
                                   TActionDlg134 action = TActionDlg134::SupFolio);
std::optional<int> SupprimerUnFolio(FolioDocument& document, int folio);

/// `order[i]` is the present index of the folio that becomes folio i.
void reorderFolios(FolioDocument& document, const std::vector<int>& order);
void moveFolio(FolioDocument& document, int from, int to);
void swapFolios(FolioDocument& document, int first, int second);
/// Stable.
void sortFolios(FolioDocument& document,
                const std::function<bool(const TFolio&, const TFolio&)>& less);

/// Moves the objects of one folio onto another.
void ChangerDeFolio(FolioDocument& document, int oldFolio, int newFolio);
/// Removes the objects that lie on no folio of the document. Gives how many.
int VerifierSiFolioValide(FolioDocument& document);
/// Where folios go by their position, makes their own numbers say so.
void ActualiserNumeroFolio(FolioDocument& document);

bool FolioVide(const FolioDocument& document, int folio);
/// Same paper and same orientation.
bool FolioMemeMiseEnPage(const FolioDocument& document, const TSetFolio& folios);
/// After a change of its page or its frame: the background symbols follow their anchors.
void refitFolio(TFolio& folio);
void CalculerDimFolio(FolioDocument& document);
void CalculerCadreRepere(FolioDocument& document);

} // namespace quimbel
