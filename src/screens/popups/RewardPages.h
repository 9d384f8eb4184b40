#pragma once

// The pages that give something. All but the shield offer give it as they open, so that the player keeps it
// whichever way the page is left.

#include "screens/popups/PopPage.h"
#include "services/ads/IAdRewarded.h"

namespace fivelane {

class Button;
class CarSkillLine;
class Image;
class ParticleSystem;
class Text;
struct CarData;
struct SongLevelData;

class FreeCarPage : public PopPage {
public:
    Ref<Image> guideCar;
    Ref<Text> NewBgPopCarName;
    Ref<CarSkillLine> NewBgPropertyText;
    Ref<Button> NewBgUseBtn;

    void Open(const CarData& car);

private:
    void OnCreate() override;

    int tempCarId = -1;
};

/// Pays the coins of the coin level as diamonds.
class CoinRewardPage : public PopPage, public IAdRewarded {
public:
    /// With the ad, the page pays this many times the coins in all.
    static constexpr int AdMultiple = 3;

    Ref<Text> NewBgPopGetCoinAdNumberText, NewBgPopGetCoinTabNumberText;
    Ref<Button> NewBgPopGetCoinAdBtn, ReceiveTextBtn, NewBgPopCloseBtn;

    void Open(int collected);
    void OnAdRewarded(bool rewarded) override;

private:
    void OnCreate() override;
    void Leave();
    void AskForAd();

    int coins = 0;
};

class FreeColorPage : public PopPage {
public:
    Ref<Image> UnlockFreeColorCarHead, UnlockFreeColorPingZiImg;
    Ref<Text> UnlockFreeColorCarName;
    Ref<ParticleSystem> UnlockFreeColorPS;
    Ref<Button> UnlockFreeColorReceiveBtn;

    /// Gives the first colour of the car's `Freecolor` list that is still locked; with none it stays shut.
    void Open(const CarData& car);

private:
    void OnCreate() override;
    void Receive();

    int carId = 0, colorId = 0;
};

class FreeSongPage : public PopPage {
public:
    Ref<Image> FreeSong_SongCover;
    Ref<Text> FreeSong_SongName, FreeSong_SongAuthor;
    Ref<Button> PlaySongBtn, FreeSongCloseBtn, tryPlayBtn, tryPauseBtn;

    /// The preview starts at once if the song's audio is `loaded`.
    void Offer(const SongLevelData& song, bool loaded);
    void SetPlayState(bool playing);
    /// Closes the page and forgets its song, whose audio may still be on its way.
    void Withdraw();

private:
    void OnCreate() override;
};

/// Offers a shield for an ad.
class ShieldPage : public PopPage {
public:
    Ref<Button> GetShieldBtn;

    void Open(IAdRewarded& newReceiver);

private:
    void OnCreate() override;

    Ref<IAdRewarded> receiver;
};

}  // namespace fivelane
