// tp_soundgen OUT_DIR: synthesises the game's sound effects into
// OUT_DIR/<index>_<name>.wav and lists them in OUT_DIR/sounds.json, where the
// position of a file in "clips" is its index in the game's clip table.
#include <cstdio>
#include <fstream>
#include <string>

#include "clips.h"
#include "wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tp_soundgen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<tp::sound::Clip> clips = tp::sound::AllClips();
    std::string json =
        "{\n  \"sampleRate\": " + std::to_string(tp::sound::kSampleRate) + ",\n  \"clips\": [\n";
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::string file = std::to_string(i) + "_" + clips[i].name + ".wav";
        if (!tp::sound::WriteWav(dir + "/" + file, clips[i].samples)) {
            std::fprintf(stderr, "tp_soundgen: cannot write %s/%s\n", dir.c_str(), file.c_str());
            return 1;
        }
        json += "    \"" + file + "\"" + (i + 1 < clips.size() ? ",\n" : "\n");
    }
    json += "  ]\n}\n";
    std::ofstream out(dir + "/sounds.json", std::ios::binary);
    out << json;
    if (!out.flush()) {
        std::fprintf(stderr, "tp_soundgen: cannot write %s/sounds.json\n", dir.c_str());
        return 1;
    }
    return 0;
}
