/*
 * Prepares, draws and closes the menu of one element in the header. OtevriMenuDle draws the frame,
 * splits the code into kind and index and calls the given preparation, which sets CisloMenu,
 * rewrites the labels that follow the element's state, draws the items and returns the title. The
 * labels live in the shared table PopiskyMenu and outlast the menu, so a label that a preparation
 * leaves unset shows its previous text. KresliMenu reads that table, and ZvyrazniPolozkuMenu
 * redraws the row in CisloMenu, which must therefore match the open menu.
 */
#include "panel/menu.h"

#include <string>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sluzby.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/velikosti.h"
#include "edition/profil.h"
#include "interlocking/souhlasy.h"
#include "movement/vlaky.h"
#include "panel/detail.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "platform/files.h"

namespace {

// The menu area of the header and the frame inside it.
constexpr int kMenuX1 = 74, kMenuX2 = 181, kMenuY2 = 77;

void NastavPopisek(int radek, int polozka, std::string_view text) { PopiskyMenu[radek][polozka] = text; }

// The short name of the station whose letter begins a name; "" when the
// letter names no station of the area.
std::string NazevStaniceJmena(std::string_view jmeno) {
  // An unknown letter gives an empty name, not a failure, so the titles built from it just lack
  // that part.
  const TStanice* st = StaniceDlePismene(Znak(jmeno, 1));
  return st ? st->Nazev.str() : std::string();
}

std::string TitulekOkna(long kolej) {
  // The first character selects the station and the next five at most are the track: a name "A12"
  // gives the station's name, a blank and "12K".
  const std::string jmeno = StanicniKoleje[kolej].Jmeno.str();
  return NazevStaniceJmena(jmeno) + " " + Kopiruj(jmeno, 2, 5) + "K";
}

// Main signal: the station and the signal's name; its automatic working
// and whether it may start a route onto an occupied track.
std::string PripravHlavniNavestidlo(long i) {
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  CisloMenu = 1;
  ZobrazDetailNavestidla(i);
  VybraneNavestidlo = uint16_t(i);
  DetailPrejezduId = 0;
  // Bit 0x8000 is the one that KresliNavestidlo shows as a hollow triangle. In these labels '<'
  // marks a state that is on and '>' one that is off.
  NastavPopisek(1, 4, (n.Priznaky & 0x8000) ? "  AS < " : "  AS > ");
  NastavPopisek(1, 8, (n.Priznaky2 & 0x08) ? " VCRP  " : kPrazdnaPolozka);
  KresliMenu(1, VybranaPolozka);
  return NazevStaniceJmena(n.Jmeno.view()) + " " + Kopiruj(n.Jmeno.view(), 2, 255);
}

std::string PripravSeradovaciNavestidlo(long i) {
  const TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  CisloMenu = 1;
  // The offset keeps both signal kinds apart in one variable: shunting signal 7 is stored as 1007,
  // main signal 7 as 7.
  VybraneNavestidlo = uint16_t(i + 1000);
  ZobrazDetailSeradovaciho(i);
  // Row 1 is shared with the main signals, so both items must be blanked or the labels of the last
  // main signal would stay.
  NastavPopisek(1, 4, kPrazdnaPolozka);
  NastavPopisek(1, 8, kPrazdnaPolozka);
  KresliMenu(1, VybranaPolozka);
  return NazevStaniceJmena(n.Jmeno.view()) + " " + Kopiruj(n.Jmeno.view(), 2, 5);
}

// Station: the shared steps, then its automatic working.
std::string PripravStanici(char pismeno) {
  // The letter may come back as that of the serving station; the flags, the label and the title
  // below all belong to that one.
  pismeno = PripravMenuStanice(pismeno);
  const TStanice* st = StaniceDlePismene(pismeno);
  if (AutomatikaStanice[pismeno] == 1)
    NastavPopisek(3, 5, (st->Priznaky & 0x02) ? " ASC < " : " ASC > ");
  else
    NastavPopisek(3, 5, kPrazdnaPolozka);
  return DokonciMenuStanice(pismeno);
}

// The end of a line's possession as hours and minutes with a colon.
std::string KonecVylukySDvojteckou(long trat) {
  std::string konec = FormatujCasTrate(trat);
  // Turns "7.35" into "7:35".
  NastavZnak(konec, Pozice(".", konec), ':');
  return konec;
}

std::string PripravOknoKoleje(long i) {
  const TStanicniKolej& k = StanicniKoleje[i];
  CisloMenu = 5;
  const uint16_t e = DejPrvekKoleje(i);
  if (e > 0) {
    NastavPopisek(5, 3, (k.Priznaky & 0x80) ? kPrazdnaPolozka : "  POB. ");
    const bool vyluka = (ZaznamNeboNula(KolejoveDily, e).Priznaky & 0x0800) != 0;
    // With setting 1 the item appears only while the possession is on; with 2 it appears in both
    // states. For other values neither line runs and item 5 keeps its label, blank in the starting
    // table.
    if (Nastaveni[NastVylukyStanicnich] == 1) NastavPopisek(5, 5, vyluka ? "  VÝL <" : kPrazdnaPolozka);
    if (Nastaveni[NastVylukyStanicnich] == 2) NastavPopisek(5, 5, vyluka ? "  VÝL <" : "  VÝL >");
  }
  KresliMenu(5, VybranaPolozka);
  return TitulekOkna(i);
}

// A run on a line track: the item of its speed percentage is highlighted.
std::string PripravVlakNaTrati(long r) {
  const TVlak& v = Vlaky[r];
  CisloMenu = 6;
  // Maps the percentage to its item in row 6: 100 gives 1, 80 gives 2, 20 gives 5; the division
  // drops the remainder, so 70 gives 3. This replaces the 1 that OtevriMenuDle set before the
  // preparation.
  VybranaPolozka = uint8_t(6 - v.ProcentoRychlosti / 20);
  // Kept apart from the highlight, so KresliMenu still marks the speed in force when the cursor
  // moves on.
  PolozkaRychlosti = VybranaPolozka;
  KresliMenu(6, VybranaPolozka);
  return OrizniMezery(Kopiruj(v.RadekVlaku.view(), 1, 5));
}

// Level crossing: its letter and its position in kilometres.
std::string PripravPrejezd(long i) {
  CisloMenu = 7;
  std::string poloha = OrizniMezery(Kopiruj(Prejezdy[i].Jmeno.view(), 2, 255));
  // The comma goes before the last three characters: "12345" becomes "12,345".
  Vloz(",", poloha, long(poloha.size()) - 2);
  KresliMenu(7, VybranaPolozka);
  DetailPrejezduId = uint16_t(i);
  ZobrazDetailPrejezdu(i);
  // Crossing 1 is 'A', crossing 3 is 'C'.
  return std::string(1, char(64 + i)) + " " + poloha;
}

// The second menu of a station-track window: the direction check of a run
// standing there may still be cancelled.
std::string PripravDalsiOknoKoleje(long i) {
  CisloMenu = 8;
  // Blanked first, so that an empty track, an invalid run or a '!' in character 11 of the run's
  // row leaves no offer from an earlier menu.
  NastavPopisek(8, 3, kPrazdnaPolozka);
  const uint16_t vlak = StanicniKoleje[i].Vlak;
  if (vlak != 0 && Vlaky.Platny(vlak) && Znak(Vlaky[vlak].RadekVlaku.view(), 11) != '!')
    NastavPopisek(8, 3, " ODKLON");
  KresliMenu(8, VybranaPolozka);
  return TitulekOkna(i);
}

std::string PripravStavedlo(long i) {
  const TStavedlo& s = Stavedla[i];
  CisloMenu = 9;
  NastavPopisek(9, 1, (s.Priznaky & 0x01) ? "  PST <" : "  PST >");
  NastavPopisek(9, 3, (s.Priznaky & 0x04) ? "VÝZVA <" : "VÝZVA >");
  KresliMenu(9, VybranaPolozka);
  return "PSt " + Kopiruj(s.Jmeno.view(), 2, 5);
}

}  // namespace

