#pragma once

#include <QString>

class QWidget;

namespace quimbel::ombrix {

/// Hands the library file itself to the symbol editor beside this program; without one, the
/// desktop opens the file with its own program for symbols.
bool openInSymbolEditor(const QString& path);

/// Opens the symbol's first web link, or says why it cannot.
void followFirstWebLink(const QString& path);

/// After the user's confirmation, moves the file to the desktop's trash. True when it went.
bool deleteSymbolFile(const QString& path);

/// Asks for a PNG file and writes the widget's picture into it.
void saveWidgetPicture(QWidget& widget, const QString& proposedName);

} // namespace quimbel::ombrix
