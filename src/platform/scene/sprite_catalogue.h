// The sprite catalogue: every picture the art generator drew, by name, with the
// atlas it lives in and its rectangle there. Screen definitions name sprites; the
// loader checks the names against the catalogue and the renderer finds the pixels.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/result.h"

namespace tp {

struct SpriteInfo {
    int atlas = 0;  // index into SpriteCatalogue::Atlases()
    int x = 0;      // the rectangle in atlas pixels, from the top-left
    int y = 0;
    int w = 0;
    int h = 0;
    float scale = 1;  // atlas pixels per canvas unit

    // The picture's size in canvas units when drawn at its natural size.
    Vec2 NaturalSize() const { return {w / scale, h / scale}; }
};

class SpriteCatalogue {
public:
    // Reads the manifest the art generator writes:
    //   {"scale": 2, "atlases": ["cards0.png", ...],
    //    "sprites": {"<name>": {"atlas": 0, "x": 0, "y": 0, "w": 276, "h": 398,
    //                           "scale": 1}, ...}}
    // "scale" (atlas pixels per canvas unit) defaults to 1; a sprite's own "scale"
    // overrides it, for pictures drawn at another resolution. Keys the game does not
    // read are ignored, so the generator may add some. `fileName` names the
    // manifest in errors.
    static Result<SpriteCatalogue> Parse(std::string_view text, std::string_view fileName);
    static Result<SpriteCatalogue> LoadFile(const std::string& path);

    const SpriteInfo* Find(std::string_view name) const;
    const std::vector<std::string>& Atlases() const { return m_atlases; }
    // Every sprite, by name.
    const std::map<std::string, SpriteInfo, std::less<>>& Sprites() const { return m_sprites; }
    int Count() const { return static_cast<int>(m_sprites.size()); }

    // For tests and tools that build a catalogue by hand.
    void AddAtlas(std::string fileName) { m_atlases.push_back(std::move(fileName)); }
    void Add(std::string name, SpriteInfo sprite) { m_sprites[std::move(name)] = sprite; }

private:
    std::vector<std::string> m_atlases;
    std::map<std::string, SpriteInfo, std::less<>> m_sprites;
};

}  // namespace tp
