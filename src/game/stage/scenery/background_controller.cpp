/*
 * Builds backgrounds, keeps them by path, and swaps the one on show behind a wipe of clouds.
 * ProcessLoad builds a first set, shows one and then loads the tanks. Later changes run through
 * CoProcessChangeBackground, which builds the new background if needed, sends the clouds and swaps
 * after the time that the wipe reports. SetBackground by name builds nothing, so loading has to
 * come first. The scroll scale is kept here and handed to a background when it is shown.
 */
#include "game/stage/scenery/background_controller.h"

#include "engine/core/format.h"
#include "engine/reflect/fields.h"
#include "engine/resources/templates.h"
#include "engine/widgets/image.h"
#include "game/data/settings/g.h"

namespace halvek {
namespace {

constexpr float kPropFadeDistance = 200.0f;

// The wipe: pairs of clouds drop in one after another, and part to the sides.
constexpr int kCloudPairs = 4;
constexpr float kCloudPairStep = 0.1f;
constexpr float kCloudFadeInDelay = 0.25f;
constexpr float kCloudFadeInDuration = 0.5f;
constexpr float kCloudPathDuration = 1.3f;
constexpr float kCloudFadeOutDelay = 0.6f;
constexpr float kCloudFadeOutDuration = 0.3f;
// Counted from the start of the first pair. The last pair starts at 0.3 s and travels until 1.6 s,
// so clouds are still crossing at the swap.
constexpr float kCloudSwapTime = 0.7f;
constexpr Vector3 kCloudStart{0.0f, 800.0f, 0.0f};
constexpr Vector3 kLeftCloudPath[] = {
    {0, 500, 0}, {-100, 0, 0}, {-400, -100, 0}, {-900, -200, 0}, {-1300, -400, 0}};

void SendCloud(Image& cloud, bool toTheRight, float delay, float timeFactor) {
    const Color unseen = Color::White().WithAlpha(0.0f);
    cloud.object().SetActive(true);
    cloud.transform().SetLocalPosition(kCloudStart);
    cloud.SetColor(unseen);

    std::vector<Vector3> path(std::begin(kLeftCloudPath), std::end(kLeftCloudPath));
    if (toTheRight) {
        // The path is written for the left side. Negating x mirrors this copy, so (-400, -100)
        // becomes (400, -100).
        for (Vector3& point : path) point.x = -point.x;
    }
    Tweens::Path(LocalPositionOf(cloud.transform()), std::move(path), kCloudPathDuration * timeFactor,
                 {.delay = delay * timeFactor, .ease = EaseType::InOutQuart});

    const auto color = Property(cloud, &Image::color, &Image::SetColor);
    TweenUtility::TweenTo(color, Color::White(), kCloudFadeInDuration * timeFactor,
                          {.delay = (kCloudFadeInDelay + delay) * timeFactor});
    TweenUtility::TweenTo(color, unseen, kCloudFadeOutDuration * timeFactor,
                          {.delay = (kCloudFadeOutDelay + delay) * timeFactor});
}

} // namespace

void BackgroundController::Describe(Fields<BackgroundController>& fields) {
    HALVEK_FIELDS(fields, StageBackgroundModel, skyDistance, Far, MidFar, Mid, Overlay, Clouds, CloudTextures,
                  sizeTank, NearTexture, CoreHpGuide);
}

void BackgroundController::Update() {
    if (m_currentBgModel) m_currentBgModel->Update(kPropFadeDistance);
}

Routine BackgroundController::ProcessLoad(std::vector<std::string> preloadBackgroundPaths,
                                          std::string backgroundPath, std::vector<int> tankIds,
                                          bool /*isPvp*/) {
    co_yield ProcessLoadBackground(std::move(preloadBackgroundPaths));
    // The path must be among those built above or earlier, or no background is shown here.
    SetBackground(backgroundPath);

    if (tankIds.empty()) co_return;
    co_yield ProcessSetCore(tankIds.front());
    // The other tanks are only loaded, so that a later ProcessSetCore finds them at hand.
    for (std::size_t i = 1; i < tankIds.size(); ++i) co_yield ProcessLoadCore(tankIds[i]);
}

Routine BackgroundController::ProcessLoadBackground(std::vector<std::string> backgroundPaths) {
    for (const std::string& path : backgroundPaths) co_yield CoLoadBackground(path);
}

Routine BackgroundController::CoLoadBackground(std::string argPath) {
    if (m_dicModels.contains(argPath)) co_return;

    // Reading the template and cloning it are each given a frame.
    const Ref<Object> model = Templates::Load(Format(StageBackgroundModel, argPath));
    co_yield NextFrame;
    // Looked up again after the wait, because another routine may have built the same path
    // meanwhile. Replacing that model could separate the map from the one on show.
    if (!m_dicModels.contains(argPath)) m_dicModels[argPath] = BuildBackgroundModel(argPath, model);
}

std::shared_ptr<BackgroundModel> BackgroundController::BuildBackgroundModel(const std::string& backgroundPath,
                                                                            Ref<Object> model) const {
    return BackgroundModel::CreateBackgroundModel(backgroundPath, model, {*Overlay, *Mid, *MidFar, *Far},
                                                  skyDistance);
}

void BackgroundController::SetBackground(const std::string& backgroundPath) {
    SetBackground(m_dicModels.Get(backgroundPath));
}

void BackgroundController::SetBackground(const std::shared_ptr<BackgroundModel>& argBgModel) {
    // The model already on show is left alone, so its scrolling does not start over.
    if (!argBgModel || argBgModel == m_currentBgModel) return;
    if (m_currentBgModel) m_currentBgModel->Clear();

    m_currentBgModel = argBgModel;
    m_currentBgModel->Start(G::GameSettings().BackgroundScrollDuration);
    // A change of scale reaches only the model on show at that time, so a newly shown one must be
    // given the stored value.
    m_currentBgModel->SetScrollScale(_scrollScale);
    m_currentBgModel->Update(kPropFadeDistance);
    // Called last, so that listeners already find the new path in CurrentPath.
    onSetBackground.Call();
}

void BackgroundController::SetScrollScale(float scale) {
    _scrollScale = scale;
    if (m_currentBgModel) m_currentBgModel->SetScrollScale(scale);
}

void BackgroundController::ChangeBackground(const std::string& backgroundPath, bool skipWave) {
    StartRoutine(CoProcessChangeBackground(backgroundPath, false, skipWave));
}

Routine BackgroundController::CoProcessChangeBackground(std::string backgroundPath, bool argPlayEffect,
                                                        bool skipWave) {
    // Noted before any wait, even when the path is already on show. If A is shown, B is asked for
    // and then A again, B's routine finds A wanted after its wait and does not swap.
    if (!backgroundPath.empty()) _wantedPath = backgroundPath;
    if (backgroundPath.empty() || backgroundPath == CurrentPath()) {
        if (argPlayEffect) co_yield CoPlayChangeEffect();
        co_return;
    }

    ShowChangeBgEffect();
    co_yield CoLoadBackground(backgroundPath);
    // The clouds are sent off only once the background is built, so a slow load cannot outlast the
    // time until the swap.
    co_yield WaitSeconds(PlayChangeBgEffect(skipWave));
    if (backgroundPath == _wantedPath) SetBackground(backgroundPath);
}

Routine BackgroundController::CoPlayChangeEffect() {
    ShowChangeBgEffect();
    co_yield WaitSeconds(PlayChangeBgEffect(true));
}

void BackgroundController::ShowChangeBgEffect() {
    Clouds->SetActive(true);
    for (const Ref<Image>& cloud : CloudTextures) cloud->object().SetActive(true);
}

float BackgroundController::PlayChangeBgEffect(bool argSkipWave) {
    const float timeFactor = argSkipWave ? G::GameSettings().EndlessCloudsSkipFactor : 1.0f;
    Clouds->SetActive(true);

    for (int i = 0; i < 2 * kCloudPairs && !CloudTextures.empty(); ++i) {
        // Two clouds share a delay: indices 0 and 1 start at 0 s, 2 and 3 at 0.1 s, 6 and 7 at 0.3
        // s. Odd ones go to the right.
        const float delay = kCloudPairStep * static_cast<float>(i / 2);
        SendCloud(*CloudTextures[i % CloudTextures.size()], i % 2 == 1, delay, timeFactor);
    }
    return kCloudSwapTime * timeFactor;
}

} // namespace halvek
