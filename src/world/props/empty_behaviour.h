#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Does nothing. It fills a field that asks for a behaviour to switch.
class EmptyBehaviour : public Behaviour {};

}  // namespace cw
