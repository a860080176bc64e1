// The itinerary of a run: from column 44 its line holds one group of three
// bytes per station (the letter, the running minutes from the previous
// point and the dwell minutes, both as byte values). From it come the
// planned arrival and departure at every station, the dwell, the check of
// trains held without a route, the rating of grown delays and the carrying
// of a run over to its continuing number. A lower-case letter marks a
// station already passed; a letter counts only at the start of a group.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The rules of the itinerary that the editions set otherwise.
struct TPravidlaItinerare {
  bool prazdny22BezZastaveni;  // a train of the special range with a blank column 22 does not stop (else the
                               // blank keeps the stop)
  bool poPobytu;               // a held train's delay is updated also 2 minutes after its dwell on a track
                               // without flag 2 (else only on a track with it)
  bool jenNarust;              // that delay only grows (else it may also fall)
  bool poOdjezdu;              // the missing exit route costs only once the planned departure has come (else as
                               // soon as the train stands ready to leave)
  bool zapornaHlasena;         // a reported earliness is taken as it is when the delay's growth is rated (else
                               // as 0, and kept so)
  bool poznamkaNovehoRadku;    // a renumbered run takes the note of its new timetable line
};

// The planned time HHMM at the station (kind 1 arrival, 2 departure) from
// the time at the start of the itinerary; empty when the time has no
// planned times (its first character above '2') or the letter is absent.
// Two consecutive groups of one letter other than 'Z' are one long stop
// whose dwell is the second group's bytes as hundreds and units.
std::string SpoctiCasZItinerare(std::string_view cas, std::string_view itinerar, char pismeno, int druh);
// Position (1-based) of the last character above '@' in the text, 0 when
// none. In a compact itinerary that is the last stop's letter, as long as
// its minutes stay below 65.
long NajdiPosledniPismeno(std::string_view text);
// The run's planned arrival (1) or departure (2) at the station, "****"
// when it has none there; an untimed "Mn" is due now.
std::string UrciCasVeStanici(long vlak, char pismeno, int druh);
// The run's planned dwell at the station in minutes; 0 when it does not
// stop there or the stop is not counted.
uint16_t CtiKodZastavky(long vlak, char pismeno);
// The body both builds share and the editions' form (itinerar_telvo.cpp).
uint16_t CtiKodZastavkyDle(long vlak, char pismeno, const TPravidlaItinerare& pravidla);
uint16_t CtiKodZastavkyTelvo(long vlak, char pismeno);
// The least dwell on arrival for a planned dwell d.
uint16_t UrciDobuPobytu(uint16_t pobyt, char znak38, long vlak);
// Whether the run enters its itinerary at the station of the track.
bool OverItinerarVlaku(long vlak, long kolej);
// The check of station track k for a train held without a departure route:
// its delay grows while it stands past its departure, and a passing train
// held at its exit signal at stop costs points once per stop.
void KontrolujJizdniCestu(long kolej);
void KontrolujJizdniCestuDle(long kolej, const TPravidlaItinerare& pravidla);
void KontrolujJizdniCestuTelvo(long kolej);
// The line of the run continued under a new number: columns 1-43 from the
// new line where the mask says so, the rest of the old, then the new line's
// itinerary.
std::string SlucRadkyVlaku(std::string_view stary, std::string_view novy);
// Carries the run over to the number in columns 39-43 of the working copy
// (its columns 1-43): the grown delay is rated, the new number's own line is
// merged in when the timetable has one that starts inside the area, and the
// points lost so far go with the run.
void PrecislujVlak(std::string& pracovni, long vlak);
// Rates the delay of d minutes against the last reported one: every minute
// it grew by beyond the first costs the class's delay penalty.
void VyhodnotZpozdeni(long vlak, int32_t zpozdeni);
// The bodies both builds share and the editions' forms (itinerar_telvo.cpp).
void VyhodnotZpozdeniDle(long vlak, int32_t zpozdeni, const TPravidlaItinerare& pravidla);
void PrecislujVlakDle(std::string& pracovni, long vlak, const TPravidlaItinerare& pravidla);
void VyhodnotZpozdeniTelvo(long vlak, int32_t zpozdeni);
void PrecislujVlakTelvo(std::string& pracovni, long vlak);
// The line with the letters of the groups (of `krok` characters from column
// 44) before the station's group turned to lower case (passed).
std::string OznacProjeteStanice(std::string_view radek, char pismeno, int krok);
// For a timetable line whose station comes twice: the group letters before
// its second occurrence lower-cased; any other line unchanged.
std::string NajdiStaniciVItinerari(std::string_view radek, char pismeno);
// Rewrites the run's line with the stations before the letter passed.
void AktualizujRadekVlaku(long vlak, char pismeno, int krok);
// Once a simulated minute: trains held on station tracks past their planned
// departure become late minute by minute.
void AktualizujOdjezdy();
