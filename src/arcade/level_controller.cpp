// Drawing one level button from its record.
#include "arcade/level_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/sprite_catalogue.h"
#include "records/reward_data.h"

namespace tp {

// Binds one map button to its scene elements and redraws it from a level's record. Find must
// succeed first, because InitData and changeOrient use the element pointers without checking them.
// InitData then sets the lock picture, the gift, the stars and the digits anew on each call, so
// one button can be reused for another level. Parts are mostly hidden through SetOpaque, which
// replaces the image's tint with white at alpha 1 or 0.
void SetOpaque(Element& image, bool opaque) {
    image.image->color = Color{1, 1, 1, opaque ? 1.0f : 0.0f};
}

Result<LevelController> LevelController::Find(Element& button, const LevelPictures& pictures,
                                              const SpriteCatalogue* sprites) {
    LevelController level;
    Lookup find(button);
    level.button = &button;
    level.main = find.Get("Main", Needs::Image);
    level.stageText = find.Get("StageText", Needs::Image);
    // The scene names the stars Star_0 to Star_2, left in that order in starList.
    for (std::size_t k = 0; k < level.starList.size(); ++k)
        level.starList[k] = find.Get("Star_" + std::to_string(k), Needs::Image);
    // LevelText_0 is required and the further digits are optional. The list's size names the next
    // one, so the search stops at the first gap: with LevelText_0, _1 and _3 the button has two
    // digits.
    if (Element* first = find.Get("LevelText_0", Needs::Image)) {
        level.levelText.push_back(first);
        while (Element* next = find.Optional("LevelText_" + std::to_string(level.levelText.size()),
                                             Needs::Image))
            level.levelText.push_back(next);
    }
    level.gift = find.Get("Gift", Needs::Image);
    level.giftBlock = find.Get("GiftBlock");
    level.giftBack = find.Get("GiftBack", Needs::Image);
    level.giftFace = find.Get("GiftFace", Needs::Image);
    level.giftBg = find.Get("GiftBg", Needs::Image);
    if (!find.Ok()) return find.Failure();
    // InitData indexes stars up to entry 5 and DrawNumber digits up to entry 9 without a check, so
    // short lists are refused here.
    if (pictures.starSprite.size() < 6 || pictures.number.size() < 10)
        return Error{"the level buttons need six star pictures and ten digit pictures"};
    // Only the addresses are kept, so the pictures and the catalogue must outlive the button.
    level.m_pictures = &pictures;
    level.m_sprites = sprites;
    return level;
}

void LevelController::InitData(const MapData& _mapData, int _mapLevel,
                               const std::vector<int>* rewards, const RewardPicture& pictureOf) {
    mapData = _mapData;
    level = _mapLevel;
    starCount = _mapData.star;
    isLock = _mapData.isLock;
    main->image->sprite = isLock ? m_pictures->block : m_pictures->unBlock;

    // The index counts from 0, so indexes 4, 9 and 14, shown as 5, 10 and 15, are the gift levels.
    if (_mapLevel % 5 != 4) {
        giftBlock->active = false;
        // A gift level not yet won, or still locked, shows the gift; a won one shows the panel of
        // what it gave.
        SetOpaque(*gift, false);
    } else if (_mapData.score == 0 || isLock) {
        SetOpaque(*gift, true);
        giftBlock->active = false;
    } else {
        giftBlock->active = true;
        DrawGift(rewards, pictureOf);
        SetOpaque(*gift, false);
    }

    for (Element* digit : levelText) {
        digit->image->sprite.clear();
        digit->active = false;  // an image without a picture would draw a plain block
    }
    if (isLock) {
        SetOpaque(*stageText, false);
        for (Element* star : starList) SetOpaque(*star, false);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        Element& star = *starList[static_cast<std::size_t>(k)];
        SetOpaque(star, true);
        // With two stars won, positions 0 and 1 take entries 0 and 1, and position 2 takes entry
        // 5, its picture for a star not won.
        star.image->sprite =
            m_pictures->starSprite[static_cast<std::size_t>(k < starCount ? k : k + 3)];
    }
    SetOpaque(*stageText, true);
    DrawNumber(_mapLevel + 1);
}

// One code shows in the face's place; two in the back's and the background's,
// in that order; three each in the place of its kind. A place whose code names
// no picture stays empty rather than showing what an earlier level gave.
void LevelController::DrawGift(const std::vector<int>* rewards, const RewardPicture& pictureOf) {
    for (Element* place : {giftBg, giftFace, giftBack}) {
        place->image->sprite.clear();
        SetOpaque(*place, false);
    }
    if (!rewards) return;
    const auto show = [&](Element* place, int code) { place->image->sprite = pictureOf(code); };
    const std::vector<int>& codes = *rewards;
    if (codes.size() == 1) {
        show(giftFace, codes[0]);
    } else if (codes.size() == 2) {
        show(giftBack, codes[0]);
        show(giftBg, codes[1]);
    } else if (codes.size() == 3) {
        for (const int code : codes) {
            const std::optional<RewardItem> item = RewardItemOfCode(code);
            if (!item) continue;
            if (item->kind == RewardKind::CardFace) show(giftFace, code);
            if (item->kind == RewardKind::BackGround) show(giftBg, code);
            if (item->kind == RewardKind::CardBack) show(giftBack, code);
        }
    }
    // Only places that received a picture become visible, since an opaque image without one would
    // draw a plain block.
    for (Element* place : {giftBg, giftFace, giftBack})
        SetOpaque(*place, !place->image->sprite.empty());
}

// A number with more digits than the button has images is not drawn.
void LevelController::DrawNumber(int number) {
    const std::string digits = std::to_string(number);
    if (digits.size() > levelText.size()) return;
    // Digits fill the images from the left: 42 puts 4 in the first and 2 in the second. Images
    // beyond the number stay inactive, as InitData left them.
    for (std::size_t j = 0; j < digits.size(); ++j) {
        Element& image = *levelText[j];
        image.active = true;
        image.image->sprite = m_pictures->number[static_cast<std::size_t>(digits[j] - '0')];
        // Digit pictures can differ in size, so each image takes its picture's natural size;
        // without a catalogue entry it keeps the size it had.
        if (m_sprites)
            if (const SpriteInfo* info = m_sprites->Find(image.image->sprite))
                image.SetSize(info->NaturalSize());
    }
}

void LevelController::changeOrient(bool isLandscape) {
    giftBlock->SetLocalPosition(isLandscape ? Vec2{-20, 0} : Vec2{0, 0});
    gift->SetLocalPosition(isLandscape ? Vec2{25, 94} : Vec2{47, 94});
}

}  // namespace tp
