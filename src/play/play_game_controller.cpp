// The play screen: creation from its screen definition, showing and hiding it,
// its texts and buttons, and the operations on the card views as a whole.
#include "play/play_game_controller.h"

#include <algorithm>
#include <map>

#include "deal/card_rank.h"
#include "deal/shuffle.h"
#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "play/layout/card_view_data.h"
#include "play/play_texts.h"
#include "records/player_progress.h"
#include "records/saved_game.h"

namespace tp {

namespace {

// Serves two purposes: it is the section under which the settings below are read, and the prefix
// of the handler names, as in "PlayGameController.Undo". Changing it would break both lookups.
constexpr const char* kController = "PlayGameController";

// The standard tableau's names: a base row Card0-Card9, rows of 9 and 6 above it,
// the peaks Card25-Card27, then the stock and waste views.
std::vector<std::string> DefaultCardOrder() {
    // Used when the configuration gives no "AllCardList". The rows add up to 10 + 9 + 6 + 3 = 28
    // tableau cards, so with the two piles the list has 30 names, and the order matters because
    // BuildCards takes a card's role from its place.
    std::vector<std::string> names;
    for (int i = 0; i < 28; ++i) names.push_back("Card" + std::to_string(i));
    names.emplace_back("CardLeft");
    names.emplace_back("CardRight");
    return names;
}

// The second-last card view is the stock view, the last the waste view, and
// every other one a tableau card.
bool HasRoleOfPlace(const CardController& card, std::size_t index, std::size_t count) {
    // Adding to the index instead of subtracting from the count keeps the unsigned arithmetic from
    // wrapping for short lists. With 30 names, index 28 must be the stock view alone, index 29 the
    // waste view alone, and 0 to 27 neither.
    if (index + 2 == count) return card.isDrawLeft && !card.isDrawRight;
    if (index + 1 == count) return card.isDrawRight && !card.isDrawLeft;
    return card.IsTableauCard();
}

}  // namespace

// Only stores the references. The steps that can fail are left to Create, since a constructor has
// no Result to return.
PlayGameController::PlayGameController(Platform& platform, PlayerProgress& progress, PlayHost& host)
    : m_platform(platform), m_progress(progress), m_host(host) {}

// Undoes what Create and the running animations registered under this controller. Callbacks kept
// by the loop hold a plain pointer to it, so they must be gone before its members are. It also
// runs for a controller that Create gives up halfway, hence the null checks on the elements.
PlayGameController::~PlayGameController() {
    m_platform.sizeChanges.Unsubscribe(this);
    FrameLoop& loop = m_platform.loop;
    loop.RemoveSteps(this);
    loop.routines.StopAll(this);
    loop.timers.Cancel(this);
    loop.tweens.Kill(this);
    // Tweens are killed by owner, and some belong to an element rather than to the controller: the
    // daily banner's delayed call is owned by dailyObj yet captures this. Kill(this) does not
    // reach those, so an element that comes to own such a tween needs a place in this list.
    for (Element* element : {m_elements.drop1, m_elements.drop2, m_elements.hint1, m_elements.hint2,
                             m_elements.hintObject, m_elements.dailyObj})
        if (element) loop.tweens.Kill(element);
    // Walks the children themselves rather than dropList, because dropList is filled only at the
    // end of FindElements and may still be empty here.
    if (m_elements.dropHolder)
        for (const auto& child : m_elements.dropHolder->Children()) loop.tweens.Kill(child.get());
    m_cards.clear();  // the cards stop their own animations
}

// Builds the controller in stages and returns the first error met, in which case the unique_ptr
// destroys the partly built object. Frame steps and size changes are hooked up only after the
// stages have succeeded, so no callback ever sees missing elements or an unbuilt tableau.
Result<std::unique_ptr<PlayGameController>> PlayGameController::Create(Platform& platform,
                                                                       Element& screen,
                                                                       const SceneConfig& config,
                                                                       PlayerProgress& progress,
                                                                       PlayHost& host) {
    std::unique_ptr<PlayGameController> controller(
        new PlayGameController(platform, progress, host));
    controller->ReadConfig(config);
    TP_TRY(controller->FindElements(screen));
    TP_TRY(controller->BuildCards(screen, config));

    // The plain pointer stays good after the unique_ptr is handed to the caller, because only the
    // ownership moves and not the object. It is also the key under which the destructor removes
    // the step and the subscription.
    PlayGameController* self = controller.get();
    platform.loop.AddStep(self, [self](float dt) {
        self->UpdateIdle(dt);
        self->ShowPileTexts();
    });
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return controller;
}

void PlayGameController::ReadConfig(const SceneConfig& config) {
    // Each member's initial value in the header doubles as the fallback here, so a setting left
    // out of the configuration keeps that default.
    m_timeRate = config.GetInt(kController, "TIME_RATE", m_timeRate);
    m_timeDraw = config.GetFloat(kController, "TIME_DRAW", m_timeDraw);
    m_timeDrop = config.GetFloat(kController, "timeDrop", m_timeDrop);
    m_timeAnim = config.GetFloat(kController, "TIME_ANIM", m_timeAnim);
    m_jumpHeight = config.GetFloat(kController, "jumpHeight", m_jumpHeight);
    m_timeBlinkDraw = config.GetFloat(kController, "TimeBlinkDraw", m_timeBlinkDraw);
    m_timeDelayHideDaily = config.GetFloat(kController, "TimeDelayHideDaily", m_timeDelayHideDaily);
    // A rate of 0 or less would put every win into one band and break the score.
    if (m_timeRate < 1) m_timeRate = 60;

    // Fallback faces, one for each card value in order, from "face/0/0" up. The index in
    // m_cardValue is the card value, so the order of this list must not change.
    std::vector<std::string> faces;
    for (int value = 0; value < kDeckSize; ++value)
        faces.push_back("face/0/" + std::to_string(value));
    m_cardValue = config.GetStrings(kController, "CardValue", faces);
}

Result<void> PlayGameController::FindElements(Element& screen) {
    // The lookups are all made before the result is tested, and none of the pointers is followed
    // until Ok() has passed. The Needs argument names the part that later code uses unchecked, as
    // LoadLevelText does with levelText's text, so a new use of that kind needs its argument here
    // too.
    Lookup look(screen);
    m_elements.playGame = look.Get("PlayGame", Needs::Group);
    m_elements.backGround = look.Get("BackGround", Needs::Image);
    m_elements.cardBack = look.Get("CardBack", Needs::Image);
    m_elements.levelText = look.Get("LevelText", Needs::Text);
    m_elements.levelElement = look.Get("Level", Needs::Text);
    m_elements.moveText = look.Get("MoveText", Needs::Text);
    m_elements.timeText = look.Get("TimeText", Needs::Text);
    m_elements.currentTurnText = look.Get("CurrentTurnText", Needs::Text);
    m_elements.textEnd = look.Get("TextEnd");
    m_elements.losePopUp = look.Get("LosePopUp", Needs::Group);
    m_elements.loseDialog = look.Get("LosePopUp/Panel");
    m_elements.endAnim = look.Get("EndAnim", Needs::Group);
    m_elements.drop1 = look.Get("Drop1", Needs::Image);
    m_elements.drop2 = look.Get("Drop2", Needs::Image);
    m_elements.dropHolder = look.Get("DropHolder");
    m_elements.splitTarget = look.Get("SplitTarget");
    m_elements.targetDrop = look.Get("TargetDrop");
    m_elements.heart1 = look.Get("Heart1");
    m_elements.drawBtn = look.Get("DrawBtn", Needs::Button);
    m_elements.hint1 = look.Get("Hint1", Needs::Image);
    m_elements.hint2 = look.Get("Hint2", Needs::Image);
    m_elements.hintObject = look.Get("HintObject", Needs::Image);
    m_elements.toast = look.Get("Toast");
    m_elements.toastText = look.Get("ToastText", Needs::Text);
    m_elements.blinkDraw = look.Get("BlinkDraw");
    m_elements.textPlayGame = look.Get("TextPlayGame");
    m_elements.rectAllText = look.Get("RectAllText");
    m_elements.buttonBoxBottom = look.Get("ButtonBoxBottom");
    m_elements.buttonBoxPortrait = look.Get("ButtonBoxPortrait");
    m_elements.left = look.Get("Left");
    m_elements.right = look.Get("Right");
    m_elements.gameBox = look.Get("GameBox");
    m_elements.drawBox = look.Get("DrawBox");
    m_elements.dailyObj = look.Get("DailyObj");
    m_elements.dailyText = look.Get("DailyText", Needs::Text);
    m_elements.stockCount = look.Get("StockCount", Needs::Text);
    m_elements.runCount = look.Get("RunCount", Needs::Text);
    m_elements.dealNumberText = look.Get("DealNumber", Needs::Text);
    if (!look.Ok()) return look.Failure();
    TP_TRY(CheckLayoutElements());

    // Children without an image are passed over, so the holder may contain other elements. An
    // empty pool is an error at creation.
    for (const auto& child : m_elements.dropHolder->Children())
        if (child->image) m_elements.dropList.push_back(child.get());
    if (m_elements.dropList.empty())
        return Error{"element '" + m_elements.dropHolder->Path() + "' holds no flying image"};
    return {};
}

// The card views in the order the configuration lists them, the stock and waste
// views last, each with the cards that cover it, and the three key cards.
Result<void> PlayGameController::BuildCards(Element& screen, const SceneConfig& config) {
    // Works in two passes: the first makes a controller for each view, the second links the cards
    // to their covers. A card may therefore name a cover that stands later in the list. The links
    // then become the index-based layout that the session plays on.
    const std::vector<std::string> order =
        config.GetStrings(kController, "AllCardList", DefaultCardOrder());
    // Three is one tableau card plus the two piles. It also keeps the size() - 2 below, and the
    // one in TableauCount(), from going under zero.
    if (order.size() < 3)
        return Error{"\"AllCardList\" must name the tableau cards and the two piles"};

    std::map<std::string, CardController*> byName;
    std::vector<CardViewData> data;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& name = order[i];
        Result<Element*> view = Require(screen, name, Needs::Image);
        if (!view) return view.Failure();
        // A repeated name would put two controllers on one view, with byName knowing only the
        // later one.
        if (byName.count(name)) return Error{"\"AllCardList\" names '" + name + "' twice"};
        Result<CardViewData> read = ReadCardViewData(*view.Value());
        if (!read) return read.Failure();
        // m_cards owns the controllers, while allCardList, byName and cardRelated hold plain
        // pointers to them. Because each one is allocated on its own, those pointers survive the
        // growth of the vector.
        m_cards.push_back(std::make_unique<CardController>(*this, m_platform.loop, *view.Value()));
        CardController* card = m_cards.back().get();
        // The two flags must be set before HasRoleOfPlace, which compares them with the card's
        // position.
        card->isDrawLeft = read.Value().isDrawLeft;
        card->isDrawRight = read.Value().isDrawRight;
        if (!HasRoleOfPlace(*card, i, order.size())) {
            return Error{"'" + name + "': the last two of \"AllCardList\" must be the stock " +
                         "view (IsDrawLeft) and the waste view (IsDrawRight), and only they"};
        }
        // The place is the index in allCardList, and for a tableau card it is also its index in
        // the session's layout. That shared number ties a view to its card in the deal.
        card->place = static_cast<int>(i);
        m_elements.allCardList.push_back(card);
        byName[name] = card;
        data.push_back(read.Take());
    }
    m_elements.cardLeft = m_elements.allCardList[m_elements.allCardList.size() - 2];
    m_elements.cardRight = m_elements.allCardList.back();

