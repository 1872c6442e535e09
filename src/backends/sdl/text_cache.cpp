// Rasterising texts line by line and composing the lines, their alignment and
// the outline into one surface.
#include "backends/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace tp {
namespace {

// Counted in ended frames, not in time: a text last drawn in frame 10 is released at the end of
// frame 131, the first where the difference exceeds 120.
constexpr std::uint64_t kUnusedFrames = 120;
// A text rendered for a screen not shown yet waits as long as its pictures do.
constexpr std::uint64_t kUnusedPreparedFrames = 3600;
constexpr int kLargestPixelSize = 512;
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kOutline{0, 0, 0, 255};

// Keeps empty lines, since each takes its height in the block: "a\n\nb" gives "a", "" and "b", and
// a final line break adds an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// A thin outline that grows with the text, so that small and large texts read
// alike on a busy table.
int OutlineWidth(int pixelSize) {
    // Whole pixels, rounded down but at least one: size 40 gives 2, size 10 gives 1.
    return std::max(1, pixelSize / 16);
}

int AlignedX(TextAlign align, int blockWidth, int lineWidth) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Centre:
            return (blockWidth - lineWidth) / 2;
        case TextAlign::Right:
            return blockWidth - lineWidth;
    }
    return 0;
}

struct Line {
    std::string text;
    SurfacePtr fill;
    SurfacePtr outline;
};

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDirectory)
    : m_renderer(renderer), m_fontDirectory(std::move(fontDirectory)) {
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) std::fprintf(stderr, "threepeaks: cannot start SDL_ttf: %s\n", TTF_GetError());
}

// Textures need the renderer, so it must outlive the cache. Fonts are closed before TTF_Quit,
// after which SDL_ttf may no longer be called, and TTF_Quit only answers a TTF_Init that
// succeeded.
TextCache::~TextCache() {
    m_entries.clear();
    for (Face& face : m_faces)
        if (face.font) TTF_CloseFont(face.font);
    if (m_ttfReady) TTF_Quit();
}

// Opens each face on first use and remembers a failure, so that a missing file is neither tried
// again nor reported at every text. The opening size hardly matters: Render sets its own each
// time.
TTF_Font* TextCache::Font(bool bold) {
    Face& face = m_faces[bold ? 1 : 0];
    if (face.font || face.failed || !m_ttfReady) return face.font;
    const std::string path = m_fontDirectory + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    face.font = TTF_OpenFont(path.c_str(), 32);
    if (!face.font) {
        face.failed = true;
        std::fprintf(stderr, "threepeaks: cannot read the font %s: %s\n", path.c_str(),
                     TTF_GetError());
    }
    return face.font;
}

bool TextCache::IsBlank(const std::string& text) {
    return text.find_first_not_of(" \n") == std::string::npos;
}

TextCache::Key TextCache::KeyOf(const std::string& text, const TextStyle& style) {
    TextStyle key = style;
    // Clamped in the key itself, so that sizes 600 and 700 share the one entry rendered at 512,
    // and a size rounded down to 0 still renders at 1.
    key.pixelSize = std::clamp(style.pixelSize, 1, kLargestPixelSize);
    return {text, key};
}

// The cache keeps ownership of the texture: the pointer holds until EndFrame or Clear releases the
// entry. Drawing a text rendered ahead ends its longer wait, and from then on it ages like the
// others.
SizedTexture TextCache::Get(const std::string& text, const TextStyle& style) {
    if (IsBlank(text)) return {};
    const Key key = KeyOf(text, style);
    auto it = m_entries.find(key);
    Entry& entry = it != m_entries.end() ? it->second : Make(key);
    entry.lastUsed = m_frame;
    entry.asked = ++m_asked;
    entry.prepared = false;
    return {entry.texture.get(), entry.width, entry.height, entry.version};
}

void TextCache::Prepare(const std::string& text, const TextStyle& style) {
    if (IsBlank(text)) return;
    Key key = KeyOf(text, style);
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // Asking again for a text still queued only renews its turn. One already drawn in the
        // current frame is left alone below, as it is in use.
        m_prepared.insert_or_assign(std::move(key), ++m_asked);
    } else if (it->second.lastUsed != m_frame) {
        // Wanted again for a screen to come: it waits with that screen's texts.
        it->second.lastUsed = m_frame;
        it->second.asked = ++m_asked;
        it->second.prepared = true;
    }
}

// The deadline is checked between texts, so the last one begun may run past it. Texts are taken in
// key order, not in the order asked for.
bool TextCache::RenderPrepared(std::chrono::steady_clock::time_point deadline) {
    while (!m_prepared.empty() && std::chrono::steady_clock::now() < deadline) {
        // Copied, not referenced, because the queue's node is erased before the key is used.
        const auto [key, asked] = *m_prepared.begin();
        m_prepared.erase(m_prepared.begin());
        if (m_entries.count(key)) continue;  // drawn meanwhile
        Entry& entry = Make(key);
        entry.lastUsed = m_frame;
        // The turn of the request, not of the rendering, so that the budget releases texts in the
        // order they were asked for.
        entry.asked = asked;
        entry.prepared = true;
    }
    return !m_prepared.empty();
}

