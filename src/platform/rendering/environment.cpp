/*
 * Lists the atmosphere's values in the schema under fixed names, and decides which atmosphere is
 * in force at the moment.
 */
#include "platform/rendering/environment.h"

#include "platform/scene/schema.h"

namespace cw {
namespace {

RunStatic<Atmosphere> defaultAtmosphere;

}  // namespace

void Environment::Describe(Schema<Environment>& schema)
{
    schema.Field("ambientSky", &Environment::ambientSky);
    schema.Field("ambientEquator", &Environment::ambientEquator);
    schema.Field("ambientGround", &Environment::ambientGround);
    schema.Field("ambientIntensity", &Environment::ambientIntensity);
    schema.Field("nightGlow", &Environment::nightGlow);
    schema.Field("zenith", &Environment::zenith);
    schema.Field("horizon", &Environment::horizon);
    schema.Field("nightZenith", &Environment::nightZenith);
    schema.Field("nightHorizon", &Environment::nightHorizon);
    schema.Field("fogStart", &Environment::fogStart);
    schema.Field("fogEnd", &Environment::fogEnd);
    schema.Field("fogDensity", &Environment::fogDensity);
    schema.Field("shadowDistance", &Environment::shadowDistance);
    schema.Action("SetDaylight", &Environment::SetDaylight);
}

Atmosphere& Environment::Current()
{
    // When several are active, the one at the back of the list wins. With none, callers get the
    // shared default itself, not a copy, so what one caller changes the next one sees.
    return AllActive().empty() ? *defaultAtmosphere : *AllActive().back();
}

}  // namespace cw
