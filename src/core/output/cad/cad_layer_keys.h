#pragma once

#include "core/output/cad/cad_options.h"

#include <QStringList>

#include <span>

namespace quimbel::cad_keys {

/// One layer name of `TLayerName`: a part of the symbols' or a kind's own.
class LayerField {
public:
    constexpr LayerField(QString TLayerName::TSymbole::*part) : part_(part) {}
    constexpr LayerField(QString TLayerName::*own) : own_(own) {}

    QString& of(TLayerName& names) const { return part_ ? names.Symbole.*part_ : names.*own_; }
    const QString& of(const TLayerName& names) const
    {
        return part_ ? names.Symbole.*part_ : names.*own_;
    }

private:
    QString TLayerName::TSymbole::*part_ = nullptr;
    QString TLayerName::*own_ = nullptr;
};

/// The key that stores a layer name. The same key names different layers in different tables.
struct LayerKey {
    const char* key;
    LayerField layer;
};

/// A layer that the check of the mode of a layer per kind tests, under its label.
struct LayerCheck {
    QString label;
    LayerField layer;
};

/// Reads or writes each layer of the table under its key, in the table's order.
void layerNameKeys(auto& ini, auto& names, std::span<const LayerKey> keys)
{
    for (const LayerKey& key : keys)
        ini(key.key, key.layer.of(names));
}

/// The nine parts of a symbol that every check tests first, in that order.
std::span<const LayerCheck> symbolLayerChecks();

/// Adds a line to `report` for each layer of the table whose name is not valid.
void checkLayers(std::span<const LayerCheck> checks, const TLayerName& names, QStringList& report);

} // namespace quimbel::cad_keys
