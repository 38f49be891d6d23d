/*
 * Replaces outside services with in-memory ones whose state a test can set and inspect. The
 * platform's constructor loads settings and puts the encryption resource before it opens
 * preferences over the fake disk, then registers the web, cloud and audio fakes. Its destructor
 * unregisters those in reverse order, then resets the cloud and closes the preferences. A full
 * disk or a listed cloud operation throws, while an unknown address yields a response that carries
 * an error.
 */
#include "support/fake_platform.h"

#include <cmath>
#include <numbers>

#include "engine/cloud/cloud.h"
#include "engine/core/service.h"
#include "engine/math/scalar.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

class FakeWebTransfer : public WebTransfer {
public:
    explicit FakeWebTransfer(std::optional<WebResponse> response) : _response(std::move(response)) {}

    // Gives the same answer at every poll, so a transfer made with an empty response never
    // finishes.
    std::optional<WebResponse> Poll() override { return _response; }

private:
    std::optional<WebResponse> _response;
};

} // namespace

void FakePreferenceFile::Write(const PreferenceChanges& changes) {
    // Throws before anything changes, so a failed write is not counted and stores no part of its
    // changes.
    if (_disk.isFull) throw std::runtime_error("The disk is full");
    ++_disk.writeCount;
    // A change without a value removes the name.
    for (const auto& [name, value] : changes) {
        if (value) {
            _disk.stored[name] = *value;
        } else {
            _disk.stored.erase(name);
        }
    }
}

std::string FakePreferenceFile::CopyAside() {
    if (_disk.isFull) throw std::runtime_error("The disk is full");
    _disk.asideCopies.push_back(_disk.stored);
    return "a copy";
}

std::unique_ptr<WebTransfer> FakeWebClient::Get(const std::string& url, const WebLimits&) {
    requested.push_back(url);
    const auto known = responses.find(url);
    // The transfer takes a copy, so later edits to `responses` affect only later requests.
    if (known != responses.end()) return std::make_unique<FakeWebTransfer>(known->second);
    return std::make_unique<FakeWebTransfer>(WebResponse{.error = "No such host"});
}

void FakeCloudStore::Begin(Operation operation) const {
    if (failing.contains(operation)) throw std::runtime_error("The cloud is out of order");
}

std::string FakeCloudStore::SignIn() {
    Begin(Operation::SignIn);
    return kPlayerId;
}

std::optional<SavedGame> FakeCloudStore::ReadSavedGame() {
    Begin(Operation::Load);
    return savedGame;
}

void FakeCloudStore::WriteSavedGame(const SavedGame& game) {
    Begin(Operation::Save);
    savedGame = game;
}

void FakeCloudStore::SubmitScore(const std::string& boardId, std::int64_t value) {
    Begin(Operation::SubmitScore);
    // `try_emplace` keeps an existing score: with 50 stored, submitting 30 leaves 50 and 70
    // replaces it. A first score is stored as it is, even a negative one.
    std::int64_t& best = scoresByBoard[boardId].try_emplace(kPlayerId, value).first->second;
    best = std::max(best, value);
}

std::map<std::string, std::int64_t> FakeCloudStore::ReadScores(const std::string& boardId) {
    Begin(Operation::LoadScores);
    // Asking for an unknown board adds an empty one to the map.
    return scoresByBoard[boardId];
}

std::unique_ptr<Voice> FakeAudioDevice::Play(std::shared_ptr<const AudioClip> clip,
                                             const VoiceSettings& settings) {
    started.push_back({clip->name(), settings});
    return nullptr;
}

FakePlatform::FakePlatform() {
    Settings::Load(SourcePath("content/settings.json"));
    PutEncryptionVector();
    Preferences::Open(std::make_unique<FakePreferenceFile>(disk));
    Service<WebClient>::Set(web);
    Service<CloudStore>::Set(cloud);
    Service<AudioDevice>::Set(audio);
}

FakePlatform::~FakePlatform() {
    Service<AudioDevice>::Set(nullptr);
    Service<CloudStore>::Set(nullptr);
    Service<WebClient>::Set(nullptr);
    Cloud::Reset();
    // `disk` still exists here, since members are destroyed after this body; the preference file
    // holds a reference to it.
    Preferences::Close();
}

void PutEncryptionVector() {
    Resources::Put("data/encryptprefs.bytes",
                   ContentsOfFile(SourcePath("content/tables/encryptprefs.bytes")));
}

std::shared_ptr<AudioClip> MakeTone(std::string name, double seconds, double hertz) {
    constexpr int kSampleRate = 44100;
    constexpr double kHalfScale = 16384.0;
    std::vector<std::int16_t> samples(RoundToInt(seconds * kSampleRate));
    for (int i = 0; std::int16_t & sample : samples) {
        // At 441 Hz a period is 100 samples, so sample 25 is the first peak, 16384.
        sample =
            ToInt<std::int16_t>(kHalfScale * std::sin(2.0 * std::numbers::pi * hertz * i++ / kSampleRate));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), 1, kSampleRate);
}

} // namespace halvek
