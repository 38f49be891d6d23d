#include <benchmark/benchmark.h>

#include "game/meta/mail/mail_manager.h"
#include "platform/online/json_remote_config.h"

namespace halvek {
namespace {

/// A mail's unit key as long as the remote configuration can hold, made of nothing but the prefix.
void DecodeTheLongestUnitKey(benchmark::State& state) {
    std::string key;
    while (key.size() < JsonRemoteConfig::kMaxBytes) key += "UNIT_";
    const FirebaseMailData::AttachmentData attachment{key, "1"};
    for (auto _ : state) benchmark::DoNotOptimize(MailManager::GetUnitAmount(&attachment));
}
BENCHMARK(DecodeTheLongestUnitKey)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace halvek
