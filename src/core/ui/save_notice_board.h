#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Tells the player about trouble with their saved progress: each new notice for a while, and a lasting state, such as
/// saving that fails, for as long as it lasts.
class SaveNoticeBoard : public Behaviour {
public:
    Ref<GameObject> panel;  ///< Not this object itself.
    Ref<Text> message;
    float duration = 9;  ///< Real seconds for each passing notice.

    static void Describe(Schema<SaveNoticeBoard>& schema);

private:
    void Update() override;

    std::string passing;
    float remaining = 0;
};

}  // namespace cw
