#pragma once

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/cloud/cloud_store.h"
#include "engine/storage/preference_file.h"
#include "engine/web/web_client.h"

namespace halvek {

/// What a `FakePreferenceFile` has stored; it outlives the file, as a disk would.
struct FakeDisk {
    PreferenceTable stored;
    std::vector<PreferenceTable> asideCopies;
    int writeCount = 0;
    bool isFull = false;
};

class FakePreferenceFile : public PreferenceFile {
public:
    explicit FakePreferenceFile(FakeDisk& disk) : _disk(disk) {}

    PreferenceTable Read() override { return _disk.stored; }
    void Write(const PreferenceChanges& changes) override;
    std::string CopyAside() override;

private:
    FakeDisk& _disk;
};

/// Answers from `responses`. An address with an empty response hangs; an unknown one is a network error.
class FakeWebClient : public WebClient {
public:
    std::unique_ptr<WebTransfer> Get(const std::string& url, const WebLimits& limits) override;
    NetworkReachability Reachability() override { return reachability; }

    std::map<std::string, std::optional<WebResponse>> responses;
    std::vector<std::string> requested;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
};

/// A cloud in memory. The operations listed in `failing` fail.
class FakeCloudStore : public CloudStore {
public:
    enum class Operation { SignIn, Load, Save, SubmitScore, LoadScores };
    static constexpr auto kPlayerId = "tester";

    std::string SignIn() override;
    std::optional<SavedGame> ReadSavedGame() override;
    void WriteSavedGame(const SavedGame& game) override;
    void SubmitScore(const std::string& boardId, std::int64_t value) override;
    std::map<std::string, std::int64_t> ReadScores(const std::string& boardId) override;

    std::set<Operation> failing;
    std::optional<SavedGame> savedGame;
    std::map<std::string, std::map<std::string, std::int64_t>> scoresByBoard;

private:
    void Begin(Operation operation) const;
};

/// Makes no sound, and lists the clips that were started.
class FakeAudioDevice : public AudioDevice {
public:
    struct Started {
        std::string clip;
        VoiceSettings settings;
    };

    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip,
                                const VoiceSettings& settings) override;

    std::vector<Started> started;
};

/// Stands in for `PlatformServices` while it lives: the shipped settings, an empty preference store and a
/// fake of each service.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();

    FakeDisk disk;
    const std::shared_ptr<FakeWebClient> web = std::make_shared<FakeWebClient>();
    const std::shared_ptr<FakeCloudStore> cloud = std::make_shared<FakeCloudStore>();
    const std::shared_ptr<FakeAudioDevice> audio = std::make_shared<FakeAudioDevice>();
};

/// Lets `EncryptPrefs` work without baked content. `FakePlatform` does this too.
void PutEncryptionVector();

/// A mono sine wave at half of full scale.
std::shared_ptr<AudioClip> MakeTone(std::string name, double seconds, double hertz = 441.0);

} // namespace halvek
