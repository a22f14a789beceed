/*
 * Logs the stages of an object's life with its label and the game time. Disabling and destruction
 * also get the call stack, as there the caller is the question.
 */
#include "core/diagnostics/lifecycle_logger.h"

#include "platform/scene/schema.h"
#include "platform/storage/operating_system.h"

namespace cw {

void LifecycleLogger::Describe(Schema<LifecycleLogger>& schema)
{
    schema.Field("label", &LifecycleLogger::label);
}

void LifecycleLogger::Awake()
{
    Report("Awake");
    // Set after the report, so the Awake line still carries the label from before, "Object" by
    // default.
    label = Name();
}

void LifecycleLogger::OnDestroy()
{
    ReportWithStack("OnDestroy");
    Log::Warning("A traced object was destroyed during play.");
}

void LifecycleLogger::Report(std::string_view message) const
{
    Log::Info("[{}] {} at {:.3f} s", label, message, Time::Now());
}

void LifecycleLogger::ReportWithStack(std::string_view message) const
{
    Report(message);
    // Built up as one text so that the whole stack is a single log message.
    std::string stack;
    for (const StackFrame& frame : CaptureStack())
        stack += "\n  " + ToString(frame);
    Log::Info("Called from:{}", stack);
}

}  // namespace cw
