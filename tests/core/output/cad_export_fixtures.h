#pragma once

#include "core/formats/cad/drawing.h"
#include "core/model/schematic/schematic.h"
#include "core/output/cad/cad_export_job.h"

#include <QDir>

#include <vector>

namespace quimbel::test {

/// A job that writes the DXF file of `schema` into `folder`, with the default options.
inline CadExportJob jobOver(const TSchema& schema, const QString& folder)
{
    QDir().mkpath(folder);
    CadExportJob job{.document = &schema};
    job.option.DossierCible = folder;
    job.option.FormatDXF.Inclure = true;
    return job;
}

/// The entities of model space of one kind, in order.
template <typename Shape>
std::vector<Shape> shapesOf(const cad::Drawing& drawing)
{
    std::vector<Shape> found;
    for (const cad::Entity& entity : drawing.model()) {
        if (const auto* shape = std::get_if<Shape>(&entity.shape))
            found.push_back(*shape);
    }
    return found;
}

} // namespace quimbel::test
