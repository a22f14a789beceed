#pragma once

#include "platform/scene/object.h"

#include <string_view>

namespace cw {

/// Logs the exception being handled, naming `context` (which may be null) and what it was doing.
void LogCurrentException(const Object* context, std::string_view activity);

/// Runs a callback of game code so that a failure costs only that callback. False when it threw.
template <class Callback>
bool Guarded(const Object* context, std::string_view activity, Callback&& callback)
{
    try {
        callback();
        return true;
    } catch (...) {
        LogCurrentException(context, activity);
        return false;
    }
}

}  // namespace cw
