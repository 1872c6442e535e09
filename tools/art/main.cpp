// tp_artgen: draws the game's pictures into PNG atlases and writes the sprite
// manifest. Each atlas is drawn by its own run so that the build can draw
// them side by side:
//   tp_artgen atlas NAME OUT_DIR FONT_DIR   writes OUT_DIR/NAME.png, and
//                                           NAME-2.png... for its other pages
//   tp_artgen manifest OUT_DIR FONT_DIR     writes OUT_DIR/sprites.json
//   tp_artgen list                          prints the atlas names
//   tp_artgen icon PATH SIZE                writes the desktop icon (PNG, or SVG)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_icon.h"
#include "catalogue.h"
#include "fail.h"

namespace {

using namespace tp::art;

int Usage() {
    std::fprintf(stderr,
                 "usage: tp_artgen atlas NAME OUT_DIR FONT_DIR\n"
                 "       tp_artgen manifest OUT_DIR FONT_DIR\n"
                 "       tp_artgen list\n"
                 "       tp_artgen icon PATH SIZE\n");
    return 2;
}

int WriteManifest(const std::string& outDir, const Fonts& fonts) {
    std::vector<Atlas> atlases;
    std::vector<AtlasLayout> layouts;
    for (const std::string& name : AtlasNames()) {
        atlases.push_back(BuildAtlas(name, fonts));
        layouts.push_back(Pack(atlases.back()));
        for (std::size_t k = 0; k < layouts.back().pages.size(); ++k) {
            const std::string page = PageFileName(name, static_cast<int>(k));
            if (!std::filesystem::exists(outDir + "/" + page))
                Fail(page + " was not drawn: the build's list of atlases is out of date");
        }
    }
    const std::string path = outDir + "/sprites.json";
    std::ofstream out(path, std::ios::binary);
    out << ManifestJson(atlases, layouts);
    if (!out.flush()) Fail("cannot write " + path);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "list") {
        for (const std::string& name : AtlasNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (args.size() == 4 && args[0] == "atlas") {
        const Fonts fonts(args[3]);
        const Atlas atlas = BuildAtlas(args[1], fonts);
        RenderAtlas(atlas, Pack(atlas), args[2]);
        return 0;
    }
    if (args.size() == 3 && args[0] == "icon") {
        WriteAppIcon(args[1], std::stoi(args[2]));
        return 0;
    }
    if (args.size() == 3 && args[0] == "manifest") {
        const Fonts fonts(args[2]);
        return WriteManifest(args[1], fonts);
    }
    return Usage();
}
