// One read, change and write of a stored text, in a group of its own.
#include "records/stored_change.h"

namespace tp {

std::string ChangeStoredText(Preferences& prefs, std::string_view key,
                             const std::function<std::string(const std::string&)>& change) {
    PrefsTransaction transaction(prefs);
    std::string text = change(prefs.GetString(key));
    prefs.SetString(key, text);
    transaction.Commit();
    return text;
}

}  // namespace tp
