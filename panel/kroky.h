// Procedures of the panel display that the tick and the core call: the
// panel's steps of the step list and the redraws the clock asks for.
#pragma once

#include <cstdint>
#include <string_view>

#include "panel/detail.h"
#include "panel/hlaseni.h"
#include "panel/hlavicka.h"
#include "panel/menu.h"
#include "panel/obloha.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "panel/prejezdy.h"
#include "panel/prekresleni.h"
#include "panel/prestaveni.h"
#include "panel/seznam.h"
#include "panel/souhlasy.h"
#include "panel/ukazatele.h"