    // data runs parallel to allCardList, so data[i] belongs to card i. An entry is refused when
    // the covered card is a pile, or when its cover is unknown, a pile or the card itself.
    for (std::size_t i = 0; i < m_elements.allCardList.size(); ++i) {
        CardController& card = *m_elements.allCardList[i];
        for (const std::string& coverName : data[i].coveredBy) {
            const auto cover = byName.find(coverName);
            if (!card.IsTableauCard() || cover == byName.end() || !cover->second->IsTableauCard() ||
                cover->second == &card) {
                return Error{"'" + order[i] + "' is covered by '" + coverName +
                             "', which is not another tableau card"};
            }
            card.cardRelated.push_back(cover->second);
        }
    }
    // Restates the links as places, so the session needs no card views. Since the piles come last,
    // the places 0 to TableauCount() - 1 are exactly the tableau cards.
    TableauLayout layout;
    for (int i = 0; i < TableauCount(); ++i) {
        std::vector<int> covers;
        for (const CardController* cover :
             m_elements.allCardList[static_cast<std::size_t>(i)]->cardRelated)
            covers.push_back(cover->place);
        layout.coveredBy.push_back(std::move(covers));
    }

    struct KeyField {
        CardController** key;
        const char* field;
        const char* fallback;
    };
    // Each entry pairs the element field to fill with its configuration name and its default card.
    // The three are resolved before layout.keys reads their places, because a name that is not a
    // tableau card ends the build first.
    for (const KeyField& k : {KeyField{&m_elements.cardKey, "CardKey", "Card25"},
                              KeyField{&m_elements.cardKey2, "CardKey2", "Card26"},
                              KeyField{&m_elements.cardKey3, "CardKey3", "Card27"}}) {
        const std::string name = config.GetString(kController, k.field, k.fallback);
        const auto key = byName.find(name);
        if (key == byName.end() || !key->second->IsTableauCard())
            return Error{std::string("\"") + k.field + "\" '" + name + "' is not a tableau card"};
        *k.key = key->second;
    }
    layout.keys = {m_elements.cardKey->place, m_elements.cardKey2->place,
                   m_elements.cardKey3->place};
    // Replaces the default-made session with one over the finished layout. Anything stored in
    // m_session before this point would be lost.
    m_session = PlaySession(layout);

