// Element menus in the header strip (x 74..181, y 0..77).
//
// A right click (with Alt on a turnout, Ctrl or the middle button on a
// station-track window) opens the menu of one element: a title naming it
// and ten command boxes in two columns of five. The hover step moves the
// highlight with the cursor; a left click carries out the highlighted item
// through the action of the open menu, which closes it.
//
// Menu codes are kind x 1000 + object: 1 main signal, 2 shunting signal, 3
// point machine, 4 station (the letter's code, 'A' = 65), 5 line-track
// marker, 6 and 9 station-track window, 7 run on a line track, 8 level
// crossing, 10 auxiliary post. The label rows: 1 signals, 2 turnout, 3
// station, 4 line track, 5 and 8 the two station-track menus, 6 speed of a
// line train, 7 crossing, 9 post.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/pole.h"
#include "core/retezec.h"

// Label rows and items.
inline constexpr long kRadkuMenu = 9;
inline constexpr long kPolozekMenu = 10;
using TRadekMenu = PevnePole<ShortString<8>, 1, kPolozekMenu>;
using TPopiskyMenu = PevnePole<TRadekMenu, 1, kRadkuMenu>;

// A blank label: seven blanks.
inline constexpr std::string_view kPrazdnaPolozka = "       ";

// The label table as the program of the active build starts: its initial
// labels, with the two speed items that have no action (6, 6) and (6, 7)
// blanked. The program sets it anew once it has chosen its build.
TPopiskyMenu VychoziPopiskyMenu();

// Opens the menu of the element code (otevrit true): clears the popup list,
// puts the cursor on the menu, draws the frame, prepares the labels that
// follow the element's state, opens the detail view of a signal or crossing
// and writes the title. Closes the open menu (otevrit false, the code is
// ignored): clears the area and puts the cursor back where it stood before
// the menu opened. OtevreneMenu is left to the caller.
void OtevriMenuPrvku(uint16_t kod, bool otevrit);
// Closes the open menu and clears OtevreneMenu, as the menu actions do.
void ZavriMenu();
// Draws the ten boxes of a label row with the highlight of VybranaPolozka
// (the second argument is not used) and the row's labels; the turnout row
// offers only the throw that changes the position.
void KresliMenu(uint8_t radek, uint8_t polozka);
// Blanks the labels of the commands that need the title picture.
void SmazDynamickePolozky();
// The highlight follows the cursor at panel point (x, y): rows of 11
// pixels from y 18, the right column from x 131; nothing at y 87 or below
// or for an item outside 1..10.
void ZvyrazniPolozkuMenu(int x, int y);

// Parts that the editions' forms share.
// Opening and closing as OtevriMenuPrvku, with the kind-specific preparation
// given: it sets CisloMenu and the labels, draws the items and returns the
// title ("" when the code names nothing of the area).
void OtevriMenuDle(uint16_t kod, bool otevrit, std::string (*priprava)(uint16_t druh, uint16_t index));
// The shared preparation of every kind.
std::string PripravMenuPrvku(uint16_t druh, uint16_t index);
// The station menu's steps up to its EOV label: the items drawn when the
// station has a box, the station that serves it followed ('@' link), the
// list file's label and the EOV label. The letter of the station whose
// labels were set.
char PripravMenuStanice(char pismeno);
// The items of that station drawn again when it has a box; its name.
std::string DokonciMenuStanice(char pismeno);
// The line-track menu of marker n, the end of a possession written by
// `konecVyluky` on the message line.
std::string PripravMenuTrate(long n, std::string (*konecVyluky)(long trat));
// The shared label table (row 8 item 6 "PŘÍP.OD").
TPopiskyMenu SdilenePopiskyMenu();

// The editions' forms (panel/menu_telvo.cpp): the station menu never offers
// "ASC" (its item 5 keeps its label), a line in possession writes its end
// as FormatujCasTrate gives it ("7.35"), and the label table has no
// "PŘÍP.OD": row 8 item 6 is blank.
void OtevriMenuPrvkuTelvo(uint16_t kod, bool otevrit);
TPopiskyMenu VychoziPopiskyMenuTelvo();
