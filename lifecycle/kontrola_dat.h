// The data check of the start-up on its own screen: each data file of the
// area against its expected sum (core/kontrola.h), shown line by line.
#pragma once

#include <cstdint>
#include <string>

// The whole check with its start screen; ok := 1 when every required file
// passed. A failure ends the program with a non-zero status and one line on
// standard error naming the files that failed, and why where a file could
// not be read; without sums to compare with, it names sysvars.txt and why.
void ZkontrolujDatoveSoubory(uint8_t& ok);

// The pauses of the check screen (Cekej counts; those marked scaled last
// Cekej(n × KontrolaProbiha), so the space bar shortens them).
struct TPauzyKontroly {
  int uvod;       // scaled: between the black and the blue screen
  int nadpis;     // scaled: while the banner stands
  int seznam;     // after "KONTROLA DATOVÝCH SOUBORŮ"
  int soubor;     // scaled: after a file's name
  int vPoradku;   // scaled: after "V POŘÁDKU"
  int chyba;      // after "CHYBA !"
};

// The screen and the file loop with these pauses, the expected sums already
// read: files 1 to 6 but the title picture (3, checked first) and the start
// situations and run schedule beyond PocetKontrolovanychSouboru; the wide
// layout (6) failing only switches the wide layout off. `bezSouctu` says why
// there were no sums to compare with ("" when there were): a failure's line
// on standard error names it in place of the files whose sums differ.
void ProvedKontroluDat(uint8_t& ok, const TPauzyKontroly& pauzy, const std::string& bezSouctu = "");