    // The pile views are in this list too, so their clicks also go through OnCardClick. A button
    // already on the view is kept and the handler is added behind any it has.
    for (CardController* card : m_elements.allCardList) {
        if (!card->cardBg.button) card->cardBg.button.emplace();
        card->cardBg.button->onClick.emplace_back([card](Element&) { card->OnCardClick(); });
    }
    return {};
}

// Makes the operations available to the screen's buttons under their full names. The handlers hold
// a plain pointer to this controller, so it must outlive their use.
void PlayGameController::RegisterHandlers(HandlerRegistry& handlers) {
    // Fits only operations without arguments: the clicked element and the binding's arguments are
    // dropped. An operation that needs them must be registered directly.
    auto bind = [this, &handlers](const std::string& name,
                                  void (PlayGameController::*operation)()) {
        handlers.Register(std::string(kController) + "." + name,
                          [this, operation](Element&, const std::vector<BindingArgument>&) {
                              (this->*operation)();
                          });
    };
    bind("OnDrawClick", &PlayGameController::OnDrawClick);
    // The New Deal buttons are bound to "NewGame"; a deal moved in asks first.
    bind("NewGame", &PlayGameController::OnNewDealClick);
    bind("OnConfirmNewDealClick", &PlayGameController::OnConfirmNewDealClick);
    bind("OnKeepPlayingClick", &PlayGameController::OnKeepPlayingClick);
    bind("Hint", &PlayGameController::Hint);
    bind("Undo", &PlayGameController::Undo);
    bind("OnSettingClick", &PlayGameController::OnSettingClick);
    bind("OnButtonBackClick", &PlayGameController::OnButtonBackClick);
    bind("RunLose", &PlayGameController::RunLose);
    bind("RunWin", &PlayGameController::RunWin);
    bind("HideLosePopUp", &PlayGameController::HideLosePopUp);
    bind("AnimShackleCard", &PlayGameController::AnimShackleCard);
}

