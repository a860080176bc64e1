// Build profiles: what is constant per program (area code, titles, version,
// capacities, timer interval, rule switches). Each program selects its
// profile in its main block; shared procedures read their capacities and
// switches from the active profile.
//
// The whole difference of a build is found from here, in three places:
// - a value that belongs to the build is a property of this profile (the
//   blocks below, each field named by what it changes);
// - a value that belongs to the area is a field of the area's row,
//   TPravidlaOblasti in core/oblast.h, filled in core/oblast.cpp;
// - a step that an edition does its own way: the shared procedure hands over
//   in its first statement (`if (Profil().edice) return ...Telvo(...)`) to
//   the edition's form in the *_telvo.cpp file beside it; where a family of
//   procedures differs in a few rules rather than whole steps, those rules
//   are a TPravidla* record declared in the family's header (grep
//   "struct TPravidla"), filled once for the universal program in the shared
//   file and once for the editions in its *_telvo.cpp file. The record
//   layouts of saved situations are chosen per build in
//   core/rozlozeni_tabulky.cpp (TSadaRozlozeni).
// No shared body tests the build midway.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

enum class Sestaveni { Dorvik, Telvo9, Telvo3U, Telvo3N };

struct ProfilSestaveni {
  Sestaveni sestaveni;
  const char* program;         // deliverable name
  const char* titulek;         // application title
  const char* nazevVDeniku;    // program name in the diary banners
  const char* verze;           // version text, "V. 1.09"
  const char* kodOblasti;      // the built-in area of an edition, "" for the universal program
  unsigned intervalTiku;       // interval of the tick timer in ms
  bool edice;                  // an area edition

  // Record sizes of the build: they decide the byte layouts of the area
  // records in saved situations (core/rozlozeni.h).
  unsigned kapacitaCesty;         // characters of a route string: 170, 160, 100
  unsigned cestVPrikazu;          // route strings in a queued command (and route candidates): 5, 4, 4
  unsigned kapacitaCestyPrikazu;  // characters of each of those strings: 170, 200, 100
  bool maKolejDp;                 // the station track has its twin-track ("dp") word
  bool maPoznamkuVlaku;           // the run record ends with its note text
  unsigned horniIndexVlakuDne;    // the day's train list holds indices 0..this: 2000, 1000

  // Texts of the build, the blanks inside and after the names included.
  const char* predponaTitulku;    // the window title before the clock text
  const char* titulekNapovedy;    // the help window
  const char* titulekSeznamu;     // the train-list window, before the station's name
  const char* nadpisKontroly;     // the banner of the data-file check
  const char* cisliceVerze;       // characters 4, 6 and 7 of the version: the saved situations' extension

  // An edition's expected sums of the six files of its data-file check
  // (timetable, topology, title picture, start situations, run schedule,
  // wide screen layout), made by the build from the edition's sample area
  // in data/ (0 for a file that is not there, and for the start situations
  // and run schedule of an area whose check does not compare them: 3U and
  // 3N). The universal program reads
  // the sums of its areas from sysvars.txt instead.
  std::array<int32_t, 6> soucty;

  // The settings panel as the build designs it: its title, the first item of
  // the route-check box, and whether the start time, speed, frequency,
  // turnouts and crossing limit can be typed (else only the arrows work).
  const char* titulekNastaveni;
  const char* zakladniKontrolaCest;
  bool cislaSPsanim;

  // Pixels right of a station box's x within which a right click opens its
  // command queue (strictly less).
  int sirkaBoxuStanice;

  // A run continued from a saved situation puts "SIMULOVANÝ DEN V TÝDNU: "
  // and the weekday on the message line; the editions start it silently.
  bool hlasiDenPoNacteni;

  // --- The topology load ---
  // A station track whose main signal stands at a piece of piece flag 0x2
  // gets its time mark at load (core/topologie_kroky.h).
  bool znackaKolejeUDilu;
  // The line sections (record numbers) that the first argument "jen2tu"
  // moves off the panel, with the background lines that draw them; empty
  // where the build has no such option.
  std::span<const uint8_t> skryteUsekyJen2tu;

  // --- What a shared procedure reads where the builds differ by one value
  // rather than by a step of their own ---
  // The train routes of a queued command are checked against the timetable
  // when the settings ask for it (interlocking/kontrola_gvd.cpp); the
  // editions never check them.
  bool kontrolujeCestyDleGVD;
  // The penalty for endangered boarding sounds as the other penalties of an
  // arrival do (movement/prijezd.cpp); the universal program gives it
  // silently.
  bool ozvuciOhrozenyNastup;
  // The autosave ring lies in a folder named by the area inside the folder
  // of the saved situations (timetable/situace.cpp), else beside the slots.
  bool autosaveVeSlozceOblasti;
  // The build has the timetable-graph window (lifecycle/program.cpp).
  bool maOknoGVD;
  // The start places no extra on a station's last free track
  // (timetable/rozmisteni.cpp): the editions' lines are single track, and a
  // station whose every track is held has no room for a train that comes
  // the other way. The universal program keeps only the tracks that timed
  // trains coming soon need.
  bool mimoradnyNechaPosledniKolej;
};

extern const ProfilSestaveni kProfilDorvik;
extern const ProfilSestaveni kProfilTelvo9;
extern const ProfilSestaveni kProfilTelvo3U;
extern const ProfilSestaveni kProfilTelvo3N;

// The active profile; Dorvik until a program selects another.
const ProfilSestaveni& Profil();
void NastavProfil(const ProfilSestaveni& p);
