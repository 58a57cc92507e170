#pragma once

#include "core/output/cad/cad_options.h"
#include "core/widgets/form/form.h"

#include <QCheckBox>

#include <initializer_list>
#include <vector>

namespace quimbel {

/// What the CAD export options dialog shows of one kind of document: the options that it has,
/// how they are stored, and the captions of its choices. Each program hands its own.
struct CadOptionForm {
    const CadOptionTable* options;
    QString dialogName;
    QString helpTopic;
    QString settingsTitle;
    /// The factor of junction dots, which only documents with wires have.
    bool junctionFactor;
    QString groupingTitle;
    /// The layer edits of each kind, enabled by the mode of a layer per kind.
    void (*addKindLayers)(const Form& page, TLayerName& names, QWidget* perKind);
    std::vector<QCheckBox*> (*addInclusions)(const Form& group, TCADOption::TInclure& inclure);
    std::vector<QCheckBox*> (*addGroupings)(const Form& group, TCADOption::TGrouper& grouper);
    /// Of the ways of naming files, from the first.
    QStringList (*fileNames)();
};

const CadOptionForm& schematicCadOptionForm();
/// The cabinet editor's: its layers, inclusions and groupings.
const CadOptionForm& cabinetCadOptionForm();

/// One layer edit of a kind.
struct LayerRow {
    const char* name;
    QString caption;
    QString* layer;
};

/// In characters: room for the longest name that the kinds get by default, "Symboles
/// d'arrière-plan", with a little to spare.
inline constexpr int kindLayerWidth = 24;

/// A group of layer edits of that width, enabled, captions and all, by the mode of a layer per
/// kind.
Form addLayerGroup(const Form& parent, const QString& title, std::initializer_list<LayerRow> rows,
                   QWidget* perKind, int width = kindLayerWidth);

} // namespace quimbel
