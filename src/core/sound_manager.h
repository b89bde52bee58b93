#pragma once

#include "core/attack_sound.h"
#include "platform/audio/audio_source.h"

namespace qw {

QW_ENUM(MusicLocation, Lobby, Battle, Boss, Dungeon);

/// Plays all of the game's music and effects: one track at a time, changed through fades, and one operation for each
/// effect. Clicks, reward chimes, the blacksmith's cards and attacks are debounced: of all these, only the first in a
/// frame is heard.
class SoundManager : public Component {
    QW_COMPONENT(SoundManager, Component)

    static inline Handle<SoundManager> instance;
    static SoundManager& Instance() { return *instance; }

    /// The music's volume after every fade.
    static constexpr float bgmVolumeScale = 0.85f;

    Handle<AudioSource> BGMSource;
    AudioClip lobbyBGM;
    std::vector<AudioClip> stageBattleBGM;
    AudioClip bossBGM;
    AudioClip dungeonBGM;

    Handle<AudioSource> SFXSource;
    AudioClip clickClip, errorClip, buyClip, successClip, tutorialClip, upgradeClip, boxOpenClip, gameStartClip,
        receiveMessageClip, getNewArrowClip, dropshipComeClip, spinClip;
    AudioClip createBarricadeClip, shieldOnClip, shieldOFFClip, shieldImpactClip, throwSquirrelClip, spawnSummonClip,
        spawnBlackholeClip, shootArrowClip, arrowHitClip, glareClip, stimpackClip, winClip, loseClip, drinkPoitonClip;
    AudioClip sporeMineClip, spawnPiranhaClip, skillBladeClip, shootMissileClip, skillPenetrateClip, skillFireballClip,
        skillRocketClip, skillLaserClip, skillSpawnIceClip, skillNuclearClip, skillBlackholeClip,
        skillSpawnTentacleClip;
    AudioClip smithStartClip, smithDoneClip, smithPutItemClip;
    AudioClip bossWarningClip, burrowClip, heavySpawnWarningClip, armorBreakClip, hellLaserClip, clapClip,
        electricHammerClip;
    AudioClip biteClip, slashClip, bigSlashClip, basicHitClip, bigHitClip, smallExploClip, bigExploClip, gunShotClip,
        shotgunShotClip, cannonShotClip, thornShotClip, flameShotClip, throwSpearClip, laserClip, bigLaserClip,
        buffClip, chainSawClip, tickClip;

    /// Starts the location's track from its beginning; each battle draws one of the battle tracks.
    void PlayBGM(MusicLocation location);
    /// `fadeoutDelay` is the real time that a fade from volume 1 would take. A fade does not stop an earlier one.
    void FadeOutMusic(float fadeoutDelay);
    void FadeOutAndPlayMusic(float fadeoutDelay, MusicLocation location);
    /// Applies the player's two mute switches.
    void SetSoundMute();

    // The interface and the lobby.
    void ClickSound() { PlayDebounced(clickClip); }
    void ErrorSound() { Play(errorClip); }
    void BuySound() { Play(buyClip); }
    void SuccessSound() { PlayDebounced(successClip); }
    void TutorialSound() { Play(tutorialClip); }
    void UpgradeSound() { Play(upgradeClip); }
    void BoxOpenSound() { Play(boxOpenClip); }
    void GameStartSound() { Play(gameStartClip); }
    void ReceiveMessageSound() { Play(receiveMessageClip); }
    void GetNewArrowSound() { Play(getNewArrowClip); }
    void DropshipComeSound() { Play(dropshipComeClip); }
    void SpinSound() { Play(spinClip); }
    void ClapSound() { Play(clapClip); }

    // The castle and its archers.
    void CreateBarricadeSound() { Play(createBarricadeClip); }
    void ShieldOnSound() { Play(shieldOnClip); }
    void ShieldOFFSound() { Play(shieldOFFClip); }
    void ShieldImpactSound() { Play(shieldImpactClip); }
    void ThrowSquirrelSound() { Play(throwSquirrelClip); }
    void SpawnSummonSound() { Play(spawnSummonClip); }
    void SpawnBlackholeSound() { Play(spawnBlackholeClip, 0.7f); }
    void ShootArrowSound(float volume) { Play(shootArrowClip, volume); }
    void ArrowHitSound(float volume) { Play(arrowHitClip, volume); }
    void GlareSound() { Play(glareClip); }
    void StimpackSound() { Play(stimpackClip); }
    void WinSound() { Play(winClip); }
    void LoseSound() { Play(loseClip); }
    void DrinkPoitonSound() { Play(drinkPoitonClip); }

    // Skills.
    void SporeMineSound() { Play(sporeMineClip); }
    void SpawnPiranhaSound() { Play(spawnPiranhaClip, 0.4f); }
    void SkillBladeSound(float duration);
    void ShootMissileSound() { Play(shootMissileClip, 0.7f); }
    void SkillPenetrateSound() { Play(skillPenetrateClip, 0.7f); }
    void SkillFireballSound() { Play(skillFireballClip); }
    void SkillRocketSound() { Play(skillRocketClip); }
    void SkillLaserSound() { Play(skillLaserClip); }
    void SkillSpawnIceSound() { Play(skillSpawnIceClip); }
    void SkillNuclearSound() { Play(skillNuclearClip); }
    void SkillBlackholeSound() { Play(skillBlackholeClip); }
    void SkillSpawnTentacleSound() { Play(skillSpawnTentacleClip); }
    void HellLaserSound() { Play(hellLaserClip, 0.2f); }

    // The blacksmith.
    void SmithStartSound() { Play(smithStartClip); }
    void SmithDoneSound() { Play(smithDoneClip); }
    void SmithPutItemSound() { PlayDebounced(smithPutItemClip); }

    // Enemies.
    void BossWarningSound();
    void BurrowSound();
    void HeavySpawnWarningSound() { Play(heavySpawnWarningClip); }
    void ArmorBreakSound() { Play(armorBreakClip, 0.7f); }
    void ElectricHammerSound() { Play(electricHammerClip, 0.5f); }
    void AttackSound(AttackSoundVar attackSound);

    /// Plays an effect after `delayedTime` real seconds, and no sooner than the next frame.
    Routine PlayDelayedCor(AudioClip audioClip, float delayedTime, float volume);

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    void Play(const AudioClip& clip, float volume = 1.0f) { SFXSource->PlayOneShot(clip, volume); }
    void PlayDebounced(const AudioClip& clip, float volume = 1.0f);
    void PlayRepeated(const AudioClip& clip, int times, float interval, float volume = 1.0f);

    Routine LowerMusicAndStop(float fadeoutDelay);
    Routine Fadeout(float fadeoutDelay);
    Routine FadeoutAndPlay(float fadeoutDelay, MusicLocation location);
    Routine ResetSfxActivate();

    bool sfxActivate = false;
};

} // namespace qw
