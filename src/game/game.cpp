// The composition root. Screens are loaded in drawing order (later files on
// top); the player's progress and the application controller are made before
// every screen controller, because the controller's creation writes the
// first-run defaults the others read and loads the progress.
#include "game/game.h"

#include "arcade/arcade_win.h"
#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "arcade/reward_controller.h"
#include "arcade/win_celebration.h"
#include "daily/daily_controller.h"
#include "daily/daily_records.h"
#include "daily/trophy_controller.h"
#include "game/deal_end_back_key.h"
#include "platform/ui/handlers.h"
#include "play/confirm_new_deal.h"
#include "play/play_game_controller.h"
#include "records/player_progress.h"
#include "records/reward_data.h"
#include "shell/ad_pacing.h"
#include "shell/audio_controller.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/loading_controller.h"
#include "shell/notice_controller.h"
#include "shell/play_screen_host.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/popup_controller.h"
#include "shell/rate_game_controller.h"
#include "shell/scene_manager.h"
#include "shell/sound_manager.h"
#include "shell/statistics_controller.h"

namespace tp {
namespace {

// Drawing order: the home screen at the bottom, the daily screen over it and
// the trophy screen over that, the play screen, settings and pickers, the statistics over home and
// settings, the new-deal question over the play and daily screens, how to play over those, the
// loading screen over them, and over everything the notice that progress is not being saved. The
// result popup and the rating prompt are moved into the play screen once loaded (see AttachPopups).
constexpr std::string_view kSceneFiles[] = {
    "home",     "map",        "daily",     "trophy",     "play",   "setting",
    "cardpack", "background", "cardface",  "statistics", "popup",  "rate",
    "reward",   "confirm",    "howtoplay", "loading",    "notice",
};

const SceneConfig kNoConfig;

void KillTweensOf(Tweener& tweens, Element& root) {
    tweens.Kill(&root);
    for (const auto& child : root.Children()) KillTweensOf(tweens, *child);
}

}  // namespace

Game::Game(Platform& platform) : m_platform(platform) {}

// The members go in the reverse of their order, the controllers before what
// they point into; ReleasePlatform runs after the last of them.
Game::~Game() = default;

void Game::ReleasePlatform() {
    m_platform.loop.timeScale = 1;
    for (const std::string& name : m_handlerNames)
        m_platform.handlers.Register(name, [](Element&, const std::vector<BindingArgument>&) {});
    for (LoadedScene& scene : m_scenes) {
        if (scene.insidePlay) continue;  // goes with the play screen
        KillTweensOf(m_platform.loop.tweens, *scene.root);
        scene.root->Detach();
    }
}

HomeController& Game::home() {
    return *m_home;
}
PlayGameController& Game::play() {
    return *m_play;
}
LoadingController& Game::loading() {
    return *m_loading;
}
PopupController& Game::popup() {
    return *m_popup;
}
PopUpRateController& Game::rate() {
    return *m_rate;
}
StatisticsController& Game::statistics() {
    return *m_statistics;
}
MapScreen& Game::map() {
    return *m_map;
}
SettingsScreen& Game::setting() {
    return *m_setting;
}
CardBackPicker& Game::cardPack() {
    return *m_cardPack;
}
BackgroundPicker& Game::backGround() {
    return *m_backGround;
}
CardFacePicker& Game::cardFace() {
    return *m_cardFace;
}
DailyScreen& Game::daily() {
    return *m_daily;
}
RewardScreen& Game::reward() {
    return *m_reward;
}
ArcadeWinScreen& Game::arcadeWin() {
    return *m_arcadeWin;
}
WinCelebrationScreen& Game::celebration() {
    return *m_celebration;
}

Result<std::unique_ptr<Game>> Game::Create(Platform& platform,
                                           const std::function<void(ShellConfig&)>& adjust) {
    std::unique_ptr<Game> game(new Game(platform));
    TP_TRY(game->LoadScenes());
    game->m_shellConfig = ReadShellConfig(game->ConfigOf("loading"));
    if (adjust) adjust(game->m_shellConfig);
    // What the start writes (on the first start, every default) is written
    // together: one durable write instead of one a key.
    PrefsTransaction startWrites(platform.prefs);
    TP_TRY(game->CreateControllers());
    game->RegisterHandlers();
    game->m_sceneManager->StartUp();
    game->m_home->StartUp();
    game->m_daily->StartUp();
    startWrites.Commit();
    return game;
}

Result<void> Game::LoadScenes() {
    for (std::string_view file : kSceneFiles) {
        const std::string path =
            m_platform.dataDirectory + "/scenes/" + std::string(file) + ".json";
        Result<Scene> scene = LoadSceneFile(path, m_platform.sprites);
        if (!scene) return scene.Failure();
        Scene& loaded = scene.Value();
        LoadedScene entry;
        entry.file = std::string(file);
        entry.path = path;
        entry.root = &m_platform.canvas.AddChild(std::move(loaded.root));
        entry.templates = std::move(loaded.templates);
        entry.config = std::move(loaded.config);
        m_scenes.push_back(std::move(entry));
    }
    return {};
}

Element* Game::ScreenRoot(std::string_view file) const {
    for (const LoadedScene& scene : m_scenes)
        if (scene.file == file) return scene.root;
    return nullptr;
}

const SceneConfig& Game::ConfigOf(std::string_view file) const {
    for (const LoadedScene& scene : m_scenes)
        if (scene.file == file) return scene.config;
    return kNoConfig;
}

Error Game::InFile(std::string_view file, const Error& error) const {
    for (const LoadedScene& s : m_scenes)
        if (s.file == file) return Error{s.path + ": " + error.message};
    return error;
}

const Element* Game::FindTemplate(std::string_view name) const {
    for (const LoadedScene& scene : m_scenes)
        for (const auto& element : scene.templates)
            if (element->name == name) return element.get();
    return nullptr;
}

// Creates one screen controller on the root of `file`; its Error is prefixed
// with the file's path.
template <typename Controller, typename... Collaborators>
Result<void> Game::Make(std::unique_ptr<Controller>& slot, std::string_view file,
                        Collaborators&... collaborators) {
    const LoadedScene* scene = nullptr;
    for (const LoadedScene& s : m_scenes)
        if (s.file == file) scene = &s;
    if (!scene) return Error{"no screen definition '" + std::string(file) + "' was loaded"};
    auto made = Controller::Create(m_platform, *scene->root, scene->config, collaborators...);
    if (!made) return Error{scene->path + ": " + made.Failure().message};
    slot = made.Take();
    return {};
}

Result<void> Game::CreateControllers() {
    // Where the player stands, loaded by the application controller's creation.
    m_progress = std::make_unique<PlayerProgress>(m_platform.prefs, m_shellConfig.levelPerMap,
                                                  m_shellConfig.mapNumber);
    m_adPacing = std::make_unique<AdPacing>(m_platform.ads, m_platform.screen);
    m_adPacing->timeShowInterstitial = m_shellConfig.timeShowInterstitial;
    // A notice drawn over every screen, how to play, and a deal's end take the
    // back key first; asked only once every screen is made.
    const auto takeBackKey = [this] {
        return m_notice->TakeBackKey() || m_howToPlay->TakeBackKey() ||
               CloseDealEndOnBackKey(*m_play, *m_popup, *m_reward, *m_audio);
    };
    auto manager = SceneManager::Create(m_platform, m_platform.canvas, m_shellConfig, *m_progress,
                                        *m_adPacing, *this, takeBackKey);
    if (!manager) return manager.Failure();
    m_sceneManager = manager.Take();
    m_sceneManager->SetTemplateSource([this](std::string_view name) { return FindTemplate(name); });

    m_audio = AudioController::Create(m_platform);
    m_sound = SoundManager::Create(m_platform);

    TP_TRY(Make(m_home, "home", m_shellConfig, *m_sceneManager, *m_progress, *m_audio));
    TP_TRY(Make(m_loading, "loading", *m_adPacing, *m_home));
    // The play screen asks the rest of the game through its host.
    m_playHost = std::make_unique<PlayScreenHost>(*m_sceneManager, *m_progress, *m_audio, *this);
    TP_TRY(Make(m_play, "play", *m_progress, *m_playHost));
    TP_TRY(Make(m_confirmNewDeal, "confirm"));
    m_play->SetConfirmNewDeal(*m_confirmNewDeal);
    TP_TRY(Make(m_popup, "popup", m_shellConfig, *m_sceneManager, *m_play, *m_progress, *m_audio));
    TP_TRY(Make(m_rate, "rate", m_shellConfig, *m_popup, *m_audio));
    TP_TRY(Make(m_rateGame, "rate"));
    TP_TRY(Make(m_statistics, "statistics", *m_audio));
    TP_TRY(Make(m_notice, "notice", *m_loading, *m_audio));
    TP_TRY(Make(m_howToPlay, "howtoplay", *m_audio));
    m_home->showHowToPlay = [this] { m_howToPlay->Show(); };
    m_home->beforeFirstDeal = [this](std::function<void()> deal) {
        m_howToPlay->BeforeFirstDeal(std::move(deal));
    };
    TP_TRY(CreateArcadeScreens());
    TP_TRY(CreateDailyScreens());

    AttachPopups();
    return {};
}

// The daily calendar is created or rolled over before the screens that show it.
// The daily screens are given the shell's and the play screen's objects they call.
Result<void> Game::CreateDailyScreens() {
    m_dailyRecords = std::make_unique<DailyRecords>(m_platform.prefs, m_platform.clock);
    auto trophy = TrophyController::Create(m_platform, *ScreenRoot("trophy"), *m_dailyRecords,
                                           *m_audio, *m_sceneManager);
    if (!trophy) return InFile("trophy", trophy.Failure());
    m_trophy = trophy.Take();
    auto daily = DailyController::Create(
        m_platform, *ScreenRoot("daily"), ConfigOf("daily"), *m_dailyRecords, *m_progress,
        *m_trophy, DailyShell{*m_audio, *m_sceneManager, *m_home, *m_play, *m_howToPlay});
    if (!daily) return InFile("daily", daily.Failure());
    m_daily = daily.Take();
    return {};
}

// The map, a won level's record and reward picture, the win celebration, the
// settings screen and the pickers are given the shell's and the play screen's
// objects they call.
Result<void> Game::CreateArcadeScreens() {
    SceneManager& manager = *m_sceneManager;
    AudioController& audio = *m_audio;
    UserData& records = m_progress->Records();
    SettingsShell settingsShell{audio, *m_sound, manager, *m_play, *m_home, *m_statistics};
    TP_TRY(Make(m_setting, "setting", settingsShell, records));
    TP_TRY(Make(m_cardPack, "cardpack", audio, manager, records, *m_setting));
    TP_TRY(Make(m_backGround, "background", audio, manager, records, *m_setting));
    TP_TRY(Make(m_cardFace, "cardface", audio, manager, records, *m_setting));
    m_setting->SetPickers(*m_cardFace, *m_backGround, *m_cardPack);

    // A won gift level's panel, and the reward screen, show the pickers'
    // pictures of what it gave.
    RewardPicture pictureOf = [this](int code) -> std::string {
        const std::optional<RewardItem> item = RewardItemOfCode(code);
        if (!item) return "";
        const CosmeticPicker& picker =
            item->kind == RewardKind::CardFace     ? static_cast<CosmeticPicker&>(*m_cardFace)
            : item->kind == RewardKind::BackGround ? static_cast<CosmeticPicker&>(*m_backGround)
                                                   : static_cast<CosmeticPicker&>(*m_cardPack);
        if (item->index >= static_cast<int>(picker.items.size())) return "";
        return picker.items[static_cast<std::size_t>(item->index)];
    };
    auto reward = RewardController::Create(*ScreenRoot("reward"), ConfigOf("reward"), *m_popup,
                                           audio, pictureOf);
    if (!reward) return InFile("reward", reward.Failure());
    m_reward = reward.Take();
    m_arcadeWin =
        std::make_unique<ArcadeWin>(m_platform, *m_progress, m_shellConfig, *m_popup, *m_reward);
    auto celebration = WinCelebration::Create(m_platform, *ScreenRoot("play"), audio, manager);
    if (!celebration) return InFile("play", celebration.Failure());
    m_celebration = celebration.Take();
    return Make(m_map, "map", audio, *m_howToPlay, *m_play, manager, *m_progress, pictureOf);
}

// The result popup and the rating prompt belong to the play screen: they are
// drawn over it and vanish with it, whichever way the player leaves a deal.
void Game::AttachPopups() {
    Element* play = ScreenRoot("play");
    if (!play) return;
    for (LoadedScene& scene : m_scenes) {
        if (scene.file != "popup" && scene.file != "rate" && scene.file != "reward") continue;
        play->AddChild(scene.root->Detach());
        scene.insidePlay = true;
    }
    m_popup->popUpLose = m_play->Elements().losePopUp;
    m_popup->popUpLosePanel = m_play->Elements().loseDialog;
}

void Game::RegisterHandlers() {
    HandlerRegistry& handlers = m_platform.handlers;
    m_sceneManager->RegisterHandlers(handlers);
    m_audio->RegisterHandlers(handlers);
    m_sound->RegisterHandlers(handlers);
    m_loading->RegisterHandlers(handlers);
    m_home->RegisterHandlers(handlers);
    m_map->RegisterHandlers(handlers);
    m_daily->RegisterHandlers(handlers);
    m_trophy->RegisterHandlers(handlers);
    m_play->RegisterHandlers(handlers);
    m_setting->RegisterHandlers(handlers);
    m_cardPack->RegisterHandlers(handlers);
    m_backGround->RegisterHandlers(handlers);
    m_cardFace->RegisterHandlers(handlers);
    m_popup->RegisterHandlers(handlers);
    m_rate->RegisterHandlers(handlers);
    m_rateGame->RegisterHandlers(handlers);
    m_reward->RegisterHandlers(handlers);
    m_statistics->RegisterHandlers(handlers);
    m_notice->RegisterHandlers(handlers);
    m_howToPlay->RegisterHandlers(handlers);
    m_handlerNames = handlers.Names();
}

}  // namespace tp
