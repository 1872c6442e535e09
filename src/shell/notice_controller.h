// The notice that tells the player their progress is not being saved: the
// preferences file could not be opened at start-up, or the disk refused a write
// while the game ran. It is shown once a run, over every screen, once the
// loading screen is gone, and closed with its button or the back key.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class AudioController;
class LoadingController;

class NoticeController {
public:
    // The notice is "Notice", an opacity group, with "Panel/Message" under it.
    static Result<std::unique_ptr<NoticeController>> Create(Platform& platform, Element& screen,
                                                            const SceneConfig& config,
                                                            const LoadingController& loading,
                                                            AudioController& audio);
    ~NoticeController();
    NoticeController(const NoticeController&) = delete;
    NoticeController& operator=(const NoticeController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // Per frame: takes the store's news of a failed write, and shows what is
    // waiting when nothing covers the notice's place any more.
    void Update();
    void OnOkClick();
    // The back key closes the notice before it reaches the screens under it;
    // whether it did.
    bool TakeBackKey();
    bool IsNoticeShown() const;

    Element* notice = nullptr;
    Element* message = nullptr;

private:
    NoticeController(Platform& platform, const LoadingController& loading, AudioController& audio);

    Platform& m_platform;
    const LoadingController& m_loading;
    AudioController& m_audio;
    std::string m_waiting;  // the text to show, once the loading screen is gone
    bool m_given = false;   // a notice was shown this run: no other follows
};

// Breaks `text` into lines of at most `width` characters at spaces; a word
// longer than a line (a file's path) is cut where the line ends.
std::string WrapNoticeText(std::string_view text, std::size_t width);

}  // namespace tp
