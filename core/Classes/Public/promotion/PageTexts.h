#pragma once

// What the promotion and ranking pages say when their server has nothing for them, and the face they say it in.

namespace ns_common {

enum class PageText {
    NoRanking,          // the score server gave no ranking, or none in time
    NoRecommendations,  // the app-list service gave no apps, or none in time
};

/// The text in the player's language (simplified or traditional Chinese, Japanese, else English).
const char* pageText(PageText which);

/// The bold face that the pages' pictures are lettered in, in the forms of the player's language.
const char* pageFont();

/// How long a page waits for its server before it says so, in seconds.
constexpr float kPageAnswerWait = 10;

}  // namespace ns_common
