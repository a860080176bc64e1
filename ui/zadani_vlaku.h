// The train-number entry Panel2 "Přečíslování vlaku". Its controls exist;
// renumbering a train comes with the commands to trains.
#pragma once

// Empties the title and fills ComboBox6 with the 12 train categories.
void NaplnDruhyVlaku();
