// Pass 2 of the topology load: one line into its record, by kind.
#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "core/pole_radku.h"
#include "core/topologie_kroky.h"
#include "core/trate.h"

namespace {

// The largest int32_t value, so a time mark that is not set never compares as earlier than a real
// time.
constexpr int32_t kZadnyCas = 2147483647;


// A character of a text that a kind reads by position; a blank beyond its end.
char ZnakNaPozici(std::string_view s, long i) { return (i >= 1 && i <= long(s.size())) ? s[size_t(i - 1)] : ' '; }

// True for bytes above '[', which follows 'Z' in ASCII: 'l' (108) passes, 'L' (76) does not. The
// cast matters where char is signed, as Czech letters would otherwise be negative and fail.
bool VyssiNezZavorka(char c) { return uint8_t(c) > uint8_t('['); }

// Reports the rejected number; the parsers then return without reading further fields, so the rest
// of the load goes on.
void MimoRozsah(long n, long cisloRadku) {
  HlasTopologie(cisloRadku, "CISLO ZAZNAMU " + PrevedCisloNaText(int32_t(n)) + " MIMO ROZSAH, RADEK VYNECHAN");
}

// The record of a line, or nullptr (with a diary line) for a number outside
// the kind's records.
template <typename T>
T* Zaznam(Pole1<T>& pole, long n, long cisloRadku) {
  // ZaznamKZapisu decides whether the number has a record in the allocated array. Callers must
  // test for nullptr before they write.
  T* z = ZaznamKZapisu(pole, n);
  if (!z) MimoRozsah(n, cisloRadku);
  return z;
}

// The same for a table of fixed size, whose bounds Lo..Hi are part of its type and do not depend
// on the counts of the first pass.
template <typename T, long Lo, long Hi>
T* Zaznam(PevnePole<T, Lo, Hi>& pole, long n, long cisloRadku) {
  if (n >= Lo && n <= Hi) return &pole[n];
  MimoRozsah(n, cisloRadku);
  return nullptr;
}

// Each reader call on `p` takes the next field, so the order of the statements is the order of
// fields in the line. This holds for the other parsers too: moving a read shifts the fields after
// it.
void HlavniNavestidlo(PoleRadku& p, long n, long radek) {
  THlavniNavestidlo* z = Zaznam(HlavniNavestidla, n, radek);
  if (!z) return;
  *z = THlavniNavestidlo{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Priznaky = p.Znak() == 'L' ? 0x80 : 0;
  const std::string schopnosti = p.Text();
  // The ability text is read by position, and a short text reads as blanks. "S5k" sets 0x40, 0x400
  // and 0x200, together 0x640; with orientation 'L' the flags are 0x6C0. Position 2 holds either
  // '5' or '3', each with a flag in a different word.
  if (ZnakNaPozici(schopnosti, 1) == 'S') z->Priznaky |= 0x40;
  if (ZnakNaPozici(schopnosti, 2) == '5') z->Priznaky |= 0x400;
  if (ZnakNaPozici(schopnosti, 3) == 'k') z->Priznaky |= 0x200;
  if (ZnakNaPozici(schopnosti, 2) == '3') z->Priznaky2 |= 0x10;
  // The fourth character and '!' count from a length of five: "S5kP!" sets 0x1 and 0x8 in
  // Priznaky2, "S5kP" neither.
  if (schopnosti.size() > 4) {
    const char c4 = schopnosti[3];
    if (c4 == 'P') z->Priznaky2 |= 0x1;
    if (c4 == 'L') z->Priznaky2 |= 0x2;
    if (c4 == 'T') z->Priznaky2 |= 0x4;
    if (schopnosti.find('!') != std::string::npos) z->Priznaky2 |= 0x8;
  }
  z->Jmeno = p.Text();
  // Counts signals whose name holds '#', one per line however many marks it has.
  // VynulujTabulkyNacitani starts the count at 0.
  if (z->Jmeno.view().find('#') != std::string_view::npos) ++PocetKrizku;
  p.Sousede(*z);
  // The file's flag word comes after the neighbours and is added to the bits gathered above; a
  // plain assignment would lose the orientation and abilities.
  z->Priznaky |= p.Slovo();
  z->Barva = 8;
  z->Navest = "00";
}

void SeradovaciNavestidlo(PoleRadku& p, long n, long radek) {
  TSeradovaciNavestidlo* z = Zaznam(SeradovaciNavestidla, n, radek);
  if (!z) return;
  *z = TSeradovaciNavestidlo{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  const char orientace = p.Znak();
  // The case of the letter carries a second flag: 'L' gives 0x80, 'l' gives 0x81, and 'p' gives
  // 0x1 alone.
  z->Priznaky = VelkePismeno(orientace) == 'L' ? 0x80 : 0;
  if (VyssiNezZavorka(orientace)) z->Priznaky |= 0x1;
  // The name is cut to six characters before its marks are read, so a 'T' in seventh place is not
  // seen. Example: "l12T" loses the 'T' (0x4), then 'l' becomes 'L' (0x40), and "Se" goes in after
  // the first letter, giving "LSe12".
  std::string jmeno = Kopiruj(p.Text(), 1, 6);
  if (!jmeno.empty() && jmeno.back() == 'T') {
    jmeno.pop_back();
    z->Priznaky |= 0x4;
  }
  // Tested for empty again, because a name of just "T" has nothing left after the step above.
  if (!jmeno.empty() && VyssiNezZavorka(jmeno[0])) {
    z->Priznaky |= 0x40;
    jmeno[0] = VelkePismeno(jmeno[0]);
  }
  // Comes after both marks are handled, as they are looked for in the name as the file writes it.
  // With an empty name the insertion appends and gives "Se".
  Vloz("Se", jmeno, 2);
  z->Jmeno = jmeno;
  p.Sousede(*z);
  z->Stav = '0';
  z->Barva = 8;
  z->CasovaZnacka = kZadnyCas;
}

void Usek(PoleRadku& p, long n, long radek) {
  TUsek* z = Zaznam(Useky, n, radek);
  if (!z) return;
  *z = TUsek{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Priznaky = p.Slovo();
  z->Pokracovani = p.Slovo();
  z->PrvniCara = p.Slovo();
  z->Rychlost = p.Bajt();
  z->Delka = p.Cislo();
  z->Sklon = p.BajtSeZnamenkem();
  p.Sousede(*z);
  z->Barva = 8;
  // The running-time record has the same number as its section and is cleared with it; the shares
  // are computed after the whole file is read.
  if (TJizdniDobyUseku* d = ZaznamKZapisu(JizdniDobyUseku, n)) *d = TJizdniDobyUseku{};
}

void KolejovyDil(PoleRadku& p, long n, long radek) {
  TKolejovyDil* z = Zaznam(KolejoveDily, n, radek);
  if (!z) return;
  *z = TKolejovyDil{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Tvar = p.Text();
  z->Rezerva1 = p.Slovo();
  z->Rezerva2 = p.Slovo();
  z->Cara = p.Slovo();
  z->Jmeno = p.Text();
  // The neighbours stand in the middle of this line, between the name and the two switch links, so
  // this call cannot move to the end.
  p.Sousede(*z);
  z->Prestavniky[0] = p.Cislo();
  z->Prestavniky[1] = p.Cislo();
  z->Delka = p.Bajt();
  z->Priznaky = p.Slovo();
  z->PriznakyDilu = p.Cislo();
  z->Barva = 8;
}

void StanicniKolej(PoleRadku& p, long n, long radek) {
  TStanicniKolej* z = Zaznam(StanicniKoleje, n, radek);
  if (!z) return;
  *z = TStanicniKolej{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Jmeno = p.Text();
  z->Priznaky = p.Slovo();
  z->Trida = p.Text();
  z->Text1 = p.Text();
  z->Text2 = p.Text();
  const std::string dp = p.Text();
  // "dp012" gives twin track 12, from the three characters after "dp". Any other text leaves the
  // cleared record's value, and missing digits are left to CtiCislo.
  if (dp.substr(0, 2) == "dp") z->KolejDp = uint16_t(CtiCislo(Kopiruj(dp, 3, 3)));
  z->TextPrijezdu = "    ";
  z->TextOdjezdu = "    ";
  z->TextCasu = "      ";
  z->TextZnacek = "      ";
  z->CasZnacky = kZadnyCas;
  // The line has no field for this; each station track starts at 50.
  z->Rychlost = 50;
}

void TratovaKolej(PoleRadku& p, long n, long radek) {
  TTratovaKolej* z = Zaznam(TratoveKoleje, n, radek);
  if (!z) return;
  *z = TTratovaKolej{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Priznaky = p.Slovo();
  z->Dvojce = p.Bajt();
  z->Hodnota = p.BajtSeZnamenkem();
  z->PrvniUsek = p.Bajt();
  z->PosledniUsek = p.Bajt();
  z->Stanice = p.Text();
  const uint8_t rezim = p.Bajt();
  // One field packs two values: 23 gives Stav 3 and Rezim 2.
  z->Stav = uint8_t(rezim % 10);
  z->Rezim = uint8_t(rezim / 10);
  z->TextCasu = "      ";
  // Indexed without a check of its own: AlokujPole gives the side records the count of
  // TratoveKoleje, and `n` has already passed Zaznam.
  TTratovaKolejDoplnek& d = DoplnkyTrati[n];
  d = TTratovaKolejDoplnek{};
  std::string k = p.Text();
  // An empty field leaves the value of the cleared record; the text is tested first so that a
  // number is read only where one is written.
  if (!k.empty()) d.ZastavkyPrvni = uint8_t(CtiCislo(k));
  k = p.Text();
  if (!k.empty()) d.ZastavkyDruhy = uint8_t(CtiCislo(k));
  // Must follow the assignment of Stav, which would wipe the bit. The low digit stays readable
  // beside it: 3 becomes 0x83.
  if (!TestujPriznakTrate(n)) z->Stav |= 0x80;
  // The side record reads the sections as far as earlier lines have set
  // them; a section the area does not have reads as an empty one.
  for (const long u : {long(z->PrvniUsek), long(z->PosledniUsek)})
    if (!Useky.Platny(u))
      HlasTopologie(radek, "TRAT " + PrevedCisloNaText(int32_t(n)) + ": USEK " + PrevedCisloNaText(int32_t(u)) +
                               " NEEXISTUJE");
  d.Trida = UrciTriduTrate(n);
  // The speeds are copied at this moment, so a section's '3' line has to stand before this '6'
  // line for its speed to arrive here.
  d.RychlostPrvniho = ZaznamNeboNula(Useky, z->PrvniUsek).Rychlost;
  d.RychlostPosledniho = ZaznamNeboNula(Useky, z->PosledniUsek).Rychlost;
}

void OknoVlaku(PoleRadku& p, long n, long radek) {
  TOknoVlaku* z = Zaznam(OknaVlaku, n, radek);
  if (!z) return;
  *z = TOknoVlaku{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Jmeno = p.Text();
}

void VariantniBod(PoleRadku& p, long n, long radek) {
  TVariantniBod* z = Zaznam(VariantniBody, n, radek);
  if (!z) return;
  *z = TVariantniBod{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Druh = p.Znak();
  z->Jmeno = p.Text();
  p.Sousede(*z);
}

void StaniceZRadku(PoleRadku& p, long n, long radek) {
  TStanice* z = Zaznam(Stanice, n, radek);
  if (!z) return;
  *z = TStanice{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  // One field holds the name and its option marks: three characters of name, then marks at
  // positions 4 to 6. "Abcvxa" gives the name "Abc" and flags 0x4, 0x8 and 0x2, together 0xE.
  // Position 4 holds one character, so 'v', '@' and 'N' exclude one another.
  const std::string jmeno = p.Text();
  z->Poloha = CtiDlouheCislo(p.Text());
  z->Hranice = p.Cislo();
  z->Spojeni = p.Text();
  for (ShortString<30>& t : z->TextyPrikazu) t = "             ";
  // The cleared record would hold 0 here, which is a possible time; the largest value stands for
  // none.
  for (int32_t& c : z->CasyUvolneni) c = kZadnyCas;
  z->HodnotaZruseni = 10;
  z->Nazev = Kopiruj(jmeno, 1, 3);
  const char c4 = ZnakNaPozici(jmeno, 4);
  if (c4 == 'v') z->Priznaky |= 0x4;
  if (ZnakNaPozici(jmeno, 5) == 'x') z->Priznaky |= 0x8;
  if (c4 == '@') z->Priznaky |= 0x10;
  if (c4 == 'N') z->Priznaky |= 0x20;
  // A station worked automatically is marked in the area file, the only
  // place its mark can come from: 'a' after the five characters.
  if (ZnakNaPozici(jmeno, 6) == 'a') z->Priznaky |= 0x2;
  z->Rezim = 'Z';
  z->PismenoZa = ' ';
  // Stations drawn on the panel are counted; letters beyond 'Z' do not exist.
  if (z->X != 0 && z->Y != 0 && z->Spojeni.Znak(1) != '@' && PosledniPismenoStanice < 'Z') ++PosledniPismenoStanice;
}

// Shared by the kinds 'A', 'B' and 'C', whose records take just a position from the line.
template <typename T>
void Souradnice(Pole1<T>& pole, PoleRadku& p, long n, long radek) {
  T* z = Zaznam(pole, n, radek);
  if (!z) return;
  *z = T{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
}

void Souhlas(PoleRadku& p, long n, long radek) {
  TSouhlas* z = Zaznam(Souhlasy, n, radek);
  if (!z) return;
  *z = TSouhlas{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Trat = p.Bajt();
  z->Prvek = p.Slovo();
  // Only the first character of the field matters; an empty field reads as a blank and gives 0.
  z->Priznaky = ZnakNaPozici(p.Text(), 1) == 'L' ? 0x80 : 0;
  for (ShortString<170>& s : z->Nabidky) s = "     ";
  // The places start at -1 rather than at the 0 the cleared record leaves.
  for (int32_t& f : z->Fronta) f = -1;
  z->DalsiUdalost = kZadnyCas;
  z->IndexDneSlotu1 = -1;
}

void Sipka(PoleRadku& p, long n, long radek) {
  TSipka* z = Zaznam(Sipky, n, radek);
  if (!z) return;
  *z = TSipka{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Delka = p.Slovo();
  // The symbol is taken from the undivided rest of the line, so it may itself be a ',' or '/',
  // which a field reader would take as a separator. The test for an empty rest guards the index.
  z->Symbol = p.Prazdne() ? ' ' : p.Zbytek()[0];
}

// The record is not cleared here, so its Text keeps the two blanks from VynulujTabulkyNacitani.
// The first pass does not count 'G' lines, and AlokujPole does not size this table.
void PolozkaG(PoleRadku& p, long n, long radek) {
  TPolozkaG* z = Zaznam(TabulkaG, n, radek);
  if (!z) return;
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Hodnota = p.Slovo();
  // Drops the thousands and keeps the record number: 1012 gives 12.
  z->Prvek = uint16_t(p.Cislo() % 1000);
  z->Okno = uint16_t(p.Cislo() % 1000);
}

// Clears the whole record with its signal text, so a post's 'K' line must come before its '@'
// lines; after them it would erase what they gathered.
void Stavedlo(PoleRadku& p, long n, long radek) {
  TStavedlo* z = Zaznam(Stavedla, n, radek);
  if (!z) return;
  *z = TStavedlo{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Hodnota4 = p.Slovo();
  z->Hodnota6 = p.Slovo();
  z->Jmeno = p.Text();
  z->CasZpracovani = kZadnyCas;
  z->CasovaZnacka = kZadnyCas;
  z->Text = "  ";
}

// An '@' line continues the signal text of its post; the post's element
// words come from the signal the text starts with.
void TextStavedla(PoleRadku& p, long n, long radek) {
  TStavedlo* z = Zaznam(Stavedla, n, radek);
  if (!z) return;
  // Starts from the text already stored, so several '@' lines add up in file order. The fields are
  // joined without their separators.
  std::string text = z->TextNavestidla.str();
  while (!p.Prazdne()) text += p.Text();
  z->TextNavestidla = text;
  // A second element other than 0 means an earlier '@' line has already found it, so a
  // continuation line just adds text.
  if (z->PrvekKonce2 != 0) return;
  const char druh = z->TextNavestidla.Znak(1);
  if (druh != '1' && druh != '2') return;
  // A text starting "1012" names kind '1' and number 12; characters after the fourth are not used
  // here.
  const long m = CtiCislo(Kopiruj(z->TextNavestidla.view(), 2, 3));
  const bool existuje = druh == '1' ? HlavniNavestidla.Platny(m) : SeradovaciNavestidla.Platny(m);
  // The number comes from the file, so it is checked before neighbours are looked up. The joined
  // text is already stored by then and stays.
  if (!existuje) {
    HlasTopologie(radek, std::string("STAVEDLO ") + PrevedCisloNaText(int32_t(n)) + ": NAVESTIDLO " + druh +
                             FormatujCisloSNulami(int32_t(m), 3) + " NEEXISTUJE");
    return;
  }
  // Puts the kind back in the thousands: shunting signal 7 becomes 2007, the form the neighbour
  // search takes.
  const uint16_t kod = uint16_t((druh - '0') * 1000 + m);
  z->KodKonce1 = NajdiSouseda1(kod);
  z->PrvekKonce2 = uint16_t(IndexKodu(NajdiSouseda2(kod)));
}

// Nothing is cleared first: the array arrives zero-filled and the six fields read here are
// overwritten. If a number occurs twice, the later line wins.
void Cara(PoleRadku& p, long n, long radek) {
  TCara* z = Zaznam(Cary, n, radek);
  if (!z) return;
  z->X1 = p.Slovo();
  z->Y1 = p.Slovo();
  z->X2 = p.Slovo();
  z->Y2 = p.Slovo();
  z->Barva = p.Slovo();
  z->Dalsi = p.Slovo();
}

void PolozkaLisy(PoleRadku& p, long n, long radek) {
  TPolozkaLisy* z = Zaznam(PolozkyLisy, n, radek);
  if (!z) return;
  *z = TPolozkaLisy{};
  z->X = p.Slovo();
  z->Sirka = p.Slovo();
  z->Titulek = p.Text();
}

void Prestavnik(PoleRadku& p, long n, long radek) {
  TPrestavnik* z = Zaznam(Prestavniky, n, radek);
  if (!z) return;
  *z = TPrestavnik{};
  z->Vazby[0] = p.Cislo();
  z->Vazby[1] = p.Cislo();
  // Cut to 13 characters. '/' can separate fields, so the file may write '|' in its place; the
  // first one is turned back, and "12|13" becomes "12/13".
  std::string jmeno = Kopiruj(p.Text(), 1, 13);
  const size_t svisla = jmeno.find('|');
  if (svisla != std::string::npos) jmeno[svisla] = '/';
  z->Jmeno = jmeno;
  z->Poloha = 1;
  z->KonecPrestaveni = kZadnyCas;
}

void Napis(PoleRadku& p, long n, long radek) {
  TNapis* z = Zaznam(Napisy, n, radek);
  if (!z) return;
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Text = p.Text();
}

void VazbaPrestavniku(PoleRadku& p, long n, long radek) {
  TVazbaPrestavniku* z = Zaznam(VazbyPrestavniku, n, radek);
  if (!z) return;
  z->Dil = p.Slovo();
  z->Strana = p.Bajt();
  // Set by hand because this record is not cleared as a whole.
  z->Zamky = 0;
}

void PrejezdZRadku(PoleRadku& p, long n, long radek) {
  TPrejezd* z = Zaznam(Prejezdy, n, radek);
  if (!z) return;
  *z = TPrejezd{};
  z->X = p.Slovo();
  z->Y = p.Slovo();
  z->Jmeno = p.Text();
  z->Koleje = p.Slovo();
  z->DobaZavirani = p.Slovo();
  z->Vybaveni = p.Slovo();
  // No deadline is pending after the load.
  z->Termin = kZadnyCas;
  z->Barva = 8;
}

// A line of the help text or of the map legend: entry n of the first block.
template <size_t N, size_t M>
void RadekTextu(ShortString<N> (&radky)[M], PoleRadku& p, long n, long radek) {
  // Plain arrays have no Zaznam, so the range is tested here: entry 1 goes to index 0 and entry M
  // to index M - 1.
  if (n < 1 || n > long(M)) {
    MimoRozsah(n, radek);
    return;
  }
  radky[n - 1] = p.Text();
}

}  // namespace

// Needs a line that is not empty, which ZpracujRadky ensures. The kind is read before the move, as
// `radek` must not be relied on afterwards.
void ZpracujRadek(std::string radek, long cisloRadku) {
  const char druh = radek[0];
  PoleRadku p(std::move(radek));
  // Takes the first field, kind and number together, off the line, so each parser starts at the
  // second field. For "K012,40,25" the post parser gets number 12 and reads 40 as X.
  const std::string prvni = p.Text();
  const long n = CisloZaznamu(druh, prvni);
  switch (druh) {
    case '1': HlavniNavestidlo(p, n, cisloRadku); break;
    case '2': SeradovaciNavestidlo(p, n, cisloRadku); break;
    case '3': Usek(p, n, cisloRadku); break;
    case '4': KolejovyDil(p, n, cisloRadku); break;
    case '5': StanicniKolej(p, n, cisloRadku); break;
    case '6': TratovaKolej(p, n, cisloRadku); break;
    case '7': OknoVlaku(p, n, cisloRadku); break;
    case '8': VariantniBod(p, n, cisloRadku); break;
    case '9': StaniceZRadku(p, n, cisloRadku); break;
    case '@': TextStavedla(p, n, cisloRadku); break;
    case 'A': Souradnice(SvisleZnacky, p, n, cisloRadku); break;
    case 'B': Souradnice(Ramecky, p, n, cisloRadku); break;
    case 'C': Souradnice(VodorovneZnacky, p, n, cisloRadku); break;
    case 'D': Souhlas(p, n, cisloRadku); break;
    case 'E': Sipka(p, n, cisloRadku); break;
    case 'G': PolozkaG(p, n, cisloRadku); break;
    case 'H': RadekTextu(Napoveda.Radky, p, n, cisloRadku); break;
    case 'K': Stavedlo(p, n, cisloRadku); break;
    case 'L': Cara(p, n, cisloRadku); break;
    case 'M': PolozkaLisy(p, n, cisloRadku); break;
    case 'R': Prestavnik(p, n, cisloRadku); break;
    case 'S': RadekTextu(LegendaMapy.Radky, p, n, cisloRadku); break;
    case 'T': Napis(p, n, cisloRadku); break;
    case 'V': VazbaPrestavniku(p, n, cisloRadku); break;
    case 'X': PrejezdZRadku(p, n, cisloRadku); break;
    default: break;  // 'P' is counted only; every other kind is not part of the file
  }
}
