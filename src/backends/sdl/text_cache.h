// Texts rendered by SDL2_ttf into textures, kept while they are drawn: a label
// is rasterised once, not every frame. The textures are white (with a black
// outline when asked) so that one texture serves every colour and opacity
// through the texture's colour and alpha modulation.
//
// Texts the last frame did not draw are kept for a while (those rendered
// ahead for a screen to come as long as its pictures), and within a budget of
// bytes: over it, those left behind by a screen gone go first, then those
// rendered ahead longest ago. A text released is rendered again, the same,
// when it is drawn.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "backends/sdl/sdl_handles.h"
#include "platform/ui/components.h"

namespace tp {

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    bool outline = false;
    TextAlign align = TextAlign::Centre;  // of the lines among themselves

    friend bool operator<(const TextStyle& a, const TextStyle& b) {
        return std::tie(a.pixelSize, a.bold, a.outline, a.align) <
               std::tie(b.pixelSize, b.bold, b.outline, b.align);
    }
};

class TextCache {
public:
    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fontDirectory` when
    // first needed.
    TextCache(SDL_Renderer* renderer, std::string fontDirectory);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text's lines ("\n" breaks them) rendered in the style; no texture for
    // a blank text or when the font cannot be read (reported once).
    SizedTexture Get(const std::string& text, const TextStyle& style);

    // Queues the text to be rendered by RenderPrepared, before it is drawn.
    void Prepare(const std::string& text, const TextStyle& style);
    // Renders the queued texts until `deadline`; whether more remain.
    bool RenderPrepared(std::chrono::steady_clock::time_point deadline);

    // Ends a drawn frame: texts not drawn for a while, and beyond the budget
    // the first to go of those the frame did not draw, are released.
    void EndFrame();
    void Clear();

    // The bytes of the texts' pixels held now, and of those the last frame
    // did not draw that may stay.
    std::size_t HeldBytes() const;
    static constexpr std::size_t kUndrawnBudget = std::size_t{2} << 20;

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;  // the frame
        std::uint64_t asked = 0;     // drawn or asked for ahead, in turn
        std::size_t bytes = 0;
        // Rendered ahead and not drawn yet: kept as long as a prepared picture.
        bool prepared = false;
    };
    using Key = std::tuple<std::string, TextStyle>;
    struct Face {
        TTF_Font* font = nullptr;
        bool failed = false;
    };

    TTF_Font* Font(bool bold);
    static bool IsBlank(const std::string& text);
    static Key KeyOf(const std::string& text, const TextStyle& style);
    Entry& Make(const Key& key);
    void KeepUndrawnWithinBudget();
    SurfacePtr Render(const std::string& text, const TextStyle& style);

    SDL_Renderer* m_renderer;
    std::string m_fontDirectory;
    bool m_ttfReady = false;
    std::array<Face, 2> m_faces;  // regular, bold
    std::map<Key, Entry> m_entries;
    std::map<Key, std::uint64_t> m_prepared;  // waiting, with the turn asked in
    std::uint64_t m_frame = 0;
    std::uint64_t m_asked = 0;
};

}  // namespace tp
