// The overlay panels of the main form as designed: positions, captions,
// ranges and fonts. Positions are (left, top) within the panel.
#include <string>

#include "edition/profil.h"
#include "ui/telvo.h"

namespace {

plat::FontSpec Pismo(const char* nazev, int vyska, bool tucne = false) {
  plat::FontSpec f;
  f.name = nazev;
  f.height = vyska;
  f.bold = tucne;
  return f;
}

void Spin(plat::SpinEdit& s, int x, int y, int sirka, int min, int max, int hodnota) {
  s.SetBounds(x, y, sirka, 22);
  s.SetMinValue(min);
  s.SetMaxValue(max);
  s.SetValue(hodnota);
  // Only the arrows change the value (the build may let some be typed).
  s.SetEditorEnabled(false);
}

void Box(plat::CheckBox& c, int x, int y) { c.SetBounds(x, y, 25, 25); }

}  // namespace

void TTelvo::RozvrhniPanelNastaveni() {
  Panel1.SetBounds(64, 16, 640, 537);
  Panel1.SetFont(Pismo("MS Sans Serif", 11));
  Panel1.Hide();

  Label14.SetFont(Pismo("MS Sans Serif", 16, true));
  const struct {
    plat::Label* l;
    int x, y;
  } popisky[] = {{&Label14, 288, 8},  {&Label01, 32, 44},   {&Label02, 32, 84},   {&Label03, 32, 124},
                 {&Label04, 32, 164}, {&Label05, 196, 164}, {&Label06, 276, 164}, {&Label17, 56, 200},
                 {&Label19, 30, 300}, {&Label08, 416, 44},  {&Label09, 416, 68},  {&Label10, 416, 92},
                 {&Label11, 416, 116}, {&Label22, 384, 140}, {&Label31, 590, 140}, {&Label12, 384, 164},
                 {&Label13, 384, 188}, {&Label15, 416, 212}, {&Label18, 416, 236}, {&Label25, 384, 260},
                 {&Label33, 416, 284}, {&Label28, 416, 356}, {&Label16, 416, 380}, {&Label23, 32, 350},
                 {&Label24, 32, 250},  {&Label20, 32, 380},  {&Label21, 32, 396},  {&Label32, 32, 460}};
  for (const auto& p : popisky) {
    p.l->SetLeft(p.x);
    p.l->SetTop(p.y);
  }
  // The build's title stands centred where "Nastavení" stands.
  const int stredTitulku = Label14.Left() + Label14.Width() / 2;
  Label14.SetCaption(Profil().titulekNastaveni);
  Label14.SetLeft(stredTitulku - Label14.Width() / 2);

  Spin(SpinEdit1, 152, 40, 33, 0, 8, 1);
  Spin(SpinEdit2, 152, 80, 33, 1, 3, 1);
  Spin(SpinEdit3, 152, 120, 33, 0, 8, 0);
  Spin(SpinEdit4, 152, 160, 41, 0, 23, 0);
  Spin(SpinEdit5, 232, 160, 41, 0, 60, 0);
  Spin(SpinEdit6, 152, 246, 41, 0, 99, 0);
  // Beside the long captions of the right column a control stands two pixels
  // past the caption's width in the form's face, the controls of one column
  // in line ("min." follows its spin edit); so do the two combo boxes below.
  Spin(SpinEdit8, 546, 136, 41, 0, 60, 20);
  Spin(SpinEdit7, 574, 254, 38, 1, 5, 5);
  Spin(SpinEdit9, 574, 278, 38, 20, 60, 20);
  for (plat::SpinEdit* s : {&SpinEdit2, &SpinEdit3, &SpinEdit4, &SpinEdit5, &SpinEdit7, &SpinEdit9})
    s->SetEditorEnabled(Profil().cislaSPsanim);

  Box(CheckBox9, 32, 194);
  Box(CheckBox1, 384, 38);
  Box(CheckBox2, 384, 62);
  Box(CheckBox3, 384, 86);
  Box(CheckBox4, 384, 110);
  Box(CheckBox7, 384, 206);
  Box(CheckBox10, 384, 230);
  Box(CheckBox5, 384, 278);
  Box(CheckBox6, 384, 350);
  Box(CheckBox8, 384, 374);
  Box(CheckBox11, 32, 420);

  ComboBox1.SetBounds(32, 220, 281, 22);
  ComboBox1.SetFont(Pismo("Courier", 12));
  ComboBox1.SetDropDownCount(6);
  ComboBox1.Items().push_back("Nejnovější");
  for (char c = 'A'; c <= 'Y'; ++c) ComboBox1.Items().push_back(std::string(1, c));
  ComboBox1.Items().push_back("Z ");
  ComboBox1.Items().push_back(" ");

  // Wide enough for its longest item in the form's face.
  ComboBox4.SetBounds(32, 316, 296, 22);
  ComboBox4.Items() = {Profil().zakladniKontrolaCest, "s kontrolou směru jízdy vlaku",
                       "s kontrolou směru jízdy vlaku a volnosti nástupiště"};
  ComboBox2.SetBounds(513, 163, 55, 22);
  ComboBox2.Items() = {"žádné", "auto", "uživ."};
  ComboBox2.SetItemIndex(0);
  ComboBox3.SetBounds(513, 187, 55, 22);
  ComboBox3.Items() = {"žádné", "auto", "uživ."};
  ComboBox3.SetItemIndex(0);
  ComboBox5.SetBounds(32, 366, 281, 22);

  Button1.SetBounds(32, 416, 121, 25);
  // Enter in a field of the panel starts (or resumes) the run, as a
  // dialog's default button does; on another button it clicks that one.
  Button1.SetDefault(true);
  Button3.SetBounds(168, 416, 81, 25);
  Button5.SetBounds(264, 416, 97, 25);
  Button4.SetBounds(376, 416, 113, 25);
  Button2.SetBounds(504, 416, 105, 25);

  // Never shown to the user.
  for (plat::Control* c : {static_cast<plat::Control*>(&ComboBox5), static_cast<plat::Control*>(&Label23),
                           static_cast<plat::Control*>(&CheckBox11), static_cast<plat::Control*>(&SpinEdit6),
                           static_cast<plat::Control*>(&Label24), static_cast<plat::Control*>(&Label20),
                           static_cast<plat::Control*>(&Label21), static_cast<plat::Control*>(&Label32),
                           static_cast<plat::Control*>(&Image01), static_cast<plat::Control*>(&CheckBox6),
                           static_cast<plat::Control*>(&Label28)})
    c->Hide();
  SpinEdit6.SetEnabled(false);
}