std::string PripravMenuPrvku(uint16_t druh, uint16_t index) {
  // Each index is checked before its record is read. One that fails gives an empty title and
  // leaves CisloMenu and the labels untouched.
  switch (druh) {
    case 1:
      return HlavniNavestidla.Platny(index) ? PripravHlavniNavestidlo(index) : "";
    case 2:
      return SeradovaciNavestidla.Platny(index) ? PripravSeradovaciNavestidlo(index) : "";
    case 3:
      if (!Prestavniky.Platny(index)) return "";
      // No label is set here: KresliMenu finds the turnout's position itself through PrvekMenu,
      // which OtevriMenuDle stores before calling the preparation.
      CisloMenu = 2;
      KresliMenu(2, VybranaPolozka);
      return "V" + Kopiruj(Prestavniky[index].Jmeno.view(), 2, 12);
    case 4:
      // The limit stops the cast from wrapping: index 321 would otherwise become 65 and open
      // station 'A'.
      return index <= 255 && StaniceDlePismene(char(index)) ? PripravStanici(char(index)) : "";
    case 5:
      return PripravMenuTrate(index, KonecVylukySDvojteckou);
    case 6:
      return StanicniKoleje.Platny(index) ? PripravOknoKoleje(index) : "";
    case 7:
      return Vlaky.Platny(index) ? PripravVlakNaTrati(index) : "";
    case 8:
      return Prejezdy.Platny(index) ? PripravPrejezd(index) : "";
    case 9:
      return StanicniKoleje.Platny(index) ? PripravDalsiOknoKoleje(index) : "";
    case 10:
      return Stavedla.Platny(index) ? PripravStavedlo(index) : "";
    default:
      return "";
  }
}