// ---- the screen ---------------------------------------------------------------

void PlayGameController::ShowPlayGame(bool isSetting, bool isNewGame) {
    // Shows the screen and redraws it from the present deal. A new deal starts only for isNewGame
    // without isSetting, so ShowPlayGame(true, true) and ShowPlayGame(false, false) both leave the
    // deal on the table.
    m_isShow = true;
    // Size changes are not laid out while the screen is hidden, so the layout has to be caught up
    // here.
    ApplyLayout(m_platform.screen.Size());
    ShowScreen(*m_elements.playGame);
    PrepareCardFaces();
    PrepareHiddenParts(m_platform.loop, *m_elements.playGame);
    PrepareNextScreens(m_platform.loop, *m_elements.playGame, {"Setting", "Map", "Home"});
    m_host.HideResult();

    m_elements.backGround->image->sprite = m_host.BackgroundSprite();
    m_elements.cardBack->image->sprite = m_host.CardBackSprite();
    // Must come before the loop below, so that the cards turned face up there find the faces now
    // in force.
    SetCardFace();
    for (CardController* card : m_elements.allCardList) {
        // CheckCardClick decides which side is drawn.
        if (card->CheckCardClick()) {
            card->ShowFace();
        } else {
            card->ShowBack();
        }
    }

    HideAllDrop();
    LoadLevelText();
    if (!isSetting && isNewGame) StartGame();
}

