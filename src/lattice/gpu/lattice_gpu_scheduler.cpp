/*
 * Collects deformers during a frame and turns them into two command lists, one run before skinning
 * and one after. Everything lives in one State, whose presence is what running means: Initialize
 * creates it, Shutdown takes it away, and the queues and passes do nothing without it. The mesh
 * pass keeps its list until the next one, so that the skinned pass can tell which deformers were
 * already handled in the same frame.
 */
#include "lattice/gpu/lattice_gpu_scheduler.h"

#include "lattice/deformers/skinned_lattice_deformer.h"
#include "lattice/gpu/lattice_recorder.h"
#include "platform/assets/resources.h"
#include "platform/rendering/graphics.h"
#include "platform/scene/application.h"
#include "platform/scene/run_static.h"

namespace cw::LatticeGpuScheduler {
namespace {

constexpr const char* ShaderName = "lattice";

/// Exists from Initialize to Shutdown.
struct State {
    // Must be declared before the recorder, which is built with a reference to it and keeps that.
    CommandBuffer commandBuffer;
    LatticeRecorder recorder;
    std::vector<Ref<LatticeDeformerBase>> meshQueue;
    std::vector<Ref<LatticeDeformerBase>> latestMeshPass;
    std::vector<Ref<SkinnedLatticeDeformer>> skinnedQueue;

    LoopSystem meshPass, skinnedPass;
    ListenerId onQuit = Application::Get().quitting.AddListener(nullptr, Shutdown);

    explicit State(Ref<ComputeShader> computeShader) : recorder(computeShader, commandBuffer) {}
};

RunStatic<std::unique_ptr<State>> initialized;

void InstallPlayerLoopSystems(State& state)
{
    state.meshPass = LoopSystem(Phase::BeforeSkinning, ExecuteMeshPass);
    state.skinnedPass = LoopSystem(Phase::AfterSkinning, ExecuteSkinnedPass);
}

void RemovePlayerLoopSystems(State& state)
{
    state.meshPass = {};
    state.skinnedPass = {};
}

template <class Deformer, class Record>
void ExecutePass(CommandBuffer& commands, const char* name, const std::vector<Ref<Deformer>>& queue, Record record)
{
    if (queue.empty())
        return;
    commands.name = name;
    // A deformer destroyed after it was queued leaves a null reference, which is passed over.
    for (const Ref<Deformer>& deformer : queue)
        if (deformer)
            record(*deformer);
    commands.Execute();
    // Recorded commands would keep the buffers of destroyed deformers alive.
    commands.Clear();
}

}  // namespace

void Initialize()
{
    if (*initialized || !Graphics::CanDraw())
        return;
    if (!Graphics::SupportsComputeShaders()) {
        Log::Error("Lattices cannot deform meshes: the graphics driver has no compute shaders");
        return;
    }
    const Ref<ComputeShader> computeShader = Resources::Load<ComputeShader>(ShaderName);
    if (!computeShader) {
        Log::Error("Lattices cannot deform meshes: the compute shader {} is missing", ShaderName);
        return;
    }
    *initialized = std::make_unique<State>(computeShader);
    InstallPlayerLoopSystems(**initialized);
    // Only now does IsRunning answer true; deformers woken before this point would have nowhere to
    // queue.
    for (const Ref<LatticeDeformerBase>& deformer : FindObjectsOfType<LatticeDeformerBase>())
        deformer->Wake();
}

bool IsRunning()
{
    return *initialized != nullptr;
}

void Shutdown()
{
    // Taking the state out first makes IsRunning false at once and lets a second call return
    // early. The state itself lives to the end of this function, which still needs its listener
    // and loop systems.
    const std::unique_ptr<State> state = std::move(*initialized);
    if (!state)
        return;
    Application::Get().quitting.RemoveListener(state->onQuit);
    RemovePlayerLoopSystems(*state);
}

void EnqueueMeshDeformer(Ref<LatticeDeformerBase> deformer)
{
    if (State* state = initialized->get())
        state->meshQueue.push_back(deformer);
}

void EnqueueSkinnedDeformer(Ref<SkinnedLatticeDeformer> deformer)
{
    if (State* state = initialized->get())
        state->skinnedQueue.push_back(deformer);
}

void ExecuteMeshPass()
{
    State* state = initialized->get();
    if (!state)
        return;
    // Swapped even when nothing is queued: an idle frame then leaves the latest pass empty, and
    // the skinned pass does not take last frame's deformers for this frame's. The old list, now in
    // the queue's place, is cleared for the next frame.
    state->latestMeshPass.swap(state->meshQueue);
    state->meshQueue.clear();
    ExecutePass(state->commandBuffer, "the lattice mesh pass", state->latestMeshPass,
                [&](LatticeDeformerBase& deformer) { state->recorder.RecordMeshDeformer(deformer); });
}

void ExecuteSkinnedPass()
{
    State* state = initialized->get();
    if (!state)
        return;
    ExecutePass(state->commandBuffer, "the lattice skinned pass", state->skinnedQueue,
                [&](SkinnedLatticeDeformer& deformer) {
                    const auto isIt = [&](const Ref<LatticeDeformerBase>& other) { return other == &deformer; };
                    state->recorder.RecordSkinnedDeformer(deformer, std::ranges::any_of(state->latestMeshPass, isIt));
                });
    state->skinnedQueue.clear();
}

}  // namespace cw::LatticeGpuScheduler
