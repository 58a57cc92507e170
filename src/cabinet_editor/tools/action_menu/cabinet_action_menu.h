#pragma once

namespace quimbel::mokran {

class TMDI;

/// The pop-up of the right button: the main tools, those that usually follow the present one,
/// the slaves of a master under the pointer, and the terminals that bear a terminal's name.
void MenuContextuelAction(TMDI& frame);

} // namespace quimbel::mokran
