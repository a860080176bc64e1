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

// The rules of the movement over train routes that the editions set
// otherwise.
struct TPravidlaJizd {
  bool pravidlaOblasti;            // the start speed of the area "05" and the section speed of "90"
  bool rychlostJenPredStartem;     // the speed follows the route ahead and the track's speed only until the start
  bool zpozdeniDleOdchylky;        // a departure onto a line records the delay also when it is 3 minutes off the plan
  bool casUvolneniUsekuPriStartu;  // a start from a line section gives the section the tail time as its release time
  bool prujezdPredavaRychlost;     // the route that brought the train hands its speed on and gives up its start track
  bool vlakZNavestidla;            // a departure finds its train at the start signal when the section has none
  bool prirazkaDlouhemuVlaku;      // a train longer than its first section takes longer in it
  bool drahaUsekuPoStovkach;       // a line section adds L x 100 of run length (1 for a section of 1 on a plain line)
  bool uvolneniAzZaDelkou;         // the tail is released only when the run length exceeds the train's (else reaches it)
  bool posudek;                    // the releases ask PosudPrvekPohybu
  bool zavinacZustava;             // the track left keeps its '@' and passes its run on (else the '@' is deleted)
  bool casUvolneniUsekuZa;         // the line section left behind loses its release time
  bool zrychleniKTrati;            // a train about to leave the station gathers speed toward the line's limit
  bool dvojiceKoleji;              // station tracks may have twins
};
// Serves train-route slot i (1..60) for this tick.
void ProvadejJizduV(long slot, const TPravidlaJizd& pravidla);
void ProvadejJizdyDle(const TPravidlaJizd& pravidla);
// The editions' step (jizdy_telvo.cpp).
void ProvadejJizdyTelvo();
