#pragma once

#include "core/foundation/geometry/point.h"

#include <QObject>

class QGridLayout;

namespace quimbel {

class EditorWindow;
class TRegleHori;
class TRegleVerti;

/// Keeps a window's two rulers in line with its view, its unit and the pointer.
class Rulers : public QObject {
public:
    Rulers(EditorWindow& window, QGridLayout& grid);

    bool isVisible() const;
    void setVisible(bool visible);
    void AfficherCacherRegle() { setVisible(!isVisible()); }

    /// The menu of units, at the pointer.
    void showMenu();

private:
    void refresh();
    void showPointer(TPoint point);

    EditorWindow& window_;
    TRegleHori* horizontal_;
    TRegleVerti* vertical_;
};

} // namespace quimbel
