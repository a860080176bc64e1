// Where the settings panel's controls lie as the program shows the panel on
// the basic layout (centred under the header, 8 pixels from the top), for
// the scripts that click them: the window coordinates of their centres,
// taken from a form of its own.
#pragma once

#include "platform/app.h"
#include "ui/telvo.h"

namespace panelnastaveni {

struct Bod {
  int x = 0, y = 0;
};
struct Mista {
  Bod ulozit;  // "Uložit stav při ukončení / novém startu"
  Bod nahrat;  // "Nahrát stav ze záznamu"
  Bod start;   // "Start / Pokračování"
  Bod konec;   // "Ukončení programu"
  Bod novyStart;  // "Nový start"
  Bod storno;  // "Storno"
  // The panel itself, and "Start / Pokračování" whole.
  plat::Rect panel, tlacitkoStart;
};

inline Mista NactiMista() {
  plat::app::InitForTests();
  Mista m;
  {
    TTelvo f;
    f.Panel1.SetLeft(400 - f.Panel1.Width() / 2);
    f.Panel1.SetTop(8);
    const auto stred = [](const plat::Control& c) {
      const plat::Rect r = c.WindowRect();
      return Bod{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    m.ulozit = stred(f.CheckBox8);
    m.nahrat = stred(f.CheckBox9);
    m.start = stred(f.Button1);
    m.konec = stred(f.Button4);
    m.novyStart = stred(f.Button5);
    m.storno = stred(f.Button2);
    m.panel = f.Panel1.WindowRect();
    m.tlacitkoStart = f.Button1.WindowRect();
  }
  plat::app::InitForTests();
  return m;
}

}  // namespace panelnastaveni
