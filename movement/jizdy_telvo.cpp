// The editions' movement over train routes: no area has a rule of its own;
// the speed keeps following the route ahead and the station track as the
// train runs, and gathers toward the line's limit as the train leaves the
// station; a departure onto a line records the delay only when the train
// comes from a line; a start hands nothing to the route that brought the
// train but 70 more of run length; a departing train is the first
// section's own; a line section adds its length in hundreds (1 for a
// section of 1 on a plain line) and lengthens nothing; the tail is released
// only beyond the train's length and never asks whether it may be; the
// track left loses its '@'; there are no twin tracks.
#include "movement/jizdy.h"

namespace {

constexpr TPravidlaJizd kPravidlaTelvo = {.pravidlaOblasti = false,
                                          .rychlostJenPredStartem = false,
                                          .zpozdeniDleOdchylky = false,
                                          .casUvolneniUsekuPriStartu = false,
                                          .prujezdPredavaRychlost = false,
                                          .vlakZNavestidla = false,
                                          .prirazkaDlouhemuVlaku = false,
                                          .drahaUsekuPoStovkach = true,
                                          .uvolneniAzZaDelkou = true,
                                          .posudek = false,
                                          .zavinacZustava = false,
                                          .casUvolneniUsekuZa = false,
                                          .zrychleniKTrati = true,
                                          .dvojiceKoleji = false};

}  // namespace

void ProvadejJizdyTelvo() { ProvadejJizdyDle(kPravidlaTelvo); }
