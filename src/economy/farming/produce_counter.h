#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Text;

/// A basket of what plots and stations made, which pays when it is collected. One that arrives while another waits is
/// poured into that, so a machine that runs by itself cannot bury the yard.
class ProduceCounter : public Behaviour, private Singleton<ProduceCounter> {
public:
    int count = 0;  ///< Coins.
    Ref<Text> countText;
    Event<> onCollected;

    static void Describe(Schema<ProduceCounter>& schema);
    /// The scene object tagged ProduceOutput, under which produce appears; null when there is none.
    static Ref<Transform> FindOutputParent();
    /// Spawns `prefab` and adds to its counter, if it has one. Does nothing without a prefab and a parent.
    static void Deliver(Ref<GameObject> prefab, Ref<Transform> parent, int amount);

    void Add(int amount);
    /// Pays, and removes the basket. Without a wallet it stays as it is.
    void Collect();

private:
    friend class Singleton<ProduceCounter>;

    void Start() override;
    void ShowCount();
    /// Removes the basket from the game and the save, and returns what it held.
    int EmptyOut();
};

}  // namespace cw
