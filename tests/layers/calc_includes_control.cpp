// A calculation library that reaches for the program's own controls: must not build.
#include "common/ui/fields.h"
