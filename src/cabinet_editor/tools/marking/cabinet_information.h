#pragma once

namespace quimbel::mokran {

class CabinetHost;

/// "Informations sur l'armoire": what the cabinet holds, its lengths of rail and duct, and how
/// long it was worked on.
void Btn_Info(CabinetHost& host);

} // namespace quimbel::mokran
