#pragma once

#include <QStringList>

namespace quimbel {

class TFolio;
class TListFolio;

/// Lists in the journal the numbers that several folios bear.
void VerifierDoublonNumero(const TListFolio& folios);

/// Tells the journal of each folio's background drawing. False when a file is missing.
bool FichiersDxfDwgAP_TousOK(const TListFolio& folios);
/// Looks in that folder for the missing background drawings, and drops those not found there.
void ChangerDossierDxfDwgAP(TListFolio& folios, const QString& folder);
/// Drops the background drawings whose file is missing.
void EffacerDxfDwgAP(TListFolio& folios);
/// Copies the background drawing into a folder that lacks it, and tells the journal.
void CopierFichierDxfDwgAP(const TFolio& folio, const QString& folder);

/// The files of the visible background drawings, one per folio.
QStringList ListeDxfDwgAP(const TListFolio& folios);
const TFolio* PremierFolioAvecDxfDwgAP(const TListFolio& folios);

} // namespace quimbel
