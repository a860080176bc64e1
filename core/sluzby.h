// Small services that every layer calls: the font files of the run, the
// file-existence test, the PC wall clock, message pumping and the cursor.
#pragma once

#include <string>
#include <string_view>

// The four font files of the run, in the order they are installed.
inline constexpr const char* kFontyBehu[4] = {"spec8.fon", "spec5.fon", "vga850.fon", "8514fix.fon"};
// Installs the four font files of the run, in order.
void InstalujFonty();
// Installs one font file; when it cannot be added, paints the main window's
// background dark green and waits a second (the program goes on), and the
// first time says on standard error which faces could not be read.
void InstalujFont(std::string_view nazev);
// The faces that could not be read, one line each, naming the face, the
// file tried and the Debian package that installs it: on standard error
// (once in the life of the program) or into the open diary.
void OhlasChybyFontu();
void ZapisChybyFontuDoDeniku();
// Adds one font; returns the number of fonts added.
int PridejFont(std::string_view cesta);
// Removes one font file of the run.
void OdinstalujFont(std::string_view nazev);
// The editions' forms (core/sluzby_telvo.cpp): a face that cannot be read
// paints nothing and waits for nothing; it is named on standard error once
// and in every diary as "Nezaveden font " and the file tried. Removing lets
// no messages run.
void InstalujFontTelvo(std::string_view nazev);
void ZapisChybyFontuDoDenikuTelvo();
void OdinstalujFontTelvo(std::string_view nazev);
// True when a file or folder of that name exists; lets pending messages run.
bool ExistujeSoubor(std::string_view cesta);
// A file of the system's name ("DATA__00\TOPO00.DAT") as the line on
// standard error names it: as it stands in the program folder, its existing
// names in their real case and '/' between them. The diary and the screen
// keep the system's own spelling.
std::string SouborNaDisku(std::string_view cesta);
// Reads the PC wall clock into CasPC.
void CtiHodinyPC();
// Lets the window process its pending messages (three passes).
void ZpracujZpravy();
// Moves the mouse cursor to the panel point (x, y).
void NastavPoziciMysi(int x, int y);
