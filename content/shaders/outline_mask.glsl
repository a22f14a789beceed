// Marks an object's own pixels in the stencil buffer, so that its outline is drawn only around it.

#include "include/view"

#ifdef VERTEX
#include "include/instance"

void main()
{
    gl_Position = viewProjection * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
