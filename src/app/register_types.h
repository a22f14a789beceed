#pragma once

namespace cw {

/// Registers every class of the engine and the game. Calling it again changes nothing.
void RegisterAllTypes();

}  // namespace cw
