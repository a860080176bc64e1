// Station tracks each second and each tick: the arrival of a train that
// fills its track is recorded (shortened, moved to the twin track, judged,
// its waiting starts re-armed) and the route lock of the track's piece
// released some time later; the window of a train due to depart counts its
// last three minutes down in colours and marks it departing ('T').
#pragma once

// The rules of the station tracks that the editions set otherwise.
struct TPravidlaStanicnichKoleji {
  bool presunDleNavestidel;  // a reversing train moves to the coupled track only while its track's signals
                             // hold no route
  bool prekresliObeOkna;     // a moved train's old window is redrawn as well as the new one
  bool uvolneniPoPobytu;     // the route lock is let go after the dwell and 200 s more (else 25 s after the
                             // arrival and a second more for each 10 m of the piece)
  bool delkaNejmeneNula;     // the occupied length lowered then stops at 0
  bool odjezdMazeKonec;      // the departure minute blanks column 17 when it names the track's station
};
// The once-a-second check: the editions' form (stanicni_koleje_telvo.cpp)
// and the body both share.
void KontrolujVlakyVeStanicichDle(const TPravidlaStanicnichKoleji& pravidla);
void KontrolujVlakyVeStanicichTelvo();
// The departure countdown of the train on station track k; the body both
// share and the editions' form.
void AktualizujVlakNaKoleji(long kolej);
void AktualizujVlakNaKolejiDle(long kolej, const TPravidlaStanicnichKoleji& pravidla);
void AktualizujVlakNaKolejiTelvo(long kolej);
