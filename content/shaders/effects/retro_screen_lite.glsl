// The retro monitor look in the picture's own colours.

#include "include/retro_screen"
