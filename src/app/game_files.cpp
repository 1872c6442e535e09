// Finding the game's files from where the executable is, and checking that
// they are there before a window opens.
#include "app/game_files.h"

#include <filesystem>
#include <system_error>

namespace tp {
namespace {

namespace fs = std::filesystem;

// A screen every run opens first; its absence means no screens at all.
constexpr const char* kFirstScene = "/scenes/loading.json";
constexpr const char* kSpriteList = "/sprites.json";

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

GameFiles LocateGameFiles(const std::string& executableDirectory) {
#ifdef TP_PACKAGED_DATA_DIR
    (void)executableDirectory;
    return {TP_PACKAGED_DATA_DIR, TP_PACKAGED_ASSETS_DIR};
#else
    std::error_code error;
    if (executableDirectory.empty() || fs::equivalent(executableDirectory, TP_BUILD_DIR, error))
        return {TP_SOURCE_DATA_DIR, TP_BUILD_ASSETS_DIR};
    const std::string installed =
        (fs::path(executableDirectory).parent_path() / "share" / "threepeaks").string();
    return {installed, installed + "/assets"};
#endif
}

std::string ExecutableDirectory() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path().string();
}

std::optional<std::string> MissingGameFiles(const GameFiles& files, bool needArt) {
    if (!IsFile(files.dataDirectory + kFirstScene))
        return "the game's screens are missing (looked for " + files.dataDirectory + kFirstScene +
               "); reinstall the game";
    if (needArt && !IsFile(files.assetsDirectory + kSpriteList))
        return "the game's pictures are missing (looked for " + files.assetsDirectory +
               kSpriteList + "); reinstall the game, or build the tp_assets target";
    return std::nullopt;
}

}  // namespace tp
