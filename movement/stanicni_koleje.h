// Station tracks each second and each tick: the arrival of a train that
// fills its track is recorded (shortened, moved to the twin track, judged,
// its waiting starts re-armed) and the route lock of the track's piece
// released some time later; the window of a train due to depart counts its
// last three minutes down in colours and marks it departing ('T').
#pragma once

// The editions' form of the once-a-second check (stanicni_koleje_telvo.cpp),
// and the check with its switch: a reversing train is moved to the coupled
// track without asking its signals, both windows are redrawn, and the route
// lock is let go after the dwell and 200 s more.
void KontrolujVlakyVeStanicichDle(bool edice);
void KontrolujVlakyVeStanicichTelvo();
// The departure countdown of the train on station track k.
void AktualizujVlakNaKoleji(long kolej);
