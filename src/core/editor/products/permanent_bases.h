#pragma once

#include "core/render/text_resolver.h"

// The connections that stay open while the program runs, from which linked fields take their text.

namespace quimbel {

class CableLookup;
class ProductLookup;

/// Opens those of the bases in use whose settings ask for it. A failure is silent: the base stays
/// closed, and `JournalOuvertureBases` tells of it.
void OuvrirBasesPermanentes(bool useProducts, bool useCables);
void FermerBasesPermanentes();
/// Shows the journal only if a base could not be opened.
void JournalOuvertureBases();
/// Connects again, for what another program has changed.
void refreshPermanentBases();

/// Null when the base is not connected. Do not keep them: a refresh replaces them.
const ProductLookup* permanentProducts();
const CableLookup* permanentCables();

/// Whether the permanent cable base has that column among those that cable values may come from;
/// letter case is ignored.
bool IsColonneCable(const QString& name);
/// Null without a permanent cable base.
const QStringList* permanentCableColumns();
/// The columns of a table of the permanent cable base; none without that base.
QStringList ListerColonnesCable(const QString& table);

/// Gives painters the values of the permanent bases.
class DatabaseResolver : public TextResolver {
public:
    LinkedValue productField(const TSymbole& symbol, int field) const override;
    LinkedValue cableField(const TDefCable& cable, int field) const override;
};

} // namespace quimbel
