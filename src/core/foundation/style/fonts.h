#pragma once

#include "core/foundation/style/font.h"

#include <QStringList>

namespace quimbel {

/// The user's default font, which new texts take. The options set it.
const TPolice& PoliceParDefaut();
void setPoliceParDefaut(const TPolice& font);

QString EcrirePolice(const TPolice& font);
/// An empty text gives the default font; a damaged one is a FormatError.
TPolice LirePolice(QStringView text);

/// The target keeps its angle.
void CopierPolice(const TPolice& source, TPolice& target);
/// These give a font that lacks them the standard name, height or angle.
void CompleterHauteurPolice(TPolice& font);
void CompleterPolice(TPolice& font);
void CompleterPoliceEtAngle(TPolice& font);
void MasquerChampSansTexte(TChamp& field);

/// The faces to offer, in order: the machine's, and the usual ones for which it has a stand-in.
QStringList availableFontNames();
/// Letter case is ignored, and so is what follows a point in the name.
bool EstPoliceInstallee(const QString& name);
QStringList ListerPolicesAbsentes(const QStringList& names);

/// Width and height of one line of text in the model, the same at every zoom and on paper.
TPoint TailleTextePolice(const QString& text, const TPolice& font);

} // namespace quimbel
