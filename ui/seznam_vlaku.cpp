// The text window's two fillers: a station's train list and the help.
#include <algorithm>

#include "core/stav.h"
#include "core/texty.h"
#include "core/velikosti.h"
#include "edition/profil.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "timetable/cas.h"
#include "ui/seznamy.h"
#include "ui/stav.h"
#include "ui/telvo.h"
#include "ui/textove_okno.h"
#include "ui/zalozky.h"

namespace {

// Opens the text window; false when another overlay panel keeps it shut.
bool OtevriTextoveOkno(int sirka, int vyska, int nahore, std::string_view titulek, plat::Rgb barva) {
  ZobrazTextoveOkno(sirka, vyska, nahore);
  TTelvo& f = *Telvo;
  if (!f.Panel3.Visible()) return false;
  f.Label30.SetCaption(titulek);
  f.Memo1.SetFontColor(barva);
  f.Memo1.Clear();
  return true;
}

// The window's lists stop a running clock (and let a paused one run, as the
// pause is inverted); the close button "X" has the focus.
void DokonciTextoveOkno() {
  Pauza = Pauza ? 0 : 1;
  Telvo->Button8.SetFocus();
}

bool JeRadekVlaku(std::string_view radek) { return Znak(radek, 21) >= '0' && Znak(radek, 21) <= '9'; }

// Hours in characters 20-21 (a blank counts as '0') and minutes in 23-24.
std::string KlicRadku(std::string_view radek) {
  std::string klic = KopirujDoplnene(radek, 20, 2) + KopirujDoplnene(radek, 23, 2);
  if (klic[0] == ' ') klic[0] = '0';
  return klic;
}

}  // namespace

long NajdiRadekSeznamu(const std::vector<std::string>& radky, std::string_view hhmm) {
  const std::string ted = Kopiruj(hhmm, 1, 4);
  if (!(ted > "0200")) return 0;
  const std::string klic = PrictiMinuty(ted, -20);
  for (long k = 1; k < long(radky.size()); ++k)
    if (JeRadekVlaku(radky[size_t(k)]) && klic <= KlicRadku(radky[size_t(k)])) return k;
  return 0;
}

void ZobrazSeznamVlaku(char pismeno) {
  const TStanice* st = StaniceDlePismene(pismeno);
  const std::string nazev = st ? Kopiruj(st->Nazev.view(), 1, 3) : std::string();
  const int vyska = VyskaObrazovky > 0 ? VyskaObrazovky : 600;
  if (!OtevriTextoveOkno(SirkaRozlozeni, vyska, 0, Profil().titulekSeznamu + nazev, plat::RgbOf(176, 191, 176))) return;
  plat::Memo& memo = Telvo->Memo1;
  // A list gone since the menu offered it leaves the window empty.
  if (!memo.LoadFromFile(SouborSeznamuVlaku, kNejvetsiTextovySoubor)) memo.Clear();
  memo.SetReadOnly(true);
  const long n = NajdiRadekSeznamu(memo.Lines(), CasHHMM);
  for (long i = 0; i < n; ++i) memo.ScrollLineDown();
  DokonciTextoveOkno();
}

void ZobrazNapovedu() {
  if (!OtevriTextoveOkno(600, 400, 100, Profil().titulekNapovedy, plat::RgbOf(48, 208, 240))) return;
  plat::Memo& memo = Telvo->Memo1;
  memo.Add(" ");
  const long pocet = std::min<long>(PocetRadkuNapovedy, 100);
  for (long i = 0; i < pocet; ++i) memo.Add(Napoveda.Radky[i].view());
  DokonciTextoveOkno();
}

bool ProvedPolozkuSeznamu() {
  if (VybranaPolozka != 3 || OrizniMezery(PopiskyMenu[3][3].view()) != "SEZNAM") return false;
  ZobrazSeznamVlaku(char(StaniceMenu + 64));
  return true;
}
