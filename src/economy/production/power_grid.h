#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Text;

/// The scene's balance of power. Generators and consumers add to it when they start, and never take that back.
class PowerGrid : public Behaviour, public Singleton<PowerGrid> {
public:
    float supply = 0;
    float demand = 0;
    bool powered = false;  ///< Whether the supply meets the demand. If not, every consumer stops.

    static void Describe(Schema<PowerGrid>& schema);

private:
    void Awake() override { TakeInstance(); }
    void Update() override { powered = demand <= supply; }
};

/// Feeds the grid, and keeps moving to show it.
class PowerGenerator : public Behaviour {
public:
    std::vector<Ref<GameObject>> stateObjects;  ///< Two objects, shown in turn.
    float swapInterval = 0;                     ///< Seconds.
    float output = 0;
    Ref<Transform> spinPart;
    float spinSpeed = 0;  ///< Degrees per second.
    Vector3 spinAxis;     ///< In the part's own space.

    static void Describe(Schema<PowerGenerator>& schema);

private:
    void Start() override;
    void Update() override;
    void SwapState();

    std::size_t stateIndex = 0;
    float swapTimer = 0;
};

/// Draws on the grid, and switches its machine by it.
class PowerConsumer : public Behaviour {
public:
    std::vector<Ref<Behaviour>> poweredBehaviours;
    float consumption = 0;
    Ref<GameObject> unpoweredObject;
    Ref<GameObject> poweredObject;
    Ref<Text> consumptionText;

    static void Describe(Schema<PowerConsumer>& schema);

private:
    void Start() override;
    void Update() override;
};

}  // namespace cw