// The panel only turns transparent and stops taking touches; it stays in place,
// because the deal goes on behind it and its cards fly to world positions.
void PlayGameController::HidePlayGame() {
    SetGroupVisible(*m_elements.playGame, false);
    m_isShow = false;
}

// Matches the two lists from their ends. If the host gives 13 faces for 52 values, they land on
// values 39 to 51 and the others keep their sprites. If it gives 54, its first two go unused, and
// an empty list changes nothing.
void PlayGameController::SetCardFace() {
    const std::vector<std::string> faces = m_host.CardFaces();
    const std::size_t count = std::min(faces.size(), m_cardValue.size());
    // Counting from 1 makes size() - i run from the last entry down, and count keeps it from
    // passing the start of either list.
    for (std::size_t i = 1; i <= count; ++i)
        m_cardValue[m_cardValue.size() - i] = faces[faces.size() - i];
}

void PlayGameController::PrepareCardFaces() {
    // The hook is optional, and without it there is nothing to prepare.
    if (!m_platform.loop.hooks.prepareSprite) return;
    for (const std::string& face : m_host.CardFaces()) m_platform.loop.hooks.prepareSprite(face);
}

void PlayGameController::LoadLevelText() {
    // Switched on for each mode, since the element may have been left inactive. Despite its name
    // it shows the mode's name.
    m_elements.levelText->active = true;
    switch (Mode()) {
        case Classis:
            m_elements.levelText->text->text = kClassicModeText;
            break;
        case Daily:
            m_elements.levelText->text->text = kDailyChallengeText;
            break;
        default:
            // The level itself has a label of its own beside the mode's.
            m_elements.levelText->text->text = kArcadeModeText;
    }
}

// Changes only the label. To change the count as well, use SetMoveCount, or the text and the
// session will disagree.
void PlayGameController::ShowMove(int move) {
    m_elements.moveText->text->text = MoveLabel(move);
}

void PlayGameController::ShowTime(int time) {
    m_elements.timeText->text->text = TimeLabel(time);
}

void PlayGameController::SetMoveCount(int move) {
    m_session.SetMoves(move);
    // Reads the count back from the session instead of reusing the argument, so the label shows
    // what the session holds. SetTime does the same for the seconds.
    ShowMove(MoveCount());
}

void PlayGameController::SetTime(int time) {
    m_session.SetSeconds(time);
    ShowTime(Time());
}

