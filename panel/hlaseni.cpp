/*
 * Puts messages, the command being entered and the route via-points on the panel, and takes
 * messages and points off again after a time. Hlaseni clears the line, draws by type and sets
 * KonecHlaseni; the two Vyprs steps compare such times with SimulacniCas. Under an edition profile
 * three of the calls branch to the Telvo forms, which come back to HlaseniDle, VyplnRadekHlaseni
 * and KresliInfoPruh here.
 */
#include "panel/hlaseni.h"

#include <string>

#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"

namespace {

constexpr int kBarvaHlaseni = 3;
constexpr char kZnackaPoznamky = '\xA8';  // '¨': the annotation follows

bool JeOddelovac(char c) { return c == ' ' || c == ',' || c == '/'; }

// The wrap point of a type-1 text of length n: the first separator at
// position 55 or later, else the last one in 46..54; 0 when the text is
// shorter than 54 or has no separator there.
long BodZalomeni(std::string_view text) {
  const long n = long(text.size());
  if (n < 54) return 0;
  long w = 0;
  // With separators only at 50 and 58 in a text of 70 characters, w is first 50, then 58 ends the
  // search; without the one at 58 the text breaks after 50.
  for (long i = 46; i <= n; ++i) {
    if (!JeOddelovac(Znak(text, i))) continue;
    w = i;
    if (i >= 55) break;
  }
  return w;
}

void HlaseniDvaRadky(std::string text, long (*bodZalomeni)(std::string_view)) {
  std::string poznamka;
  const long p = Pozice(std::string_view(&kZnackaPoznamky, 1), text);
  if (p > 0) {
    poznamka = OrizniMezery(Kopiruj(text, p + 3, 20));
    Smaz(text, p, 20);
  }
  const long w = bodZalomeni(text);
  if (w > 0) {
    Text(5, 567, kBarvaHlaseni, Kopiruj(text, 1, w), "spec8");
    Text(5, 577, kBarvaHlaseni, Kopiruj(text, w + 1, long(text.size())), "spec8");
  } else {
    Text(5, 567, kBarvaHlaseni, Kopiruj(text, 1, 80), "spec8");
  }
  // Six pixels a character: an annotation of ten characters begins 63 pixels left of ZacatekZprav.
  if (!poznamka.empty())
    Text(int(ZacatekZprav) - 3 - 6 * int(poznamka.size()), 577, kBarvaHlaseni, poznamka, "spec8");
}

void HlaseniPoCarce(std::string_view text) {
  std::string radek1 = Kopiruj(text, 1, 60);
  std::string zbytek = Kopiruj(text, 61, 60);
  const long carka = NajdiPosledniZnak(',', radek1);
  if (text.size() > 60 && carka > 0) {
    // With 90 characters and the last early comma at 48, the second line is characters 49..60
    // joined to 61..90.
    zbytek = Kopiruj(radek1, carka + 1, 60) + zbytek;
    radek1 = Kopiruj(radek1, 1, carka);
    Text(5, 567, kBarvaHlaseni, radek1, "spec8");
    Text(5, 577, kBarvaHlaseni, zbytek, "spec8");
  } else {
    Text(5, 567, kBarvaHlaseni, radek1, "spec8");
  }
}

}  // namespace

int32_t CasZa(int32_t desetiny) {
  // Summed in 64 bits, since adding to a clock near kBezCasu would overflow 32.
  const int64_t cas = int64_t(SimulacniCas) + desetiny;
  return cas >= kBezCasu ? kBezCasu : int32_t(cas);
}

void SmazHlaseni(uint8_t typ) {
  if (Profil().edice) return SmazHlaseniTelvo(typ);
  // Only type 0 gives background 0, so the clearing before a message of another type leaves the
  // hover's memory and the information line alone.
  if (VyplnRadekHlaseni(typ) == 0) {
    // The hover display shows the same train or consent box again.
    PosledniVlakInfo = 0;
    PosledniSouhlasInfo = 0;
    if (InfoText.empty()) KresliInfoRadek(0);
  }
}

int VyplnRadekHlaseni(uint8_t typ) {
  const int pozadi = typ == 0 ? 0 : typ == 2 ? 21 : 1;
  Obdelnik(0, 566, int(ZacatekZprav) - 1, 587, pozadi);
  // Without this VyprsHlaseni would clear the line again on every later call.
  if (typ == 0) KonecHlaseni = kBezCasu;
  return pozadi;
}

void Hlaseni(std::string_view text, uint8_t typ) {
  if (Profil().edice) return HlaseniTelvo(text, typ);
  HlaseniDle(text, typ, BodZalomeni);
}

void HlaseniDle(std::string_view text, uint8_t typ, long (*bodZalomeni)(std::string_view)) {
  SmazHlaseni(typ);
  switch (typ) {
    case 1:
      HlaseniDvaRadky(std::string(text), bodZalomeni);
      break;
    case 2:
      HlaseniPoCarce(text);
      break;
    case 3:
      Text(5, 567, kBarvaHlaseni, text, "spec8");
      break;
    default:
      break;
  }
  KonecHlaseni = CasZa(600);
}

void VyprsHlaseni() {
  if (SimulacniCas >= KonecHlaseni) SmazHlaseni(0);
}

void KresliInfoRadek(uint8_t zobrazit) {
  if (Profil().edice) return KresliInfoRadekTelvo(zobrazit);
  // Green while no request or a train route is entered, grey for shunting.
  const int pozadi = zobrazit == 0 ? 0 : (DruhCesty % 10 <= 1 ? 2 : 8);
  KresliInfoPruh(int(ZacatekZprav) - 1, pozadi, zobrazit == 1);
}

void KresliInfoPruh(int vpravo, int pozadi, bool sTextem) {
  Obdelnik(0, 589, vpravo, 599, pozadi);
  if (InfoText.empty()) return;
  // The route request marks a position with '~'; it is not shown.
  std::string text = InfoText.str();
  Smaz(text, Pozice("~", text), 1);
  InfoText = text;
  if (sTextem) Text(10, 590, 0, text, "spec8");
}

void ZobrazVariantniBody(uint8_t zobrazit) {
  if (VariantniBody.Pocet() == 0) return;
  const TVariantniBod& prvni = VariantniBody[1];
  // Whether the points are shown is read from the canvas, so the first one must keep reading as
  // colour 3 while they are.
  if (zobrazit == 1 && BarvaBodu(prvni.X, prvni.Y) == 3) zobrazit = 0;
  for (long v = 1; v <= VariantniBody.Pocet(); ++v) KresliVariantniBod(v, 3 * zobrazit);
  if (zobrazit == 1) KonecVariantnichBodu = CasZa(300);
}

void VyprsVariantniBody() {
  // While a command is being entered the expiry only waits: the time stays set, and the first call
  // with an empty InfoText acts on it.
  if (SimulacniCas < KonecVariantnichBodu || !InfoText.empty()) return;
  KresliInfoRadek(0);
  ZobrazVariantniBody(0);
  KonecVariantnichBodu = kBezCasu;
}
