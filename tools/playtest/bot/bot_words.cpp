/*
 * Hooks one bot into the test vocabulary: a turn to take, two givens that set it up, and watched
 * figures read from its chronicle. The closures share the bot, so a given changes the same bot
 * that plays and is measured.
 */
#include "playtest/bot/bot.h"
#include "playtest/vocabulary.h"

namespace halvek {

void AddBotWords(Vocabulary& words) {
    // Each stored closure holds a share, which keeps the bot alive after this function returns.
    const auto bot = std::make_shared<Bot>();
    words.bot = [bot](Player& player) { bot->TakeTurn(player); };
    words.givens["bot_style"] = [bot](const std::string& name) { bot->SetStyle(FromJson<BotStyle>(name)); };
    words.givens["stage_log"] = [bot](const std::string& state) {
        bot->chronicle().SetLogsStages(state == "on");
    };

    // Gives an empty Json until the clock has run, so that a 0 means a real count. The stored
    // closure copies `bot` and `read`, since the locals here are gone by the time it is called.
    const auto watch = [&](const char* name, auto read) {
        words.watched[name] = [bot, read] {
            return bot->chronicle().seconds() > 0.0 ? Json(std::invoke(read, bot->chronicle())) : Json();
        };
    };
    watch("bot.longest_lull", &Chronicle::longestLull);
    watch("bot.merges", &Chronicle::merges);
    watch("bot.defeats", &Chronicle::defeats);
    watch("bot.returns", &Chronicle::returns);
    watch("bot.stages_past_return", &Chronicle::stagesPastReturn);
    watch("bot.dungeon_runs", &Chronicle::dungeonRuns);
    // This and the next two are averages over first clears, and read 0 until there is a sample.
    watch("bot.stage_seconds", [](const Chronicle& story) { return story.firstClears().seconds.value(); });
    watch("bot.boss_seconds", [](const Chronicle& story) { return story.firstClears().bossSeconds.value(); });
    watch("bot.monster_depth", [](const Chronicle& story) { return story.firstClears().depth.value(); });
}

} // namespace halvek
