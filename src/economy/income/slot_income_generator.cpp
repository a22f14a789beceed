/*
 * Keeps the number of critters in a wheel and pays coins for them at a fixed interval. Changes go
 * through SetSlots, which limits the count and calls Refresh to derive the income, the spin and
 * the visible runners. Update and PayOnce only read those derived values, so a direct write to
 * `count` has no effect on them until Refresh runs.
 */
#include "economy/income/slot_income_generator.h"

#include "core/save/save_attributes.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

constexpr float InitialRefreshDelay = 0.1f;
constexpr float PayInterval = 10;
constexpr float SpinPerRunner = 500;
constexpr float LoneStrideTime = 0.2f;
constexpr float SharedStrideTime = 0.1f;

}  // namespace

void SlotIncomeGenerator::Describe(Schema<SlotIncomeGenerator>& schema)
{
    schema.Field("slots", &SlotIncomeGenerator::slots);
    schema.Field("spinner", &SlotIncomeGenerator::spinner);
    // The callback is given as text, so renaming ApplyRestoredCount means changing this string
    // too.
    schema.Field("count", &SlotIncomeGenerator::count, SaveFieldAttribute{},
                 SaveCallbackAttribute{"ApplyRestoredCount"});
    schema.Action("AddSlot", &SlotIncomeGenerator::AddSlot);
    schema.Action("RemoveSlot", &SlotIncomeGenerator::RemoveSlot);
    schema.Action("SetSlots", &SlotIncomeGenerator::SetSlots);
    schema.Action("PayOnce", &SlotIncomeGenerator::PayOnce);
    schema.Action("Refresh", &SlotIncomeGenerator::Refresh);
    schema.Action("ApplyRestoredCount", &SlotIncomeGenerator::ApplyRestoredCount);
}

void SlotIncomeGenerator::AddSlot()
{
    if (IsFull())
        Log::Warning("{} is full: it holds at most {}", DebugName(), MaxSlots);
    else
        SetSlots(count + 1);
}

void SlotIncomeGenerator::RemoveSlot()
{
    if (IsEmpty())
        Log::Warning("{} is empty", DebugName());
    else
        SetSlots(count - 1);
}

void SlotIncomeGenerator::SetSlots(int filled)
{
    // A request for 5 becomes 3, and one for -1 becomes 0.
    count = Mathf::ClampInt(filled, 0, MaxSlots);
    Refresh();
}

void SlotIncomeGenerator::PayOnce()
{
    const auto wallet = MoneyWallet::Instance();
    if (!active || income <= 0 || !wallet)
        return;
    wallet->AddEarnings(static_cast<float>(income));
    Log::Info("{} paid {}; the balance is {}", DebugName(), income, wallet->Money());
}

void SlotIncomeGenerator::Refresh()
{
    // A count of 2 gives an income of 2 and a spin of 1000 degrees per second, and shows slots 0
    // and 1.
    active = count >= 1 && count <= MaxSlots;
    income = active ? count : 0;
    spinSpeed = SpinPerRunner * static_cast<float>(income);
    for (int i = 0; i < std::ssize(slots); ++i) {
        const bool filled = active && i < count;
        // The stride time is set before the runner is shown, because showing it starts its blink
        // routine.
        if (slots[i] && filled)
            slots[i]->interval = count == 1 ? LoneStrideTime : SharedStrideTime;
        SetActive(slots[i], filled);
    }
    Log::Info("{} holds {} of {}", DebugName(), count, MaxSlots);
}

void SlotIncomeGenerator::Start()
{
    Invoke(&SlotIncomeGenerator::InitialRefresh, InitialRefreshDelay);
    routine = StartRoutine(IncomeRoutine());
}

void SlotIncomeGenerator::Update()
{
    if (active && spinner)
        spinner->Rotate(Vector3::Left * (spinSpeed * Time::DeltaTime()));
}

void SlotIncomeGenerator::InitialRefresh()
{
    // A restored count has been applied already and needs no second refresh.
    if (!restored)
        Refresh();
}

void SlotIncomeGenerator::ApplyRestoredCount()
{
    // The count already holds the restored number; passing it through SetSlots limits it and
    // brings the wheel into line.
    restored = true;
    SetSlots(count);
}

Routine SlotIncomeGenerator::IncomeRoutine()
{
    for (;;) {
        // The wait comes first, so nothing is paid at the start. Each payment uses the income of
        // that moment, however long the critters have been running.
        co_await WaitForSeconds{PayInterval};
        PayOnce();
    }
}

}  // namespace cw
