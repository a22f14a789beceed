/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the current one hands
 * over to the one enabled before it.
 */
#include "platform/audio/audio_listener.h"

#include "platform/scene/run_static.h"

namespace cw {
namespace {

RunStatic<std::vector<Ref<AudioListener>>> enabledListeners;

}  // namespace

Ref<AudioListener> AudioListener::Current()
{
    return enabledListeners->empty() ? nullptr : enabledListeners->back();
}

void AudioListener::OnEnable()
{
    enabledListeners->push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(*enabledListeners, Ref<AudioListener>(this));
}

}  // namespace cw
