/*
 * Names the motor's enum values for the type system and reduces a ground report to its snapshot.
 */
#include "player/motor/motor_records.h"

#include "platform/scene/value_type.h"

namespace cw {

EnumDescription DescribeEnum(StepClimbMode)
{
    using enum StepClimbMode;
    return {"StepClimbMode", {{Off, "Off"}, {Standard, "Standard"}, {DepthProbe, "DepthProbe"}}};
}

EnumDescription DescribeEnum(BodyPushMode)
{
    using enum BodyPushMode;
    return {"BodyPushMode", {{Blocking, "Blocking"}, {PassThroughDynamic, "PassThroughDynamic"}, {Hooked, "Hooked"}}};
}

void GroundContactSnapshot::CopyFromReport(const GroundContactReport& report)
{
    *this = report;
}

}  // namespace cw
