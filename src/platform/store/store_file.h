// The store's file as the system sees it: the file a path (through any
// symbolic links) finally names, a new store made readable by its owner alone
// before anything is written to it, and an older store of the game's own
// narrowed to its owner. Files that are not the game's are never touched.
#pragma once

#include <string>

namespace tp {

// The file `path` finally names: while the last component is a symbolic link,
// what it points to (a relative target read from the link's folder), up to 40
// links. A link that points at nothing gives the path it points at, so that a
// store made through it is made there. A path that is no link is itself.
std::string FinalPath(const std::string& path);

// Makes `file` as an empty file that only its owner may read and write, unless
// anything (a file, a link) is there already; true when it made it. SQLite
// gives the store's journal and other companion files the store's own mode.
bool CreateOwnersOnly(const std::string& file);

// A store of the game's own, and its companion files, that others may read:
// narrowed to their owner. A file of another user, or anything not a regular
// file, is left as it is; a failure here is no reason not to play.
void NarrowToOwner(const std::string& file);

}  // namespace tp
