/*
 * Plays music through one audio source and effects through another. Music changes at once or after
 * a fade, and a fade is a routine that lowers the volume over several frames, stops the track and
 * puts the volume back. Effects go straight to their source, through a debounce that lasts one
 * frame, or out as a timed series of repeats. Both mute switches are read from DataManager, which
 * must therefore exist by the time this component starts.
 */
#include "core/sound_manager.h"

#include "core/data_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"

namespace qw {
namespace {

constexpr float kFadedVolume = 0.01f;
constexpr float kSilenceBetweenTracks = 0.5f;

constexpr int kBossWarnings = 3;
constexpr float kBossWarningInterval = 0.5f;
constexpr int kBurrowScoops = 3;
constexpr float kBurrowInterval = 0.2f;
constexpr float kBladeInterval = 0.35f;
constexpr float kBladeVolume = 0.35f;

} // namespace

QW_DESCRIBE(SoundManager)
{
    QW_FIELDS(BGMSource, lobbyBGM, stageBattleBGM, bossBGM, dungeonBGM, SFXSource);
    QW_FIELDS(clickClip, errorClip, buyClip, successClip, tutorialClip, upgradeClip, boxOpenClip, gameStartClip,
              receiveMessageClip, getNewArrowClip, dropshipComeClip, spinClip, createBarricadeClip, shieldOnClip,
              shieldOFFClip, shieldImpactClip, throwSquirrelClip, spawnSummonClip, spawnBlackholeClip, shootArrowClip,
              arrowHitClip, glareClip, stimpackClip, winClip, loseClip, drinkPoitonClip, sporeMineClip,
              spawnPiranhaClip, skillBladeClip, shootMissileClip, skillPenetrateClip, skillFireballClip,
              skillRocketClip, skillLaserClip, skillSpawnIceClip, skillNuclearClip, skillBlackholeClip,
              skillSpawnTentacleClip, smithStartClip, smithDoneClip, smithPutItemClip, bossWarningClip, burrowClip,
              heavySpawnWarningClip, armorBreakClip, hellLaserClip, clapClip, electricHammerClip);
    QW_FIELDS(biteClip, slashClip, bigSlashClip, basicHitClip, bigHitClip, smallExploClip, bigExploClip, gunShotClip,
              shotgunShotClip, cannonShotClip, thornShotClip, flameShotClip, throwSpearClip, laserClip, bigLaserClip,
              buffClip, chainSawClip, tickClip);
    QW_STATE(sfxActivate);
    QW_OPERATIONS(PlayBGM, FadeOutMusic, FadeOutAndPlayMusic, SetSoundMute, PlayDelayedCor);
    QW_OPERATIONS(ClickSound, ErrorSound, BuySound, SuccessSound, TutorialSound, UpgradeSound, BoxOpenSound,
                  GameStartSound, ReceiveMessageSound, GetNewArrowSound, DropshipComeSound, SpinSound, ClapSound,
                  CreateBarricadeSound, ShieldOnSound, ShieldOFFSound, ShieldImpactSound, ThrowSquirrelSound,
                  SpawnSummonSound, SpawnBlackholeSound, ShootArrowSound, ArrowHitSound, GlareSound, StimpackSound,
                  WinSound, LoseSound, DrinkPoitonSound, SporeMineSound, SpawnPiranhaSound, SkillBladeSound,
                  ShootMissileSound, SkillPenetrateSound, SkillFireballSound, SkillRocketSound, SkillLaserSound,
                  SkillSpawnIceSound, SkillNuclearSound, SkillBlackholeSound, SkillSpawnTentacleSound, HellLaserSound,
                  SmithStartSound, SmithDoneSound, SmithPutItemSound, BossWarningSound, BurrowSound,
                  HeavySpawnWarningSound, ArmorBreakSound, ElectricHammerSound, AttackSound);
}

void SoundManager::Validate() const
{
    // PlayBGM draws a random entry from this list for a battle, and an empty list has nothing to
    // draw.
    Expect(!stageBattleBGM.empty(), "at least one battle track");
}

void SoundManager::OnCreate()
{
    BecomeInstance(instance, *this);
}

void SoundManager::OnStart()
{
    // The switches are applied before the first track starts, so that muted music is not heard at
    // launch.
    SetSoundMute();
    PlayBGM(MusicLocation::Lobby);
}

void SoundManager::SetSoundMute()
{
    BGMSource->SetMute(DataManager::Instance().bgmMute);
    SFXSource->SetMute(DataManager::Instance().sfxMute);
}

void SoundManager::PlayBGM(MusicLocation location)
{
    switch (location) {
    case MusicLocation::Lobby: BGMSource->clip = lobbyBGM; break;
    case MusicLocation::Battle: BGMSource->clip = Random::Pick(stageBattleBGM); break;
    case MusicLocation::Boss: BGMSource->clip = bossBGM; break;
    case MusicLocation::Dungeon: BGMSource->clip = dungeonBGM; break;
    }
    // Stopping first makes the track start over even when the same clip is already playing. The
    // volume is left as it is; the fades restore it themselves.
    BGMSource->Stop();
    BGMSource->Play();
}

void SoundManager::FadeOutMusic(float fadeoutDelay)
{
    StartRoutine(Fadeout(fadeoutDelay));
}

void SoundManager::FadeOutAndPlayMusic(float fadeoutDelay, MusicLocation location)
{
    StartRoutine(FadeoutAndPlay(fadeoutDelay, location));
}

Routine SoundManager::LowerMusicAndStop(float fadeoutDelay)
{
    // Each step is a share of real time, so the fade's length does not depend on the frame rate or
    // the game's time scale. From 0.85 with a delay of 2 seconds, the volume has 0.84 to fall,
    // which takes about 1.7 seconds.
    while (BGMSource->Volume() > kFadedVolume) {
        BGMSource->SetVolume(BGMSource->Volume() - Time::RealDelta() / fadeoutDelay);
        co_await NextFrame{};
    }
    BGMSource->Stop();
}

Routine SoundManager::Fadeout(float fadeoutDelay)
{
    co_await LowerMusicAndStop(fadeoutDelay);
    // The track has stopped, so the jump in volume is not heard. Without it the next PlayBGM,
    // which sets no volume, would play at the faded level.
    BGMSource->SetVolume(bgmVolumeScale);
}

Routine SoundManager::FadeoutAndPlay(float fadeoutDelay, MusicLocation location)
{
    co_await LowerMusicAndStop(fadeoutDelay);
    co_await Seconds{kSilenceBetweenTracks};
    BGMSource->SetVolume(bgmVolumeScale);
    PlayBGM(location);
}

void SoundManager::SkillBladeSound(float duration)
{
    // The added one is the cut at time 0. A duration of 0.7 gives 0.7 / 0.35 = 2, plus 1: three
    // cuts, at 0, 0.35 and 0.7 seconds. A duration of 0 still gives one.
    PlayRepeated(skillBladeClip, ToInt(duration / kBladeInterval) + 1, kBladeInterval, kBladeVolume);
}

void SoundManager::BossWarningSound()
{
    PlayRepeated(bossWarningClip, kBossWarnings, kBossWarningInterval);
}

void SoundManager::BurrowSound()
{
    PlayRepeated(burrowClip, kBurrowScoops, kBurrowInterval);
}

void SoundManager::AttackSound(AttackSoundVar attackSound)
{
    using enum AttackSoundVar;
    // All kinds share one debounce, so when several attacks land in a frame, the first call
    // decides which clip and volume are heard.
    switch (attackSound) {
    case Bite: return PlayDebounced(biteClip);
    case Slash: return PlayDebounced(slashClip, 0.6f);
    case BigSlash: return PlayDebounced(bigSlashClip);
    case BasicHit: return PlayDebounced(basicHitClip);
    case BigHit: return PlayDebounced(bigHitClip);
    case SmallExplo: return PlayDebounced(smallExploClip);
    case BigExplo: return PlayDebounced(bigExploClip);
    case Gun: return PlayDebounced(gunShotClip, 0.6f);
    case Shotgun: return PlayDebounced(shotgunShotClip, 0.6f);
    case Cannon: return PlayDebounced(cannonShotClip, 0.8f);
    case Thorn: return PlayDebounced(thornShotClip);
    case Spear: return PlayDebounced(throwSpearClip);
    case Flame: return PlayDebounced(flameShotClip);
    case Laser: return PlayDebounced(laserClip);
    case BigLaser: return PlayDebounced(bigLaserClip);
    case Buff: return PlayDebounced(buffClip);
    case ChainSaw: return PlayDebounced(chainSawClip);
    case Tick: return PlayDebounced(tickClip);
    default: return PlayDebounced({}); // a silent attack still takes this frame's turn
    }
}

void SoundManager::PlayDebounced(const AudioClip& clip, float volume)
{
    // A call that comes while the flag is up is dropped, not queued for a later frame.
    if (sfxActivate)
        return;
    Play(clip, volume);
    sfxActivate = true;
    StartRoutine(ResetSfxActivate());
}

Routine SoundManager::ResetSfxActivate()
{
    // The flag has to outlast the current frame; lowered without this wait, it would hold nothing
    // back.
    co_await NextFrame{};
    sfxActivate = false;
}

void SoundManager::PlayRepeated(const AudioClip& clip, int times, float interval, float volume)
{
    // Each repeat is a routine of its own with its delay counted from this call, so the caller is
    // not held up. The repeats reach Play directly and neither obey nor raise the debounce flag.
    for (int i = 0; i < times; ++i)
        StartRoutine(PlayDelayedCor(clip, static_cast<float>(i) * interval, volume));
}

// The clip is taken by value because the routine outlives the call that starts it, and a reference
// could dangle during the wait.
Routine SoundManager::PlayDelayedCor(AudioClip audioClip, float delayedTime, float volume)
{
    co_await RealSeconds{delayedTime};
    Play(audioClip, volume);
}

} // namespace qw
