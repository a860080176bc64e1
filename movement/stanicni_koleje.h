// Station tracks each second and each tick: the arrival of a train that
// fills its track is recorded (shortened, moved to the twin track, judged,
// its waiting starts re-armed) and the route lock of the track's piece
// released some time later; the window of a train due to depart counts its
// last three minutes down in colours and marks it departing ('T').
#pragma once

// The departure countdown of the train on station track k.
void AktualizujVlakNaKoleji(long kolej);
// With `odjezdMazeKonec`, the departure minute also blanks column 17 when
// it names the track's station.
void AktualizujVlakNaKolejiDle(long kolej, bool odjezdMazeKonec);
// The editions' form (stanicni_koleje_telvo.cpp): column 17 stays.
void AktualizujVlakNaKolejiTelvo(long kolej);
