// The settings panel of the main window.
#pragma once

// True while the settings panel is shown. The panel belongs to the forms of
// the main window; until they exist it is never shown.
bool JePanelNastaveniZobrazen();
