// What the supervision of trains at signals offers the movement: the delay
// recorded as a train departs, and whether a piece belongs to a set route.
#pragma once

#include <cstdint>

// Records run r's delay at station L from its planned departure there (the
// current time when it has none): the delay reported so far takes the same
// value the first time, and never stays below 0. Only for runs whose
// planned time (columns 7-10) is a time of day ("2400" at most).
void ZaznamenejZpozdeni(long vlak, char pismeno);
// Track piece k carries a route bit (0x3000).
bool JePrvekVCeste(long dil);
// False only when run r dwells at halts (column 15 'z') and line section s
// carries stop mark 0x01; true otherwise and for run 0.
bool JeUsekBezZastaveni(long usek, long vlak);

// The rules of the approach supervision (HlidejPriblizeniKNavestidlum)
// that the editions set otherwise.
struct TPravidlaPriblizeni {
  bool zastavkyBezOhlaseni;   // no notice, penalty or sound for a train that stops in the section
  bool dohledDrziVlak;        // a line without supervision (flag 0x40) still holds a train at a signal at stop
  bool delkaPredchozihoUseku; // the approach warning needs a section of some length before
  bool vystrahaZa60s;         // the warning a minute before a timed approach's signal
  bool pravidlaOblasti;       // no approach warnings in the area "07"
};
void HlidejPriblizeniKNavestidlumDle(const TPravidlaPriblizeni& pravidla);
// The editions' form (priblizeni_telvo.cpp).
void HlidejPriblizeniKNavestidlumTelvo();
