// Depth as the sun sees it.

#include "include/view"

#ifdef VERTEX
#include "include/instance"

void main()
{
    gl_Position = shadowProjection * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
