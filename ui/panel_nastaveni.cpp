#include "ui/panel_nastaveni.h"

bool JePanelNastaveniZobrazen() { return false; }
