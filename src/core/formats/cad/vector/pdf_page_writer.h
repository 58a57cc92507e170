#pragma once

#include "core/formats/cad/vector/vector_formats.h"

#include <QPainter>
#include <QPdfWriter>

namespace quimbel::cad {

/// Pages as big as their sheets, each written out when the next begins.
class PdfPageWriter : public SheetWriter {
public:
    PdfPageWriter(QIODevice& file, const QString& creator);

    void begin(const Sheet& first) override;
    void newPage(const Sheet& sheet);
    void add(const Sheet& sheet) override;
    void end() override;

private:
    void usePageOf(const Sheet& sheet);

    QPdfWriter pdf_;
    QPainter painter_;
};

} // namespace quimbel::cad
