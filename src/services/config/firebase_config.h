#pragma once

#include "engine/online/remote_config_client.h"
#include "engine/scene/component.h"
#include "foundation/data/json_helper.h"
#include "foundation/events/observed_value.h"
#include "foundation/prefs/aes_encryptor.h"
#include "foundation/prefs/prefs_entry.h"
#include "foundation/util/debug.h"
#include "services/config/firebase_notice_data.h"

namespace halvek {

class CallbackQueue;

/// The remote configuration: texts by key that the makers can change after release, the check of the game's
/// version against them, and the notice board (in notice_board.cpp).
class FirebaseConfig : public Component {
public:
    static constexpr float MIN_FETCH_INTERVAL = 5.0f;
    static constexpr auto VALID_CLIENT_VERSION = "VALID_CLIENT_VERSION";
    static constexpr char CLIENT_VERSION_DELIMETER = '.';
    static constexpr auto KEY_NOTICE_ID_PREFIX = "NOTICE_ID_";
    static constexpr auto KEY_NOTICE_ID_LIST = "NOTICE_ID_LIST";
    static constexpr char DELIMETER_NOTICE_ID_LIST = ',';

    /// True once the first fetch has ended, well or badly.
    static inline EventEx::Value<bool> isInitialized;
    static inline EventEx::Type<> onInvalidClientVersion;
    /// The list is null when the fetch failed.
    static inline EventEx::Type<const NoticeList*> onFirebaseNoticeList;

    static void Describe(Fields<FirebaseConfig>& fields);

    static void Initialize(ConfigValues defaultConfigs);
    /// False when it comes too soon after the last; otherwise `onFinished` follows once, on the main thread.
    static bool FetchAsync(EventEx::On<bool> onFinished);

    /// Compares the parts that both versions have, and raises `onInvalidClientVersion` when it answers false.
    static bool CheckClientVersion();

    /// Each gives the default before the first fetch has ended, and for a value it cannot read. After that an
    /// absent key is the empty text.
    static std::string GetString(const std::string& key, std::string defaultValue = {});
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    template <class T>
    static std::shared_ptr<T> GetValue(const std::string& key, std::shared_ptr<T> defaultValue = {}) {
        return ReadRecord(key, std::move(defaultValue), [](std::string text) { return text; });
    }
    /// For a record enciphered under the key of the preference store.
    template <class T>
    static std::shared_ptr<T> GetEncryptedValue(const std::string& key,
                                                std::shared_ptr<T> defaultValue = {}) {
        return ReadRecord(key, std::move(defaultValue),
                          [](std::string text) { return AesEncryptor::DecryptString(text); });
    }

    static const NoticeList& notices() { return s_lstNotices; }
    /// The start of the latest notice that the player has seen.
    static DateTime noticeCheckTime() { return s_dateNoticeCheck.Value(); }
    /// The answer comes through `onFirebaseNoticeList`.
    static void RefreshNoticeBoard();
    /// Marks the notice handed out last as seen, and gives the next unseen one, or null.
    static std::shared_ptr<FirebaseNoticeData> PopNextNotice();

private:
    static constexpr auto PREFS_KEY_NOTICE = "PREFS_KEY_NOTICE";

    template <class T>
    static std::shared_ptr<T> ReadRecord(const std::string& key, std::shared_ptr<T> defaultValue,
                                         auto decode) {
        const std::string text = GetString(key);
        if (text.empty()) return defaultValue;
        try {
            if (auto record = JsonHelper::DeserializeObject<std::shared_ptr<T>>(decode(text))) return record;
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("The remote value {0} cannot be read: {1}", key, error.what());
        }
        return defaultValue;
    }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    static void Forget();
    /// Activates what a fetch has brought, and tells whether it succeeded.
    static bool Conclude(const FetchInfo& fetch);
    static void OnInitialized(bool success);
    static void OnInitializedSuccess();
    static void OnConfigFetched(bool success);
    static std::shared_ptr<FirebaseNoticeData> ReadNotice(std::int64_t id);

    bool m_bAutoClientVersionCheck = false;

    static CallbackQueue s_queueCallbacks;
    static inline double s_fNextFetchAvailableTime = 0.0;
    static inline bool s_bAutoClientVersionCheck = false;

    static inline NoticeList s_lstNotices;
    static inline bool s_bInitializedNotice = false;
    static inline int s_iNoticeCheckedIndex = -1;
    static inline PrefsDateTime s_dateNoticeCheck{PREFS_KEY_NOTICE, DateTime::MinValue};
};

} // namespace halvek
