// Procedures of the operator input and the main window that the tick and
// the program's life call.
#pragma once

// Steps of the step list: PrehrajUlozeneCesty (1), ZpracujPohybMysi (23)
// and OpakujVolbuNavestidla (30); the route request ZpracujVolbuCesty and
// ZrusVolbuCesty.
#include "ui/mys.h"
#include "ui/nahradni_cesty.h"
#include "ui/volba_cesty.h"

// Takes the saved situation chosen on the settings panel for the next start
// (ui/volba_zaznamu.cpp): ZvolenySlot, StartZeZaznamu and settings byte 3.
void VyberZaznamSituace();