// The entry is added even when rendering fails, with no texture and 0 bytes, so that a failing
// text is not rendered again at every frame. Both callers set lastUsed and asked right after; left
// at 0, the entry would look long unused.
TextCache::Entry& TextCache::Make(const Key& key) {
    Entry& entry = m_entries[key];
    const auto& [text, style] = key;
    SurfacePtr surface = Render(text, style);
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
        entry.version = NextTextureVersion();
        entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) *
                      SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_ARGB8888);
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    return entry;
}

SurfacePtr TextCache::Render(const std::string& text, const TextStyle& style) {
    TTF_Font* font = Font(style.bold);
    if (!font) return nullptr;
    // One font object serves every size of its face, so the size must be set before the line
    // height is read or anything is rendered.
    TTF_SetFontSize(font, style.pixelSize);
    const int outline = style.outline ? OutlineWidth(style.pixelSize) : 0;
    const int lineSkip = TTF_FontLineSkip(font);

    std::vector<Line> lines;
    int widest = 0;
    for (const std::string& part : SplitLines(text)) {
        Line& line = lines.emplace_back();
        line.text = part;
        if (part.empty()) continue;  // an empty line only takes its height
        line.fill.reset(TTF_RenderUTF8_Blended(font, part.c_str(), kWhite));
        if (line.fill) widest = std::max(widest, line.fill->w);
    }
    // A second pass over the lines, as the outline is a setting of the shared font. It is put back
    // to 0 so that the next text's fill is not rendered with it.
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        for (Line& line : lines)
            if (line.fill)
                line.outline.reset(TTF_RenderUTF8_Blended(font, line.text.c_str(), kOutline));
        TTF_SetFontOutline(font, 0);
    }
    if (widest == 0) return nullptr;

    // The outline adds its width on every side: with an outline of 2, a widest line of 100 makes a
    // block 104 wide.
    const int width = widest + 2 * outline;
    const int height = static_cast<int>(lines.size()) * lineSkip + 2 * outline;
    SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    // Transparent white under plain text, so that blending the glyphs' edges
    // keeps them white; transparent black under an outline, which is black.
    const Uint32 clear = outline > 0 ? 0x00000000u : 0x00FFFFFFu;
    SDL_FillRect(block.get(), nullptr, clear);
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (!line.fill) continue;
        const int x = AlignedX(style.align, widest, line.fill->w);
        const int y = static_cast<int>(i) * lineSkip;
        // The outlined glyphs are larger by the outline on each side, so they go at the line's
        // corner and the fill goes inside them, shifted by that width. The outline comes first, or
        // it would cover the fill.
        if (line.outline) {
            SDL_Rect at{x, y, 0, 0};
            SDL_BlitSurface(line.outline.get(), nullptr, block.get(), &at);
        }
        SDL_Rect at{x + outline, y + outline, 0, 0};
        SDL_BlitSurface(line.fill.get(), nullptr, block.get(), &at);
    }
    return block;
}

void TextCache::EndFrame() {
    // The subtraction cannot wrap: lastUsed is only ever set to the current frame, which never
    // goes back.
    std::erase_if(m_entries, [this](const auto& entry) {
        const std::uint64_t unused = entry.second.prepared ? kUnusedPreparedFrames : kUnusedFrames;
        return m_frame - entry.second.lastUsed > unused;
    });
    // Must run before the frame number advances, since a text counts as drawn when its lastUsed
    // equals m_frame; a step later, the texts on screen would count as undrawn too.
    KeepUndrawnWithinBudget();
    ++m_frame;
}

// Those left behind go first, drawn longest ago first, then those rendered
// ahead in the order they were asked for: the screens' texts most likely
// needed are asked for last. Asked for again, a text counts as rendered ahead
// from then on.
void TextCache::KeepUndrawnWithinBudget() {
    const auto undrawn = [this](const Entry& entry) {
        return entry.prepared || entry.lastUsed != m_frame;
    };
    std::size_t bytes = 0;
    for (const auto& [key, entry] : m_entries)
        if (undrawn(entry)) bytes += entry.bytes;
    if (bytes <= kUndrawnBudget) return;
    // Erasing from a map leaves the iterators to its other entries valid, so they can be
    // collected, sorted and then erased one by one.
    std::vector<std::map<Key, Entry>::iterator> firstToGo;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (undrawn(it->second)) firstToGo.push_back(it);
    std::stable_sort(firstToGo.begin(), firstToGo.end(), [](const auto& a, const auto& b) {
        // False sorts before true: a text left behind with turn 9 goes before one rendered ahead
        // with turn 3.
        return std::tie(a->second.prepared, a->second.asked) <
               std::tie(b->second.prepared, b->second.asked);
    });
    for (const auto& it : firstToGo) {
        if (bytes <= kUndrawnBudget) break;
        bytes -= it->second.bytes;
        m_entries.erase(it);
    }
}

std::size_t TextCache::HeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : m_entries) bytes += entry.bytes;
    return bytes;
}

// The queue goes too, so texts wanted ahead must be asked for again. The fonts stay open.
void TextCache::Clear() {
    m_entries.clear();
    m_prepared.clear();
}

}  // namespace tp
