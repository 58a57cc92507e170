#pragma once

#include <QDateTime>
#include <QString>

namespace quimbel {

class FolioDocument;
class TListTexte;
class TTexte;

/// What the field of that code shows on a folio. The dates that are set once keep the text's own.
QString TexteChampDyn(const FolioDocument& document, const TTexte& text, int code, int folio,
                      const QDateTime& now = QDateTime::currentDateTime());
/// The first value of a field that is set once.
QString TexteChampStat(const TTexte& text, int code,
                       const QDateTime& now = QDateTime::currentDateTime());

/// Recomputes the fields of the free texts and of the title blocks: on all folios, or on one.
void ActualiserTexteChamp(FolioDocument& document);
void ActualiserTexteChamp(FolioDocument& document, int folio);
/// Sets the revision dates to today.
void ActualiserTexteChamp_Actualisable(FolioDocument& document);
/// Sets the creation dates to today, as for a document made from a model.
void ActualiserTexteChamp_DateDeCreation(FolioDocument& document);
void ActualiserTexteChamp_DateDeCreation(TListTexte& texts);
int NbChampDateDeCreation(const FolioDocument& document);

/// These change the title-block texts that bear a label, in any letter case, on every folio.
void ModifierCartouche(FolioDocument& document, const QString& label, const QString& newText);
void ModifierCartouche(FolioDocument& document, const QString& label, int newHeight);

} // namespace quimbel
