#pragma once
// The browser build keeps the data folder in an IndexedDB mount that the page loads before the
// game starts; what the game writes reaches IndexedDB only when the page copies it back. The
// store asks for that copy after each commit. On the desktop the data folder is the disk, and
// this does nothing.

namespace engine {

void PersistBrowserStorage();

}  // namespace engine
