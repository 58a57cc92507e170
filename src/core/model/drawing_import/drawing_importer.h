#pragma once

#include "core/model/drawing/drawing.h"
#include "core/model/drawing_import/import_report.h"
#include "core/model/drawing_import/import_settings.h"
#include "core/model/drawing_import/text_records.h"
#include "core/model/text/text.h"

namespace quimbel {

class FolioDocument;

namespace cad {
struct Drawing;
struct Entity;
struct Placement;
} // namespace cad

/// The looks that every part of one entity takes.
struct EntityLook {
    TColor color;
    int width = 20; ///< Of its lines.
    TStyloStyle style = TStyloStyle::pSolid;
};

/// What one entity becomes, held until the whole of it converted.
struct ConvertedEntity {
    std::vector<TDessinDsT> drawings;
    std::optional<TTexte> text;
};

/// Converts the entities of a layout of a drawing into drawings and texts of one folio.
class DrawingImporter {
public:
    DrawingImporter(const cad::Drawing& drawing, const DrawingImportSettings& settings,
                    FolioDocument& target, int folio);

    /// Texts are also recorded there, and missing fonts listed, over several imports.
    void harvestTexts(TextHarvest& harvest, const QString& fileName);

    /// Walking too deep a drawing is an Error.
    ImportReport importLayout(int layout);

private:
    void importEntity(const cad::Entity& entity, const cad::Placement& placement,
                      ImportReport& report);
    ConvertedEntity convert(const cad::Entity& entity, const cad::Placement& placement) const;
    void append(ConvertedEntity converted);
    EntityLook lookOf(const cad::Placement& placement) const;
    TStyloStyle lineStyleOf(const cad::Placement& placement) const;

    const cad::Drawing& drawing_;
    const DrawingImportSettings& settings_;
    FolioDocument& target_;
    int folio_;
    TextHarvest* harvest_ = nullptr;
    QString fileName_;
};

/// Zero or less becomes the thinnest line, and there is a thickest one.
int BornerEpaisseur(int width);

/// By the first elements of a dash pattern: solid, dashed, dotted or dash-dotted.
TStyloStyle guessedLineStyle(const std::vector<double>& dashes);

} // namespace quimbel
