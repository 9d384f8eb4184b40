#include "core/save/DiamondsManager.h"

#include "core/framework/Vocabulary.h"
#include "core/save/GameDataManager.h"
#include "core/save/Stored.h"
#include "core/util/GameUtility.h"
#include "engine/Messages.h"

namespace fivelane {
namespace {

/// A balance that is not stored, until the wallet has started. It stores both then, so after that a
/// balance is missing only from a store that a developer has wiped, which holds nothing.
constexpr int BalanceBeforeStart = 1000;

constexpr Stored<int> VideosWatched{"usedDiamondsVideoAdsCounter"};

}  // namespace

int DiamondsManager::Missing() const { return started ? 0 : BalanceBeforeStart; }

void DiamondsManager::Init() {
    started = true;
    const auto storeDiamonds = [this] { SetDiamonds(GameDataManager::GetInt(PrefsType::diamonds)); };
    GameDataManager::Instance().DeletePrefsAfterLogOut.Subscribe(*this, storeDiamonds);

    // The trophies are stored before the first announcement, or a new player's counter would flash the
    // default.
    GameDataManager::SetInt(PrefsType::trophy, GameDataManager::GetInt(PrefsType::trophy));
    storeDiamonds();
    SetTrophy(Trophy());
}

int DiamondsManager::Diamonds() const { return GameDataManager::GetInt(PrefsType::diamonds, Missing()); }

void DiamondsManager::SetDiamonds(int balance) {
    GameDataManager::SetInt(PrefsType::diamonds, balance);
    onDiamondValueUpdate.Raise(balance);
    AnnounceBalances();
}

int DiamondsManager::Trophy() const { return GameDataManager::GetInt(PrefsType::trophy, Missing()); }

void DiamondsManager::SetTrophy(int balance) {
    GameDataManager::SetInt(PrefsType::trophy, balance);
    AnnounceBalances();
}

void DiamondsManager::AddDiamondsForVideo() {
    VideosWatched.Add(1);
    AddDiamonds(adRewardAmount);
}

std::string DiamondsManager::AdRewardText() const {
    return "+" + GameUtility::CommaSeperated(adRewardAmount);
}

void DiamondsManager::AnnounceBalances() { Messages::Send(EMessageType::UpdateResource, MessageFilter::UI); }

}  // namespace fivelane
