// Steps of the train movement not yet built: they do nothing.
#include "movement/kroky.h"
