// Start-up's choice of store: the file when it opens, the memory store and a
// warning for the player when it doesn't.
#include "platform/store/open_preferences.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace tp {
namespace {

using testing::HasSubstr;

// Opens preferences by path and checks the two things that come back: a store, non-null in each
// case here, and a warning text that is empty unless the file had to be given up. The cases are a
// usable file, a file with foreign content and the in-memory name.
TEST(OpenPreferences, AGoodPathGivesTheFileWithoutAWarning) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.db");
    {
        // The inner scope destroys the first store before the path is opened again, so the 4 read
        // below has to come from the file.
        OpenedPreferences opened = OpenPreferences(file);
        ASSERT_NE(opened.prefs, nullptr);
        EXPECT_EQ(opened.warning, "");
        opened.prefs->SetInt("level", 4);
    }
    EXPECT_EQ(OpenPreferences(file).prefs->GetInt("level"), 4);
}

TEST(OpenPreferences, ABadFileFallsBackToMemoryWithAWarning) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.db");
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the store opens it.
    std::ofstream(file)
        << "this is a text file and not a database at all, as anyone can see by reading it\n";

    OpenedPreferences opened = OpenPreferences(file);
    ASSERT_NE(opened.prefs, nullptr);
    EXPECT_THAT(opened.warning, HasSubstr("Could not open the preferences file '" + file + "'"));
    EXPECT_THAT(opened.warning, HasSubstr("Progress will not be saved in this run."));
    opened.prefs->SetInt("level", 4);
    EXPECT_EQ(opened.prefs->GetInt("level"), 4);
}

TEST(OpenPreferences, MemoryOnPurposeGivesNoWarning) {
    OpenedPreferences opened = OpenPreferences(":memory:");
    ASSERT_NE(opened.prefs, nullptr);
    EXPECT_EQ(opened.warning, "");
}

}  // namespace
}  // namespace tp
