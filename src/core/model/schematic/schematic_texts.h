#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/symbol/position_format.h"

namespace quimbel {

class TAvecFolio;
class TDefCable;
class TNumero;
class TRenvoiFolio;
class TSchema;

/// Where an electrical object lies and what it is; empty for the other kinds.
QString PositionObjet(const TSchema& schema, const TAvecFolio& object, TSetAffPosition parts = {});

/// The designator, then the first field in parentheses.
QString TexteInfo_DefCable(const TDefCable& cable);
/// The place and the cores of each definition of a cable.
QString TexteInfo_NotationCable(const TSchema& schema, const QString& designator);
QString TexteInfo_RenvoiFolio(const TSchema& schema, const TRenvoiFolio& reference);
/// Code 1 gives the position, code 2 the position and the text.
QString TexteInfo_Numero(const TSchema& schema, const TNumero& number, int code);

/// Each side whose text is automatic shows where the other side is.
void PositionRenvoiFolio(const TSchema& schema, TRenvoiFolio& reference, TSetAffPosition parts);
/// The same for all references. For the devices that some name, see `refreshReferenceDevices`.
void ActualiserPositionRenvoiFolio(TSchema& schema);
/// The same for the references with a side on these folios.
void ActualiserPositionRenvoiFolio(TSchema& schema, const TSetFolio& folios);

} // namespace quimbel
