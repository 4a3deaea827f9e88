// The page: what the game in a web page asks of the page script around it (web/page/page.js), and
// what that script calls back. Everything here runs on the page's one thread; the page's callbacks
// come between animation frames. Built for the browser only.
#pragma once

#include <string>

namespace eng::page {

// Assets: fetch a file of the pack into the in-memory file system (the answer comes through
// mobbity_asset_arrived), or drop one that is no longer needed.
void fetchAsset(const std::string& path);
void releaseAsset(const std::string& path);
// Decode a picture file of the in-memory file system with the browser's image decoder; the pixels come
// back through mobbity_picture_buffer and mobbity_picture_decoded, with the same job number.
void decodePicture(unsigned job, const std::string& filePath);
// Whether the browser can decode pictures away from the page's thread.
bool canDecodePictures();

// The game is ready to show its first frame: the page offers the play button, and calls
// mobbity_start when the player presses it.
void readyToStart();
// The frame loop waits for files (true) or goes on (false): the page shows that it is loading.
void holding(bool on);
// The game ended its main loop, with this exit code.
void ended(int code);
// Opens an address in a new tab, which gets no hold on this page.
void openUrl(const std::string& url);
// Write the data folder's changes through to the browser's storage.
void persistStorage();
// The data folder kept in the browser's storage, mounted by the page before the game started.
std::string dataFolder();

}  // namespace eng::page
