#pragma once

/// The rebindable actions that code itself names. Content gives them their keys, and may add others.
namespace cw::Actions {

inline constexpr char Interact[] = "Interact";  ///< E unless rebound.
inline constexpr char Collect[] = "Collect";    ///< Q unless rebound: take, drop, demolish.
inline constexpr char Withdraw[] = "Withdraw";  ///< R unless rebound: take a critter back out of a machine.

}  // namespace cw::Actions
