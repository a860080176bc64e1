// Movement along train routes: each tick every train-route slot whose
// movement is armed is served. The train starts when its wait is over
// (the signal goes to stop, the element left behind gives it up), its head
// enters the route's elements one by one as their running times pass, the
// tail releases them behind it once the occupied length covers the train,
// an arrival is booked on the end station track, a departing train is
// handed to the first section of the line, and the slot is freed when the
// whole train has left the route. The step ProvadejJizdy is declared with
// the other steps (movement/kroky.h).
#pragma once

// Serves train-route slot i (1..60) for this tick.
void ProvadejJizduV(long slot);