// Station: served by another station when its link text begins with '@';
// its list file and EOV mark. The items are drawn at once when the clicked
// station has a box.
char PripravMenuStanice(char pismeno) {
  // The result is used unchecked, so the caller must pass a letter that names a station.
  const TStanice* st = StaniceDlePismene(pismeno);
  CisloMenu = 3;
  // This first drawing still shows the old labels of items 2, 3 and 5; DokonciMenuStanice has to
  // follow once they are set.
  if (st->Hranice >= 0) KresliMenu(3, VybranaPolozka);
  // Only a letter that names a station of the area is followed.
  if (Znak(st->Spojeni.view(), 1) == '@' && StaniceDlePismene(Znak(st->Spojeni.view(), 2))) {
    pismeno = Znak(st->Spojeni.view(), 2);
    // Only one link is followed; a '@' in the serving station's own text has no effect.
    st = StaniceDlePismene(pismeno);
  }
  SouborSeznamuVlaku = AdresarDat + "seznam" + KodOblasti + pismeno + ".txt";
  plat::File seznam;
  // Opening is only a test whether the list can be read; no content is taken and the file is
  // closed again.
  const bool lzeCist = seznam.Open(SouborSeznamuVlaku, plat::File::Mode::Read, kNejvetsiTextovySoubor);
  NastavPopisek(3, 3, lzeCist ? " SEZNAM" : kPrazdnaPolozka);
  seznam.Close();
  NastavPopisek(3, 2, (st->Priznaky & 0x01) ? " EOV < " : " EOV > ");
  return pismeno;
}

std::string DokonciMenuStanice(char pismeno) {
  const TStanice* st = StaniceDlePismene(pismeno);
  if (st->Hranice >= 0) KresliMenu(3, VybranaPolozka);
  return st->Nazev.str();
}

