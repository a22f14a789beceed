#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;
class AudioSource;
class SprintStamina;

/// The player's steps, by the surface underfoot and faster when running, and a gasp when the stamina runs out.
class FootstepAudio : public Behaviour {
public:
    /// Surfaces with this tag sound by TaggedClips.
    static constexpr std::string_view SurfaceTag = "Wood";

    Ref<SprintStamina> Stamina;  ///< Found at the start, unless UseAssignedStamina is set.
    Ref<AudioSource> Source;
    Ref<Transform> Foot;  ///< The surface is probed along its forward axis.
    std::vector<Ref<AudioClip>> TaggedClips;
    std::vector<Ref<AudioClip>> OtherClips;
    float WalkInterval = 0;  ///< Seconds between steps.
    float RunInterval = 0;
    Ref<AudioClip> ExhaustedClip;
    bool UseAssignedStamina = false;

    static void Describe(Schema<FootstepAudio>& schema);

    /// Lets the next exhaustion be heard.
    void RearmExhaustedSound() { exhaustedSoundPlayed = false; }

private:
    void Start() override;
    void Update() override;
    void ProbeSurface();
    void FollowStamina();

    float interval = 0;
    float stepTimer = 0;
    bool exhaustedSoundPlayed = false;
    bool onTaggedSurface = false;
};

}  // namespace cw