void PlayGameController::OnSettingClick() {
    m_host.Sound(PlaySound::Button, true);
    // Hiding first means IsShown() is already false when the host opens the settings.
    // OnButtonBackClick keeps the same order before leaving.
    HidePlayGame();
    m_host.ShowSettings();
}

void PlayGameController::OnButtonBackClick() {
    m_host.Sound(PlaySound::Button, true);
    HidePlayGame();
    m_host.LeavePlay();
}

void PlayGameController::ShowTextEnd() {
    m_elements.textEnd->active = true;
    // The delayed call is owned by the controller, so Kill(this) cancels it. Code that kills the
    // controller's tweens while the text is up must switch the text off itself.
    m_platform.loop.tweens.DelayedCall(this, 1, [this] { m_elements.textEnd->active = false; });
}

void PlayGameController::HideLosePopUp() {
    HideScreen(*m_elements.losePopUp);
}

// ---- the card views as a whole --------------------------------------------------

void PlayGameController::CheckAllFaceUp(bool isUp) {
    for (CardController* card : m_elements.allCardList) {
        // The pile views are left out, because turning the tableau must not change how the stock
        // and the waste are shown.
        if (!card->IsTableauCard()) continue;
        if (isUp) {
            card->FaceUp();
        } else {
            card->FaceDown();
        }
    }
}

// Hides by alpha and touch alone: the element stays active and the deal's stock is untouched. Both
// settings go together, so that an invisible pile does not catch touches.
void PlayGameController::HideCardLeft(bool isHide) {
    m_elements.cardLeft->cardBg.image->color.a = isHide ? 0 : 1;
    m_elements.cardLeft->cardBg.image->takesTouches = !isHide;
}

// The waste view's counterpart. The deal's waste keeps its cards while the view is hidden.
void PlayGameController::HideCardRight(bool isHide) {
    m_elements.cardRight->cardBg.image->color.a = isHide ? 0 : 1;
    m_elements.cardRight->cardBg.image->takesTouches = !isHide;
}

// Undone draws are back at the front of the deal's stock before their cards have landed, so that
// many entries are skipped. With a stock of 7, 12, 30 and one card in flight the result is 12, 30.
std::vector<int> PlayGameController::CardLeftValue() const {
    // Capped at the stock's size, so that the start of the range never passes its end; the result
    // is then empty.
    const std::size_t flying =
        std::min(Deal().stock.size(), static_cast<std::size_t>(m_stockInFlight));
    return {Deal().stock.begin() + static_cast<std::ptrdiff_t>(flying), Deal().stock.end()};
}

// One sign is enough: the deal routine, its flag, a tween on Drop1, undone draws on their way
// back, or pool images carrying played cards. A new kind of flight needs its own term here, or
// callers will take the views as settled while they still lag the model.
bool PlayGameController::CardsInFlight() const {
    const Tweener& tweens = m_platform.loop.tweens;
    return m_platform.loop.routines.IsRunning(m_dealRoutine) || m_isAnimDraw ||
           tweens.IsTweening(m_elements.drop1) || m_stockInFlight > 0 || !m_dropFlight.empty();
}

std::vector<Element*> PlayGameController::CardViews() const {
    std::vector<Element*> views;
    views.reserve(m_elements.allCardList.size());
    for (const CardController* card : m_elements.allCardList) views.push_back(&card->cardBg);
    return views;
}

// Compares pointers, so a null card gives -1 like any stranger. The pile views are found too, as
// 28 and 29 in the standard order, so a caller that wants a tableau card must also compare with
// TableauCount().
int PlayGameController::IndexOf(const CardController* card) const {
    const auto found =
        std::find(m_elements.allCardList.begin(), m_elements.allCardList.end(), card);
    return found == m_elements.allCardList.end()
               ? -1
               : static_cast<int>(found - m_elements.allCardList.begin());
}

// Asked of the progress on each call and not kept here, so a change of mode there is seen by the
// next call. Slot() works the same way.
GameMode PlayGameController::Mode() const {
    return m_progress.Mode();
}

int PlayGameController::Slot() const {
    return m_progress.Slot();
}

}  // namespace tp