// Line-track marker: direction, possession and the consent commands; the
// message line names the possession or the trains on the line in running
// order.
std::string PripravMenuTrate(long n, std::string (*konecVyluky)(long trat)) {
  // The marker number is not the track's index; everything below works with the track found, and
  // an unknown marker changes nothing.
  const long t = NajdiTratovouKolej(n);
  if (!TratoveKoleje.Platny(t)) return "";
  const TTratovaKolej& k = TratoveKoleje[t];
  CisloMenu = 4;
  const bool smer = (k.Stav & 0x01) != 0;
  // Bit 0x0100 mirrors the arrow: with the direction bit set it points right when the flag is
  // clear and left when it is set.
  NastavPopisek(4, 1, ((k.Priznaky & 0x0100) != 0) != smer ? "   ->  " : "   <-  ");
  const uint8_t vyluky = Nastaveni[NastVylukyTratovych];
  // Setting 2 offers the possession on every line, 1 only where none of the bits 0x3E is set,
  // other values nowhere.
  if (vyluky == 2 || (vyluky == 1 && (k.Priznaky & 0x3E) == 0))
    NastavPopisek(4, 3, std::string("  VÝL ") + ((k.Stav & 0x20) ? '<' : '>'));
  else
    NastavPopisek(4, 3, kPrazdnaPolozka);
  const long h = NajdiPosledniSouhlasTrate(t);
  if ((k.Priznaky & 0x18) && h > 0 && (ZaznamNeboNula(Souhlasy, h).Priznaky & 0x03) == 0)
    NastavPopisek(4, 4, "  NULN ");
  else
    NastavPopisek(4, 4, kPrazdnaPolozka);
  // Item 4 serves two commands. This one needs 0x18 clear and "NULN" needs one of those bits set,
  // so it can only replace the blank.
  if ((k.Priznaky & 0x06) && !(k.Priznaky & 0x18)) NastavPopisek(4, 4, (k.StavPohybu & 0x01) ? " ZAKN <" : " ZAKN >");
  KresliMenu(4, VybranaPolozka);

  const std::string_view pismena = k.Stanice.view();
  // Characters 1 and 3 are the station letters and character 2 tells parallel tracks apart; a
  // blank or missing one adds nothing to the title.
  std::string titulek = NazevStaniceJmena(Kopiruj(pismena, 1, 1)) + "-" + NazevStaniceJmena(Kopiruj(pismena, 3, 1));
  const char kolej = Znak(pismena, 2);
  if (kolej != ' ' && kolej != '\0') titulek += std::string(" ") + kolej;

  if (k.Stav & 0x20) {
    // With bit 0x04 the message has no end time and konecVyluky is not called.
    Hlaseni(titulek + ((k.Stav & 0x04) ? ": VÝLUKA " : ": VÝLUKA DO " + konecVyluky(t)), 3);
  } else {
    std::string vlaky;
    for (int16_t vlak : k.SlotyVlaku) {
      if (vlak <= 0) continue;
      const std::string cislo = SestavCisloVlaku(vlak) + " ";
      // The slots are read in one fixed order, so the direction decides the side: runs 11 and 12
      // give "11 12 " with the bit set, "12 11 " without.
      vlaky = smer ? vlaky + cislo : cislo + vlaky;
    }
    Hlaseni(titulek + ":" + vlaky, 3);
  }
  return titulek;
}

TPopiskyMenu VychoziPopiskyMenu() {
  if (Profil().edice) return VychoziPopiskyMenuTelvo();
  return SdilenePopiskyMenu();
}

TPopiskyMenu SdilenePopiskyMenu() {
  static constexpr std::string_view kRadky[kRadkuMenu][kPolozekMenu] = {
      {"  STŮJ ", "   RC  ", "   DN  ", "  AS   ", "", "", "", "", "", ""},
      {"  POL+ ", "  POL- ", "", "", "", "", "", "", "", ""},
      {"   RV  ", "  EOV  ", "", "", "", "", "", "", "", ""},
      {"   --  ", "", "  VÝL  ", "", " NOUZ. ", "", "", "", "", ""},
      {"  VLAK ", "  KOL. ", "  POB. ", "  ČÍS. ", "", "VLAK>PD", "PD>VLAK", "", "  ODVĚS", " PŘIVĚS"},
      // Items 6 and 7 ("  STOP ", "ROZJEZD") are blanked at program start.
      {" 100%  ", "  80%  ", "  60%  ", "  40%  ", "  20%  ", "", "", "", "", ""},
      {"", "   UZ  ", "  ZUZ  ", "", "", "", "", "", "", ""},
      {"ZKR.VL.", "LV>POS.", "", " ODV.PK", " SMĚR<>", "PŘÍP.OD", "", "", " ROZDĚL", "  SPOJ "},
      {"  PST  ", "", " VÝZVA ", "", "", "", "", "", "", ""},
  };
  TPopiskyMenu t;
  for (long r = 1; r <= kRadkuMenu; ++r)
    for (long i = 1; i <= kPolozekMenu; ++i) {
      const std::string_view text = kRadky[r - 1][i - 1];
      // The literal rows count from 0 and the table from 1; an empty entry becomes seven blanks.
      t[r][i] = text.empty() ? kPrazdnaPolozka : text;
    }
  return t;
}

// No preparation writes these four items, so the blanks last until the whole table is set anew;
// call this after that.
void SmazDynamickePolozky() {
  NastavPopisek(6, 6, kPrazdnaPolozka);
  NastavPopisek(6, 7, kPrazdnaPolozka);
  NastavPopisek(8, 9, kPrazdnaPolozka);
  NastavPopisek(8, 10, kPrazdnaPolozka);
}

