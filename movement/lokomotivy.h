// The traction of a train standing on a station track changed by the
// operator: an engine uncoupled from the head (it stays on the track as an
// engine marker "*=" + five characters in the label), an engine standing at
// the head coupled to the train, and the banking engine at the rear taken
// off where its work ends. Refusals and results go to the message log.
#pragma once

#include <cstdint>

// "ODVĚS": one engine leaves the train on station track `kolej`. `hlasit`
// writes the refusals that a caller may want silent; `ponechatCislo` gives
// the engine the train's number instead of "OPER." and lets a train lose its
// only engine; `obratit` puts the engine on the other side of the number.
void OdvesVozy(long kolej, bool hlasit, bool ponechatCislo, bool obratit);
// "PŘIVĚS": the engine whose marker stands directly at the head of the
// train is to be coupled; the station-track supervision completes it.
void PrivesLokomotivu(long kolej);
// "ODV.PK": the banking engine of the train on the track is taken off when
// the train may drop it here (column 22 '0'), no departure route is set
// and the train has settled. `rezim` (0 menu, 1 key) changes nothing.
void OdvesPostrk(long kolej, int rezim);
// The rules of taking the banking engine off that the editions set
// otherwise.
struct TPravidlaPostrku {
  bool cekaniNaKazdyZnak;  // any column 22 other than '0' tells the train to wait for the message (else a
                           // blank is refused, '1' is told to wait and any other character is ignored)
};
// The editions' form (movement/lokomotivy_telvo.cpp) and the body both
// share.
void OdvesPostrkTelvo(long kolej, int rezim);
void OdvesPostrkDle(long kolej, const TPravidlaPostrku& pravidla);
// Main signal i shows proceed for a train (colour 10).
bool JeNavestidloNaVolno(long navestidlo);
