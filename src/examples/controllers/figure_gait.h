#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Animator;
class CapsuleCharacterMotor;

/// The parameters of the third-person figure's animator.
namespace FigureParameters {

inline constexpr std::string_view Forward = "Forward";  ///< -1 is walking backwards, 1 running.
inline constexpr std::string_view Turn = "Turn";        ///< -1 is left, 1 right.
inline constexpr std::string_view Grounded = "Grounded";

}  // namespace FigureParameters

/// Makes the third-person figure's limbs keep up with the motor that carries it.
class FigureGait : public Behaviour {
public:
    float runSpeed = 4;  ///< Metres per second at which the stride is at its longest.

    static void Describe(Schema<FigureGait>& schema);

private:
    void Start() override;
    void Update() override;

    Ref<Animator> animator;
    Ref<CapsuleCharacterMotor> motor;  ///< Without one, it goes by how the figure is moved.
    Vector3 lastPosition;
};

}  // namespace cw