void OtevriMenuPrvku(uint16_t kod, bool otevrit) {
  if (Profil().edice) return OtevriMenuPrvkuTelvo(kod, otevrit);
  OtevriMenuDle(kod, otevrit, PripravMenuPrvku);
}

void OtevriMenuDle(uint16_t kod, bool otevrit, std::string (*priprava)(uint16_t druh, uint16_t index)) {
  PodkladSeznamu(0);
  if (!otevrit) {
    Obdelnik(kMenuX1, -1, kMenuX2, kMenuY2, 0);
    NastavPoziciMysi(PoziceMysiPredMenu.X, PoziceMysiPredMenu.Y);
    // The caller must have stored the cursor position before opening, as both values are taken
    // from it here.
    PoziceKlidu = PoziceMysiPredMenu;
    PrvekMenu = 0;
    return;
  }
  // This point lies on item 1, since (20 - 7) / 11 is 1 and x is not above 130; it agrees with the
  // highlight set below.
  NastavPoziciMysi(121, 20);
  Obdelnik(kMenuX1, -1, kMenuX2, kMenuY2, 8);
  uint16_t druh = 0, index = 0;
  RozlozKod(kod, druh, index);
  // Both values must be set before the preparation runs, because its KresliMenu call reads them.
  VybranaPolozka = 1;
  PrvekMenu = kod;
  Obrys(76, 2, 178, 75, 0);
  Cara(78, 15, 176, 15, 1);
  // Fourteen characters at six pixels each span x 87 to 171, which stays inside the frame.
  const std::string titulek = Kopiruj(priprava(druh, index), 1, 14);
  const int delka = int(titulek.size());
  if (druh == 3)
    Text(129 - (5 * delka) / 2, 4, 0, titulek, "spec5");
  else
    Text(129 - 3 * delka, 5, 0, titulek, "spec8");
}

void ZavriMenu() {
  OtevriMenuPrvku(0, false);
  OtevreneMenu = 0;
}

void KresliMenu(uint8_t radek, uint8_t polozka) {
  (void)polozka;
  // Item 7 is column 1, row 2: x 128..177, y 29..39. Filling all ten boxes also wipes the old
  // texts, so the labels must be written afterwards.
  for (int i = 1; i <= kPolozekMenu; ++i) {
    const int c = i > 5 ? 1 : 0;
    const int r = i - 5 * c;
    Obdelnik(78 + 50 * c, 7 + 11 * r, 127 + 50 * c, 17 + 11 * r, i == VybranaPolozka ? 6 : 8);
  }
  if (radek < 1 || radek > kRadkuMenu) return;
  // The position of the turnout whose menu is open: only the throw that
  // changes something is offered (both while it moves).
  uint8_t poloha = 0;
  if (radek == 2) {
    uint16_t druh = 0, index = 0;
    RozlozKod(PrvekMenu, druh, index);
    if (druh == 3) poloha = ZaznamNeboNula(Prestavniky, index).Poloha & 0x03;
  }
  for (int i = 1; i <= kPolozekMenu; ++i) {
    // Position 1 hides "POL+" and 2 hides "POL-"; 0 and 3 leave both. Only the text is left out:
    // the box can still be highlighted.
    if (radek == 2 && (i > 2 || (i == 1 && poloha == 1) || (i == 2 && poloha == 2))) continue;
    const int c = i > 5 ? 1 : 0;
    const int r = i - 5 * c;
    const int barva = (radek == 6 && i == PolozkaRychlosti) ? 15 : 0;
    Text(83 + 50 * c, 8 + 11 * r, barva, PopiskyMenu[radek][i].view(), "spec8");
  }
}

void ZvyrazniPolozkuMenu(int x, int y) {
  if (y >= 87) return;
  // At x 140, y 40 this gives 33 / 11 = 3, plus 5 for the right column: item 8.
  const int polozka = (y - 7) / 11 + (x > 130 ? 5 : 0);
  // Leaving when the item is unchanged avoids a redraw for each small move of the cursor.
  if (polozka == VybranaPolozka || polozka < 1 || polozka > kPolozekMenu) return;
  VybranaPolozka = uint8_t(polozka);
  KresliMenu(CisloMenu, VybranaPolozka);
}
