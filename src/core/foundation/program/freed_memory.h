#pragma once

namespace quimbel {

/// Gives the system back the memory that the program freed and still holds, as after a large
/// document was closed: without it, the heap keeps what the next document may not reuse whole.
void giveBackFreedMemory();

} // namespace quimbel
