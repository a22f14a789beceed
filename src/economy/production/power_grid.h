#pragma once

#include "platform/scene/run_static.h"
#include "platform/scene/singleton.h"

namespace cw {

class Text;

/// The scene's balance of power. Generators and consumers add to it when they start, and take it back when they go,
/// so that it always adds up what stands.
class PowerGrid : public Behaviour, public Singleton<PowerGrid> {
public:
    float supply = 0;
    float demand = 0;
    bool powered = false;  ///< Whether the supply meets the demand. If not, every consumer stops.

    static void Describe(Schema<PowerGrid>& schema);
    /// What the yard's machines want and what its generators make, for the player: "50 kW wanted, 20 kW made". Empty
    /// in a scene without a grid.
    static std::string Figures();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

/// What one generator or consumer has added to a grid, so that it can take it back again.
class GridShare {
public:
    /// Adds to the scene's grid, or logs an error when the scene has none.
    void Add(const Component& contributor, float PowerGrid::*side, float amount);
    /// Takes back what Add gave, from the grid that it went to. Does nothing the second time.
    void Withdraw();

private:
    Ref<PowerGrid> grid;
    float PowerGrid::*side = nullptr;
    float amount = 0;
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
    void OnDestroy() override { share.Withdraw(); }
    void SwapState();

    std::size_t stateIndex = 0;
    float swapTimer = 0;
    GridShare share;
};

/// Draws on the grid, and switches its machine by it. While powered it sleeps, until the grid fails or goes.
class PowerConsumer : public Behaviour {
public:
    std::vector<Ref<Behaviour>> poweredBehaviours;
    float consumption = 0;
    Ref<GameObject> unpoweredObject;
    Ref<GameObject> poweredObject;
    Ref<Text> consumptionText;
    Ref<Text> shortfallText;  ///< Says, while unpowered, how far the supply falls short of the demand.

    static void Describe(Schema<PowerConsumer>& schema);
    /// The grid has changed.
    static void WakeAll();

private:
    static inline RunStatic<std::vector<Ref<PowerConsumer>>> sleepers;

    void Start() override;
    void Update() override;
    void OnDestroy() override { share.Withdraw(); }

    GridShare share;
};

}  // namespace cw
