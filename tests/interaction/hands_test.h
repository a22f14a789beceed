#pragma once

#include "interaction/controller/player_interaction_controller.h"
#include "support/game_test.h"

namespace cw {

/// A player's eye at the origin, looking along z, with its views unlocked and the pieces of interface it writes to.
class HandsTest : public GameTest {
protected:
    Ref<PlayerInteractionController> eye;

    /// Adds the player and, in the same file, `objects`.
    void AddPlayerAnd(const std::string& objects = "")
    {
        eye = game.Add<PlayerInteractionController>(R"(
- name: Eye
  components:
    PlayerInteractionController:
      {rayMask: Everything, cameraTransform: ., promptText: Prompt, holdSlider: Hold, collectHint: Hint, collectFill: Fill,
       carryView: Carry, homeView: Home, nightView: Night, pages: [{name: Tool, view: Tool}]}
  children:
    - {name: Prompt, components: {Text: {}}}
    - {name: Hold, components: {Slider: {}}}
    - {name: Hint, components: {Text: {}}}
    - {name: Fill, components: {Image: {}}}
    - name: Carry
    - name: Home
    - name: Night
    - name: Tool
- prefab: core/key_bindings
)" + objects);
        eye->Unlock();
        game.Run(0.4f);
    }
};

}  // namespace cw
