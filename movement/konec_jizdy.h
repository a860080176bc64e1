// Arrival at the end station: a train standing on a track of the station
// where its run through the area ends (column 17) is closed there: its
// delay rated and points settled, renumbered to its continuing number,
// reversed, its detached engine or a finished shunting move left on the
// track as standing sets, its category changed where the line asks for it,
// and the board brought up to date.
#pragma once

// Closes the run of the train on station track k at its end station.
void ZpracujPrijezd(long kolej);
// What the builds do differently there.
struct PravidlaPrijezdu {
  bool smazVykricnik;    // a '!' in column 11 goes when column 37 turns the train against column 23
  bool navaznyVeStanici; // the continuing train is looked for at this station (or a nearby one), not anywhere
  bool uvolniDruhyBeh;   // a shunting run left here as a set also clears the track's second run word
};
void ZpracujPrijezdDle(long kolej, const PravidlaPrijezdu& pravidla);
// The editions' form (konec_jizdy_telvo.cpp).
void ZpracujPrijezdTelvo(long kolej);
