// The retro monitor look, seen through tinted glass.

#define TINTED
#include "include/retro_screen"