void TTelvo::RozvrhniOstatniPanely() {
  // Panel2: the train-number entry.
  Panel2.SetBounds(784, 40, 297, 105);
  Panel2.SetFont(Pismo("Arial", 12));
  Panel2.Hide();
  Label26.SetLeft(72), Label26.SetTop(8);
  Label27.SetLeft(16), Label27.SetTop(32);
  Label29.SetLeft(88), Label29.SetTop(76);
  ComboBox6.SetBounds(84, 28, 57, 22);
  ComboBox6.SetHint("Není-li určen druh vlaku, platí druh původní");
  CheckBox12.SetBounds(154, 32, 129, 17);
  Edit1.SetBounds(152, 72, 57, 22);
  Edit1.SetMaxLength(6);
  Button6.SetBounds(16, 72, 57, 25);
  Button7.SetBounds(224, 72, 57, 25);

  // Panel3: the text window, sized where it opens.
  Panel3.SetBounds(792, 160, 241, 145);
  Panel3.SetFont(Pismo("Microsoft Sans Serif", 11));
  Panel3.Hide();
  Label30.SetLeft(8), Label30.SetTop(4);
  Label30.SetFont(Pismo("Courier", 13));
  Memo1.SetColor(plat::RgbOf(0, 0, 0));
  plat::FontSpec zelene = Pismo("Courier", 13);
  zelene.color = plat::RgbOf(192, 220, 192);
  Memo1.SetFont(zelene);
  Memo1.SetScrollBars(plat::ScrollStyle::Both);
  Button8.SetFont(Pismo("Microsoft Sans Serif", 11, true));
  Button8.SetBounds(219, 4, 16, 17);

  // Panel4: the area choice.
  Panel4.SetBounds(688, 506, 529, 281);
  Panel4.SetFont(Pismo("Microsoft Sans Serif", 11));
  Panel4.Hide();
  Label34.SetLeft(192), Label34.SetTop(16);
  Label34.SetFont(Pismo("Microsoft Sans Serif", 13, true));
  Label35.SetLeft(256), Label35.SetTop(204);
  Label35.SetFont(Pismo("Arial", 24, true));
  ComboBox7.SetBounds(48, 48, 417, 22);
  ComboBox7.SetFont(Pismo("Courier", 11));
  Button9.SetBounds(48, 208, 65, 25);
  Button9.SetFont(Pismo("Microsoft Sans Serif", 11, true));
  Button10.SetBounds(400, 208, 65, 25);
  Button10.SetFont(Pismo("Microsoft Sans Serif", 11, true));
  Button10.SetEnabled(false);
}
