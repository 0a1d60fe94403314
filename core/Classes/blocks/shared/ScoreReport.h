#pragma once

/// At the end of a block game: sends the best score to the score server under "rank", then asks where this game's
/// score ranks, both under the running game's type.
void submitBlockScore(int best, int score);
