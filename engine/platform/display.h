// The display a window opens on. Left to itself, SDL falls back to a video driver that shows nothing
// (offscreen, dummy) when no display answers, and the game then runs unseen at full speed. A window
// is only opened on a real display: X11 or Wayland, or the driver SDL_VIDEODRIVER names unless it is
// one of those that show nothing. (KMS/DRM, a console without a desktop, is taken only when named
// there: tried by default it would take over the console of a machine reached over ssh.)
#pragma once

#include <string>

namespace eng {

// Starts SDL's video subsystem on a real display (again, when it runs already: one more reference
// for SDL_QuitSubSystem). Empty when it runs, else a sentence saying which display is missing or
// does not answer.
std::string startDisplayVideo();

}  // namespace eng
