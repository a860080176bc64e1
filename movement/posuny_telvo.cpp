// The editions' shunting movements: the end's time is booked only when it
// is not set yet, a piece left with one unit stays red under a standing set
// of cars and is otherwise white when a route passes it and no train route
// locks it, there are no twin tracks, nothing asks whether the movement may
// go on, and no passage is counted.
#include "movement/posuny.h"

namespace {

constexpr TPravidlaPosunovani kPravidlaTelvo = {
    .prijezdVBudoucnu = false, .barvaDleSoupravy = true, .dvojiceKoleji = false, .posudek = false, .znackyPruchodu = false};

}  // namespace

void ProvadejPosunyHTelvo() { ProvadejPosunyDle('H', kPravidlaTelvo); }
void ProvadejPosunyPTelvo() { ProvadejPosunyDle('P', kPravidlaTelvo); }
