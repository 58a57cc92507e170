#pragma once

namespace quimbel::zarvel {

class TMDI;

/// The pop-up of the right button: the main tools, and those that usually follow the present one.
void MenuContextuelAction(TMDI& frame);

} // namespace quimbel::zarvel
