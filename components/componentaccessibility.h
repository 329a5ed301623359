// How the program's own controls present themselves to screen readers: the custom-drawn
// buttons as buttons, the thumbnail as a picture, the numeric field as a spin button.
#pragma once

// Teaches Qt's accessibility layer the components; each control's constructor calls it, so it
// is in place before anything asks. Repeated calls change nothing.
void registerComponentAccessibility();
