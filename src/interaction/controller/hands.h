#pragma once

namespace cw {

/// The player's hands, as machines and tools see them. All of these are safe without a player.
namespace Hands {

bool AreFull();
/// Full, or keeping a critter back for when the tool that is out is put away. Either way nothing more goes into them,
/// and whatever would hand one over says that the hands are full.
bool HaveNoRoom();
/// Whether Fill would really put something into them: not when they are full, nor while a critter waits under a tool,
/// nor at night, nor before the views are unlocked. Ask before giving up a critter, or it is lost.
bool CanTake();
/// Taking and dropping share a key. Whatever acts on a key press asks this first, so that one press does only one.
bool ChangedThisFrame();
void Fill();
void Empty();

}  // namespace Hands

}  // namespace cw
