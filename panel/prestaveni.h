// Completion of turnout throws.
#pragma once

// Tick step: every turnout whose throw time has passed takes its requested
// position and is redrawn.
void DokonciPrestaveni();
