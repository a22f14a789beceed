/*
 * Turns whatever exception is being handled into one error line.
 */
#include "platform/scene/guard.h"

#include "platform/scene/log.h"

namespace cw {

void LogCurrentException(const Object* context, std::string_view activity)
{
    std::string problem = "unknown exception";
    try {
        // Rethrows to learn the type, so call this only from a catch block; elsewhere it would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        problem = error.what();
    } catch (...) {
        // There is nothing more to tell.
    }
    Log::Error("{}{} failed: {}", context ? context->DebugName() + ": " : "", activity, problem);
}

}  // namespace cw
