// Steps of the operator input not yet built: they do nothing.
#include "ui/kroky.h"

