#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/page.h"

#include <QString>

class QLabel;
class QPrinter;
class QWidget;

// What the selected printer can do, in hundredths of a millimetre.

namespace quimbel {

/// The program's printer. Where none is installed it is a built-in one that writes A4 PDF files.
QPrinter& activePrinter();

/// False when the built-in printer stands in.
bool ImprimantePresente();
int ResolutionImprimante();
int PointsEnCentiemes(int dots);
int PixelsImprimante(double hundredths);

TPoint TaillePapierImprimante(bool landscape);
/// The paper, its unprintable margins (cut to whole millimetres on request) and the orientation.
TPage LireInfosImprimante(bool landscape, bool wholeMillimetres);
bool DefinirOrientationImprimante(bool landscape);
bool ImprimanteCouleur();
bool ImprimanteRectoVerso();

QString NomImprimanteActive();
QString PortImprimanteActive();
QString TexteImprimanteEtPort();
QString TexteImprimanteConnectee();
/// Returns ImprimantePresente.
bool AfficherImprimanteLabel(QLabel* label);
QString ResumeImprimante(bool landscape);

/// Lets the user choose the printer and its paper; true when they confirmed.
bool ConfigurerImprimante(QWidget* parent);

} // namespace quimbel
