#pragma once

#include "core/editor/host/extension.h"

#include <QTimer>

namespace quimbel {

class EditorHost;

/// Gathers digits typed in quick succession, then shows the folio of that rank.
class TChgtFolio : public Extension {
public:
    explicit TChgtFolio(EditorHost& host);

    void add(QChar digit);

private:
    QString digits_;
    QTimer timer_;
};

} // namespace quimbel
