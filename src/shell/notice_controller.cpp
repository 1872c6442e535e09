// The notice that progress is not being saved: what is waiting to be said, when
// it may be shown, and its text broken into lines that fit the panel.
#include "shell/notice_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"
#include "shell/loading_controller.h"

namespace tp {
namespace {

// Characters of the message's size that fit the panel's width.
constexpr std::size_t kLineWidth = 44;

}  // namespace

// The platform's start-up warning is the first message waiting, so it goes ahead of a failure
// reported later by the preferences.
NoticeController::NoticeController(Platform& platform, const LoadingController& loading,
                                   AudioController& audio)
    : m_platform(platform),
      m_loading(loading),
      m_audio(audio),
      m_waiting(platform.startupWarning) {}

NoticeController::~NoticeController() {
    // The step added in Create calls through a raw pointer, so it must be removed before the
    // object goes.
    m_platform.loop.RemoveSteps(this);
}

Result<std::unique_ptr<NoticeController>> NoticeController::Create(Platform& platform,
                                                                   Element& screen,
                                                                   const SceneConfig&,
                                                                   const LoadingController& loading,
                                                                   AudioController& audio) {
    std::unique_ptr<NoticeController> notice(new NoticeController(platform, loading, audio));
    Result<Element*> group = Require(screen, "Notice", Needs::Group);
    if (!group) return group.Failure();
    Result<Element*> message = Require(*group.Value(), "Panel/Message", Needs::Text);
    if (!message) return message.Failure();
    notice->notice = group.Value();
    notice->message = message.Value();
    // Hidden before the step is added, so the panel stays down until Update has something to say.
    HideScreen(*notice->notice);
    NoticeController* self = notice.get();
    platform.loop.AddStep(self, [self](float) { self->Update(); });
    return notice;
}

void NoticeController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("NoticeController.OnOkClick", [this](Element&, const auto&) { OnOkClick(); });
}

void NoticeController::Update() {
    // One notice is given in the controller's life: once it has been shown, later failures are no
    // longer asked for.
    if (m_given) return;
    // The taken text is kept in m_waiting, so a message that arrives during loading is held until
    // the loading panel has gone.
    if (m_waiting.empty()) m_waiting = m_platform.prefs.TakeFailureNotice();
    if (m_waiting.empty() || IsScreenVisible(*m_loading.loading)) return;
    message->text->text = WrapNoticeText(m_waiting, kLineWidth);
    ShowScreen(*notice);
    m_given = true;
}

void NoticeController::OnOkClick() {
    m_audio.PlayButton(true);
    HideScreen(*notice);
}

bool NoticeController::TakeBackKey() {
    if (!IsNoticeShown()) return false;
    OnOkClick();
    return true;
}

bool NoticeController::IsNoticeShown() const {
    return IsScreenVisible(*notice);
}

// Fills each line with as many words as fit. At width 10, "progress is not saved" becomes
// "progress", "is not" and "saved", since 8 + 1 + 2 is already 11. Lengths are counted in bytes,
// and the width must be at least 1, or the loop that cuts long words would never end.
std::string WrapNoticeText(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // Two spaces in a row give an empty word; skipping it leaves a single space in the result.
        if (word.empty()) continue;
        // The 1 is the space before the word. An empty line is not broken, so a long word leaves
        // no blank line ahead of it.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) breakLine();
        // This loop is entered only at the start of a line, because a word that fits after others
        // is short enough to pass it by. At width 4, "abcdefghij" gives "abcd", "efgh" and a rest
        // of "ij", which stays open for the next word.
        while (word.size() > width - lineLength) {  // a word longer than a line
            wrapped += word.substr(0, width - lineLength);
            word.remove_prefix(width - lineLength);
            breakLine();
        }
        if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}

}  // namespace tp
